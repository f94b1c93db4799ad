// Scene 30: the options screen. It has no set-up; the title resets its glow.
#include "app/game_state.h"
#include "app/input.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "assets/music.h"
#include "assets/sheet_draw.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "save/settings_file.h"
#include "scenes/options_menus.h"

namespace {

enum Row : int { kMusic = 0, kSound = 1, kWindowMode = 2, kKeys = 3, kEffects = 4, kBack = 6 };
constexpr int kVolumeStep = 10;
constexpr int kVolumeMax = 100;
constexpr int kPreviewVolumeAfterWrap = 255;  // the one preview above the game's scale
constexpr int kEffectLevels = 3;

// Each row's label in "gsx/all_01.png" (all01::Label) and where it stands.
struct RowLabel {
  int row, label, y;
};
constexpr RowLabel kLabels[] = {{kMusic, 0, 100}, {kSound, 1, 153}, {kWindowMode, 2, 206},
                                {kKeys, 3, 259},  {kEffects, 4, 312}, {kBack, 5, 418}};
constexpr int kLabelX = 100;

int& Volume(int row) { return row == kMusic ? G.assets.MusicVolume : G.assets.SoundVolume; }

void DrawLabel(const RowLabel& l, bool lit) {
  DrawSheetRect(kLabelX, l.y, all01::Label(l.label, lit), Pic("gsx/all_01.png"));
}

// A volume as digits: 100 as three, 0 as one, others as tens and a 0.
void DrawVolume(int v, int y, int dx, int pic) {
  auto digit = [&](int d, int x) { DrawSheetRect(x + dx, y, font12::BigDigit(d), pic); };
  if (v == kVolumeMax) {
    digit(1, 260);
    digit(0, 285);
    digit(0, 310);
  } else if (v == 0) {
    digit(0, 310);
  } else {
    digit(v / 10 % 10, 285);
    digit(0, 310);
  }
}

int VolumeY(int row) { return row == kMusic ? 106 : 159; }

void DrawWindowChoice(int x, int y) {
  const int all = Pic("gsx/all_01.png");
  if (G.save.FullScreen == 0) {
    DrawSheetRect(x, y, all01::WindowMode(false), all);
  } else {
    DrawSheetRect(x + all01::kFullScreenDx, y, all01::WindowMode(true), all);
  }
}

// The current effect level's mark, with the first of the three at x.
void DrawEffectChoice(int x, int y) {
  const int level = G.save.EffectLevel;
  DrawSheetRect(x + 70 * level, y, all01::kEffectLevelsChosen.At(level), Pic("gsx/all_01.png"));
}

void DrawValue(int row) {
  const int all = Pic("gsx/all_01.png");
  switch (row) {
    case kMusic:
    case kSound:
      DrawVolume(Volume(row), VolumeY(row), 0, Pic("gsx/font1.png"));
      break;
    case kWindowMode:
      DrawSheetRect(270, 206, all01::kWindowModes, all);
      DrawWindowChoice(270, 206);
      break;
    case kEffects:
      for (int i = 0; i < kEffectLevels; ++i)
        DrawSheetRect(305 + 70 * i, 312, all01::kEffectLevels.At(i), all);
      DrawEffectChoice(305, 312);
      break;
    default:
      break;
  }
}

// The selected row's value as it is lit: the volume in the bright digits five
// pixels to the right, the current window mode or effect level shifted.
void DrawLitValue(int row) {
  switch (row) {
    case kMusic:
    case kSound:
      DrawVolume(Volume(row), VolumeY(row), 5, Pic("gsx/font2.png"));
      break;
    case kWindowMode:
      DrawWindowChoice(275, 207);
      break;
    case kEffects:
      DrawEffectChoice(310, 313);
      break;
    default:
      break;
  }
}

void DrawHighlight(const RowLabel& l) {
  const int all = Pic("gsx/all_01.png");
  const int row = l.row;
  {
    BlendScope add(kBlendAdd, 128);
    DrawLabel(l, true);
    if (row == kMusic || row == kSound) {
      const int dy = row == kMusic ? 0 : 52;
      DrawSheetRect(227, 91 + dy, all01::kArrowLeft, all);
      DrawSheetRect(363, 88 + dy, all01::kArrowRight, all);
    } else if (row == kWindowMode) {
      DrawSheetRect(270, 206, all01::kWindowModesLit, all);
    } else if (row == kEffects) {
      for (int i = 0; i < kEffectLevels; ++i)
        DrawSheetRect(307 + 70 * i, 311, all01::kEffectLevelsLit.At(i), all);
    }
    DrawLitValue(row);
  }
  if (row == kWindowMode) DrawSheetRect(490, 210, all01::kWindowNote, all);
  if (row == kEffects) DrawSheetRect(312, 350, all01::kEffectNotes.At(G.save.EffectLevel), all);
}

void DrawGlow(const RowLabel& l) {
  int& glow = G.scenes.OptionsGlow;
  const int k = glow < 20 ? glow : 40 - glow;
  for (int i = 0; i < k; ++i) {
    BlendScope add(kBlendAdd, 32);
    DrawLabel(l, true);
    DrawLitValue(l.row);
  }
  glow += 1;
  if (glow >= 40) glow = 0;
}

void Draw() {
  DrawImage(0, 0, Pic("gsx/ori_sele.png"), false);
  DrawSheetRect(352, 10, ef::kOptionsHeading, Pic("gsx/ef.png"));
  const int cursor = G.app.MenuCursor;
  const RowLabel* selected = nullptr;
  for (const RowLabel& l : kLabels) {
    if (l.row == cursor) {
      selected = &l;
      continue;
    }
    DrawLabel(l, false);
    DrawValue(l.row);
  }
  if (selected == nullptr) return;
  DrawHighlight(*selected);
  DrawGlow(*selected);
}

// A volume step with its wrap. The music applies at once; the sound only to
// the preview slot, which then plays. Stepping down from 0 previews at full
// platform volume. Values off the 10-step scale (from a hand-made file) are
// brought into 0..100 rather than stepping past either end.
void StepVolume(int row, int by) {
  int& v = Volume(row);
  int applied;
  if (by < 0) {
    if (v <= 0) {
      v = kVolumeMax;
      applied = kPreviewVolumeAfterWrap;
    } else {
      v = v - kVolumeStep < 0 ? 0 : v - kVolumeStep;
      applied = v;
    }
  } else {
    v = v >= kVolumeMax ? 0 : (v + kVolumeStep > kVolumeMax ? kVolumeMax : v + kVolumeStep);
    applied = v;
  }
  if (row == kMusic) {
    SetMusicVolume(applied);
  } else {
    SetSoundVolume(applied, SoundHandle(kSoundCursor));
  }
  PlaySe(kSoundCursor);
}

void StepSideways(int by) {
  SaveState& save = G.save;
  switch (G.app.MenuCursor) {
    case kMusic:
    case kSound:
      StepVolume(G.app.MenuCursor, by);
      break;
    case kWindowMode:
      if (by < 0 && save.FullScreen != 0) {
        save.FullScreen = 0;
        PlaySe(kSoundCursor);
      } else if (by > 0 && save.FullScreen == 0) {
        save.FullScreen = 1;
        PlaySe(kSoundCursor);
      }
      break;
    case kEffects:
      if (by < 0 && save.EffectLevel > 0) {
        save.EffectLevel -= 1;
        PlaySe(kSoundCursor);
      } else if (by > 0 && save.EffectLevel < kEffectLevels - 1) {
        save.EffectLevel += 1;
        PlaySe(kSoundCursor);
      }
      break;
    default:
      break;
  }
}

// Back to the title on its options entry; the settings are saved either way.
void Leave(SoundRef sound) {
  AppState& app = G.app;
  app.MenuCursor = 4;
  app.scenePhase = 0;
  EnterScene(Scene::Title);
  for (EffectSlot& e : G.play.effects) e.active = 0;
  PlaySe(sound);
  WriteSettings();
  ApplySoundVolume();
}

void HandleInput(int pad) {
  AppState& app = G.app;
  const bool held[] = {(pad & kPadLeft) != 0, (pad & kPadRight) != 0, (pad & kPadUp) != 0,
                       (pad & kPadDown) != 0, ActionHeld(kActionDecide), ActionHeld(kActionCancel)};
  enum { kLeft, kRight, kUp, kDown, kDecide, kCancel };
  switch (LatchedPress(held, 6)) {
    case kLeft:
      StepSideways(-1);
      break;
    case kRight:
      StepSideways(1);
      break;
    case kUp:
      PlaySe(kSoundCursor);
      if (app.MenuCursor == kBack) {
        app.MenuCursor = kEffects;
      } else if (app.MenuCursor > 0) {
        app.MenuCursor -= 1;
      }
      break;
    case kDown:
      PlaySe(kSoundCursor);
      if (app.MenuCursor == kEffects) {
        app.MenuCursor = kBack;
      } else if (app.MenuCursor < kEffects) {
        app.MenuCursor += 1;
      }
      break;
    case kDecide:
      if (app.MenuCursor == kKeys) {
        PlaySe(kSoundDecide);
        app.MenuCursor = 0;
        EnterScene(Scene::KeyConfig);
      } else if (app.MenuCursor == kBack) {
        Leave(kSoundDecide);
      }
      break;
    case kCancel:
      Leave(kSoundCancel);
      break;
    default:
      break;
  }
}

}  // namespace

void OptionsScene(int pad) {
  Draw();
  HandleInput(pad);
}
