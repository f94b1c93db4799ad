#include "play/stage_object_draw.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/enemy_sheet.h"
#include "assets/sheet_draw.h"
#include "assets/sheet_rects.h"
#include "assets/stage_sheets.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "play/enemy_kinds.h"
#include "play/gimmicks.h"
#include "play/moving_object_looks.h"
#include "stage/stage_format.h"
#include "stage/stage_objects.h"

namespace {

using Rect = SheetRect;

// ---- Visibility ------------------------------------------------------------

enum class Cull : uint8_t { Always, Small, Large, Tall };

bool Visible(Cull cull, int sx, int sy) {
  switch (cull) {
    case Cull::Always: return true;
    case Cull::Small: return -20 < sx && sx < 820 && -20 < sy && sy < 620;
    case Cull::Large: return -40 < sx && sx < 840 && -40 < sy && sy < 640;
    case Cull::Tall: return -40 < sx && sx < 840 && -60 < sy && sy < 660;
  }
  return false;
}

// ---- Codes drawn straight from a strip of the stage's tile set --------------

// Code c of [first, last] shows picture c - first of `looks` on `sheet` at
// (sx + dx, sy + dy).
struct TileRule {
  CodeRange codes;
  TileRef sheet;
  SheetStrip looks;
  int16_t dx, dy;
  Cull cull;
};

// One picture for every code of a rule.
constexpr SheetStrip Same(const SheetRect& r) { return {r.x, r.y, r.w, r.h, 1, 0, 0}; }

constexpr TileRule kTileRules[] = {
    {kWideStrip, "01.png", tiles::kStrips, 0, 0, Cull::Always},
    {kHalfStrip, "01.png", tiles::kHalfStrips, 0, 0, Cull::Always},
    {kTallWall, "07.png", Same(tiles::kWall), 0, 0, Cull::Always},
    {kHalfWall, "07.png", Same(tiles::kHalfWall), 0, 0, Cull::Always},
    {Only(kCodeSpikesLeft), "13.png", Same(tiles::kSpikesLeft), -20, 0, Cull::Large},
    {Only(kCodeSpikesRight), "13.png", Same(tiles::kSpikesRight), 0, 0, Cull::Large},
    {kBlinkingBlock, "27.png", tiles::kBlinkingBlocks, 0, 0, Cull::Always},
    {kBlock20x20, "30.png", tiles::kBlocks20x20, 0, 0, Cull::Small},
    {kBlock20x40, "33.png", tiles::kBlocks20x40, 0, 0, Cull::Large},
    {kBlock20x60, "36.png", tiles::kBlocks20x60, 0, 0, Cull::Tall},
    {kBlock40x40, "39.png", tiles::kBlocks40x40, 0, 0, Cull::Large},
    {Only(kCodeSpikesTop), "42.png", Same(tiles::kSpikesTop), 0, -20, Cull::Large},
    {Only(kCodeSpikesBelow), "42.png", Same(tiles::kSpikesBelow), 0, 0, Cull::Large},
    {kVerticalPlatform, "54.png", tiles::kVerticalPlatforms, 0, 0, Cull::Large},
    {kHorizontalPlatform, "57.png", tiles::kHorizontalPlatforms, 0, 0, Cull::Large},
    {kBlock40x20, "66.png", tiles::kBlocks40x20, 0, 0, Cull::Always},
    {kIceSmall, "73.png", tiles::kIceSmall, 0, 0, Cull::Small},
    {kIceWide, "76.png", tiles::kIceWide, 0, 0, Cull::Large},
    {Only(kCodeLadder), "79.png", Same(tiles::kLadder), 0, 0, Cull::Small},
    {Only(kCodeHourglass), "80.png", Same(tiles::kHourglass), 0, 0, Cull::Always},
    {Only(kCodeEnemyFreeze), "80.png", Same(tiles::kEnemyFreeze), 0, 0, Cull::Always},
    {Only(kCodeEnemyShotBlock), "80.png", Same(tiles::kEnemyShotBlock), 0, 0, Cull::Always},
    {Only(kCodeKey), "98.png", Same(tiles::kKey), 0, 0, Cull::Always},
};

// The rule of each code 0..255 (-1: none), the first in table order, so that
// a play frame does not scan the rules for every object.
constexpr std::array<int8_t, 256> kTileRuleOfCode = [] {
  std::array<int8_t, 256> rule{};
  rule.fill(-1);
  for (int i = static_cast<int>(std::size(kTileRules)) - 1; i >= 0; --i)
    for (int code = std::max(kTileRules[i].codes.first, 0); code <= std::min(kTileRules[i].codes.last, 255); ++code)
      rule[code] = static_cast<int8_t>(i);
  return rule;
}();

// Blocks drawn as their whole tile picture.
struct WholeTileRule {
  int code;
  TileRef sheet;
};
constexpr WholeTileRule kWholeTiles[] = {
    {kCodeHeadButtBlock, "20.png"}, {kCodeShotBlock, "23.png"}, {kCodeMonsterBlock, "26.png"}};

// ---- Trampoline bounce --------------------------------------------------------

// The bounce picture (tiles::Bounce) of each frame of a bounce row; kRest is
// the resting picture, kRestLow the same picture from row 440.
constexpr int16_t kRest = -1;
constexpr int16_t kRestLow = -2;
struct BounceRow {
  int minState;
  int16_t count;  // frames in the row; `frame` wraps to 0 on reaching it
  int16_t picture[9];
};
constexpr BounceRow kBounceRows[] = {
    {19, 9, {0, 2, 4, 6, kRest, 7, 5, 3, 1}},
    {13, 7, {2, 4, 6, kRestLow, 7, 5, 3}},
    {7, 5, {4, 6, kRest, 7, 5}},
    {1, 3, {6, kRest, 7}},
};

// ---- Extra-life icon by character ---------------------------------------------

struct LifeIcon {
  bool tileSet;  // tile 80 of the stage, else "gsx/1up.png"
  Rect src;
};
constexpr LifeIcon kLifeIcons[] = {{true, tiles::kHeroineLife},
                                   {true, tiles::kFerlinLife},
                                   {false, life_icons::kIcons.At(0)},
                                   {false, life_icons::kIcons.At(1)},
                                   {false, life_icons::kIcons.At(2)}};

// ---- Editor range labels ("gsx/cursor.png") -----------------------------------

struct RangeLabel {
  int code;
  Rect src;
  int16_t dx, dy;
};
constexpr RangeLabel kRangeLabels[] = {
    {kConveyorRight.first, cursor::kConveyorRight, -2, 0},
    {kConveyorLeft.first, cursor::kConveyorLeft, -2, 0},
    {kVerticalPlatform.first, cursor::kVerticalReach[0], 7, -148},
    {kVerticalPlatform.first + 1, cursor::kVerticalReach[1], 7, -148},
    {kVerticalPlatform.first + 2, cursor::kVerticalReach[2], 7, -148},
    {kHorizontalPlatform.first, cursor::kHorizontalReach[0], -139, -2},
    {kHorizontalPlatform.first + 1, cursor::kHorizontalReach[1], -139, -2},
    {kHorizontalPlatform.first + 2, cursor::kHorizontalReach[2], -139, -2},
    {kTrampoline.first, cursor::kTrampolineHeight[0], -3, -130},
    {kTrampoline.first + 1, cursor::kTrampolineHeight[1], -3, -130},
    {kTrampoline.first + 2, cursor::kTrampolineHeight[2], -3, -130},
};

// ---- Codes drawn only outside play ---------------------------------------------

struct Placed {
  int code;
  Rect src;
  int16_t dx, dy;
};
// Player start markers, "gsx/ch02.png".
constexpr Placed kStartMarkers[] = {
    {StartCodeOf(kHeroine), ch02::kStartMarkers[kHeroine], 0, 0},
    {StartCodeOf(kFerlin), ch02::kStartMarkers[kFerlin], 0, 0},
    {StartCodeOf(kHostri), ch02::kStartMarkers[kHostri], 0, 0},
    {StartCodeOf(kDunva), ch02::kStartMarkers[kDunva], 0, 0},
    {StartCodeOf(kPlisket), ch02::kStartMarkers[kPlisket], -2, -6},
};

struct Tint {
  int16_t r, g, b;
};
constexpr Tint kNoTint = {255, 255, 255};

// Enemies, "gsx/en.png"; in a pair the odd code is mirrored unless `neverMirrored`.
struct EnemyLook {
  int first, last;  // kinds
  Rect src;
  int16_t dx, dy;
  Tint tint;
  bool neverMirrored;
  Rect reach;  // "gsx/cursor.png" drawn first when w > 0
  int16_t reachDx, reachDy;
};
namespace es = enemy_sheet;
constexpr EnemyLook kEnemyLooks[] = {
    {EnemyKind::SlimeLeft, EnemyKind::SlimeRight, es::kSlime.At(0), -5, -10, kNoTint, false, {}, 0, 0},
    {EnemyKind::FlyerLeft, EnemyKind::FlyerRight, es::kFlyer.flap.At(2), -5, -10, kNoTint, false, {}, 0, 0},
    {EnemyKind::WizardLeft, EnemyKind::WizardRight, es::kWizardBody.At(0), -5, -9, kNoTint, false, {}, 0, 0},
    {EnemyKind::MonsterLeft, EnemyKind::MonsterRight, es::kMonsterWalk.At(0), -5, -10, kNoTint, false, {}, 0, 0},
    {EnemyKind::ChaserLeft, EnemyKind::ChaserRight, es::kChaserHover.At(0), -5, -4, kNoTint, true, {}, 0, 0},
    {EnemyKind::KnightLeft, EnemyKind::KnightRight, es::kKnightRun.At(0), -5, 0, kNoTint, false, {}, 0, 0},
    {EnemyKind::TurretLeft, EnemyKind::TurretRight, es::kTurretWatch.At(0), 0, 0, kNoTint, false, {}, 0, 0},
    {EnemyKind::DripLeft, EnemyKind::DripLeft, es::kDripForming.At(3), 0, 0, kNoTint, false, {}, 0, 0},
    {EnemyKind::DripRight, EnemyKind::DripRight, es::kDripForming.At(3), 0, 0, {168, 168, 255}, false, {}, 0, 0},
    {EnemyKind::CirclerLoop, EnemyKind::CirclerLoop, es::kCirclerFolded, -5, -5, kNoTint, false,
     cursor::kCirclerLoop, -60, -5},
    {EnemyKind::CirclerEight, EnemyKind::CirclerEight, es::kCirclerFolded, -5, -5, kNoTint, false,
     cursor::kCirclerEight, -105, -62},
    {EnemyKind::FastFlyerLeft, EnemyKind::FastFlyerRight, es::kFastFlyer.flap.At(2), -5, -5, kNoTint, false, {}, 0, 0},
    {EnemyKind::DarkWizardLeft, EnemyKind::DarkWizardRight, es::kWizardBody.At(0), -5, -5, {255, 128, 128}, false, {}, 0, 0},
    {EnemyKind::GreatKnightLeft, EnemyKind::GreatKnightRight, es::kKnightRun.At(0), -5, 0, {255, 198, 255}, false,
     {}, 0, 0},
};

// ---- Helpers -----------------------------------------------------------------

void DrawRect(int x, int y, Rect r, int handle, bool mirrored = false) {
  DrawImageRect(x, y, r.x, r.y, r.w, r.h, handle, true, mirrored);
}

// The pulse glow of items 82 and 86: the picture again anim + 1 times, added.
void DrawPulse(int x, int y, Rect r, int handle, int level, int anim) {
  for (int i = 0; i <= anim; ++i) {
    BlendScope glow(kBlendAdd, level);
    DrawRect(x, y, r, handle);
  }
}

// The halo behind the heroine's items 85 and 87.
void DrawHalo(int sx, int sy, int anim) {
  const int sheet = Pic("gsx/ef.png");
  DrawRect(sx - 40, sy - 40, ef::kHalo, sheet);
  if (anim != 0 && anim != 1) return;
  for (int i = 0; i < 2; ++i) {
    BlendScope glow(kBlendAdd, 32);
    DrawRect(sx - 40, sy - 40, ef::kHalo, sheet);
  }
}

// The row of the bounce table for a bounce `state`, or null once it is over.
const BounceRow* BounceRowFor(int state) {
  for (const BounceRow& r : kBounceRows) {
    if (state >= r.minState) return &r;
  }
  return nullptr;
}

void DrawTrampolineBounce(const StageObject& o, int sx, int sy) {
  const int look = kTrampoline.Index(o.code);
  const BounceRow* row = BounceRowFor(o.state);
  if (row == nullptr || o.frame < 0 || o.frame >= row->count) return;
  const int picture = row->picture[o.frame];
  const int tile = Tile("70.png");
  if (picture == kRest) {
    DrawRect(sx, sy, tiles::kTrampolinesResting.At(look), tile);
  } else if (picture == kRestLow) {
    DrawRect(sx, sy, tiles::kTrampolinesRestingLow.At(look), tile);
  } else {
    DrawRect(sx, sy, tiles::Bounce(look, picture), tile);
  }
}

// After the bounce frame has been drawn: the next frame, and every second
// call one step less of the bounce.
void StepTrampolineBounce(StageObject& o) {
  const BounceRow* row = BounceRowFor(o.state);
  if (row == nullptr) return;
  o.frame = static_cast<int16_t>(o.frame + 1 >= row->count ? 0 : o.frame + 1);
  if (o.anim % 2 == 0) --o.state;
  ++o.anim;
}

// The picture of a placed object (codes 1..100 other than 97).
void DrawObjectPicture(int code, int sx, int sy, const StageObject& o, int index, bool inPlay,
                       bool doorOpen) {
  if (const int rule = code >= 0 && code < 256 ? kTileRuleOfCode[code] : -1; rule >= 0) {
    const TileRule& r = kTileRules[rule];
    if (kBlinkingBlock.Has(code) && inPlay && o.solid != 1) return;  // blinked out
    if (!Visible(r.cull, sx, sy)) return;
    DrawRect(sx + r.dx, sy + r.dy, r.looks.At(r.codes.Index(code)), Tile(r.sheet));
    return;
  }
  for (const WholeTileRule& r : kWholeTiles) {
    if (code != r.code) continue;
    if (Visible(Cull::Small, sx, sy)) DrawImage(sx, sy, Tile(r.sheet), true);
    return;
  }
  if (kConveyor.Has(code)) {
    DrawRect(sx, sy, tiles::kConveyor.At(o.anim / 3), Tile("48.png"), kConveyorRight.Has(code));
    return;
  }
  if (kCrumbling.Has(code)) {
    const bool wide = kCrumblingWide.Has(code);
    if (!Visible(wide ? Cull::Large : Cull::Small, sx, sy)) return;
    const int first = wide ? kCrumblingWide.first : kCrumblingSmall.first;
    const SheetStrip& looks = wide ? tiles::kCrumblingWide : tiles::kCrumblingSmall;
    const int tile = wide ? Tile("63.png") : Tile("60.png");
    if (o.timer == 50) {
      DrawRect(sx, sy, looks.At(code - first), tile);
      return;
    }
    int jx = -2;
    int jy = -2;
    if (inPlay && !G.play.Paused && G.play.PlayerState.standingOn == index) {
      jx = DecorRandInt(4) - 2;
      jy = DecorRandInt(4) - 2;
    }
    DrawRect(sx + jx, sy + jy, looks.At(code - first + 1), tile);
    return;
  }
  if (kTrampoline.Has(code)) {
    if (o.state > 0) {
      DrawTrampolineBounce(o, sx, sy);
    } else if (Visible(Cull::Large, sx, sy)) {
      DrawRect(sx, sy, tiles::kTrampolines.At(kTrampoline.Index(code)), Tile("70.png"));
    }
    return;
  }
  switch (code) {
    case kCodeExtraLife: {
      const int character = G.play.CurrentCharacter;
      if (character < 0 || character >= static_cast<int>(std::size(kLifeIcons))) return;
      const LifeIcon icon = kLifeIcons[character];
      DrawRect(sx, sy, icon.src, icon.tileSet ? Tile("80.png") : Pic("gsx/1up.png"));
      return;
    }
    case kCodeInvincibility: {
      DrawRect(sx, sy, tiles::kInvincibility, Tile("80.png"));
      DrawPulse(sx, sy, tiles::kInvincibility, Tile("80.png"), 30, o.anim);
      return;
    }
    case kCodeMagic:
    case kCodeBroom:
      DrawHalo(sx, sy, o.anim);
      DrawRect(sx, sy, code == kCodeMagic ? tiles::kMagic : tiles::kBroom, Tile("80.png"));
      return;
    case kCodeCoin: {
      DrawRect(sx - 5, sy - 5, enemy_sheet::kCoin, Pic("gsx/en.png"));
      DrawPulse(sx - 5, sy - 5, enemy_sheet::kCoin, Pic("gsx/en.png"), 15, o.anim);
      return;
    }
    case kCodeGoal:
      DrawRect(sx, sy, doorOpen ? ch02::kOpenDoor : ch02::kClosedDoor, Pic("gsx/ch02.png"));
      return;
    case kCodeClosedDoor:
      DrawRect(sx, sy, ch02::kClosedDoor, Pic("gsx/ch02.png"));
      return;
    default:
      return;  // no picture
  }
}

void DrawRangeLabel(int code, int sx, int sy) {
  for (const RangeLabel& l : kRangeLabels) {
    if (l.code == code) DrawRect(sx + l.dx, sy + l.dy, l.src, Pic("gsx/cursor.png"));
  }
}

// Start markers, enemies and moving objects, which play draws elsewhere.
void DrawEditorOnlyCode(int code, int sx, int sy) {
  for (const Placed& m : kStartMarkers) {
    if (m.code == code) {
      DrawRect(sx + m.dx, sy + m.dy, m.src, Pic("gsx/ch02.png"));
      return;
    }
  }
  for (const EnemyLook& e : kEnemyLooks) {
    if (code < EnemyCode(e.first) || code > EnemyCode(e.last)) continue;
    if (e.reach.w > 0) DrawRect(sx + e.reachDx, sy + e.reachDy, e.reach, Pic("gsx/cursor.png"));
    const bool mirrored = !e.neverMirrored && code % 2 == 1;
    BrightScope tint(e.tint.r, e.tint.g, e.tint.b);
    DrawRect(sx + e.dx, sy + e.dy, e.src, Pic("gsx/en.png"), mirrored);
    return;
  }
  if (const LampLook* l = FindLampLook(code)) {
    DrawRect(sx, sy, l->src, Pic("gsx/sou.png"));
    BrightScope tint(l->r, l->g, l->b);
    BlendScope glow(kBlendAdd, 168);
    DrawSheetRect(sx - 20, sy - 25, lights::kLampGlow, Pic("gsx/tr_all_01.png"));
    return;
  }
  if (const CloudLook* c = FindCloudLook(code)) {
    DrawRect(sx + c->dx, sy + c->dy, c->src, Pic("gsx/sou.png"), c->mirrored);
  }
}

}  // namespace

bool IsPlayScene(int scene) { return scene == Scene::Play || scene == Scene::SinglePlay; }

ScreenPoint CellScreenPosition(int scene, int x, int y, int noCamera) {
  if (IsPlayScene(scene)) return {x - G.play.CameraX, y + G.play.CameraY};
  if (noCamera == 1) return {x, y};
  return {x - kCellSize * G.play.CameraX, y - kCellSize * G.play.CameraY};
}

namespace {

// Codes with no picture of their own in play: start cells, enemies and moving
// objects, which play draws elsewhere.
bool DrawnOnlyOutsidePlay(int code) { return code == kCodeStart || code > kObjectCodes.last; }

// A placed object's picture with, in the editor, its range label: drawing only.
void DrawPlaced(int scene, int code, ScreenPoint at, const StageObject& o, int index, bool doorOpen) {
  const bool editor = scene == Scene::Editor;
  if (editor && kTrampoline.Has(code)) DrawRangeLabel(code, at.x, at.y);
  DrawObjectPicture(code, at.x, at.y, o, index, IsPlayScene(scene), doorOpen);
  if (editor && !kTrampoline.Has(code)) DrawRangeLabel(code, at.x, at.y);
}

// One play frame of entry `index` after its picture: the animation counters
// and the behaviour of its code.
void StepStageObject(int index, ScreenPoint at) {
  StageObject& o = G.stage.StageObjects[index];
  if (kConveyor.Has(o.code) && !G.play.Paused) {
    o.anim = static_cast<int16_t>(o.anim + 1 >= 15 ? 0 : o.anim + 1);
  }
  if (kTrampoline.Has(o.code) && o.state > 0) StepTrampolineBounce(o);
  RunStageObjectBehaviour(index, at.x, at.y);
}

}  // namespace

void DrawStageCell(int scene, int code, int x, int y, int index, int noCamera) {
  const ScreenPoint at = CellScreenPosition(scene, x, y, noCamera);
  if (DrawnOnlyOutsidePlay(code)) {
    if (!IsPlayScene(scene)) DrawEditorOnlyCode(code, at.x, at.y);
    return;
  }
  // During play the entry's own counters animate the picture; outside play
  // (the editor) every object is shown as freshly created, at rest.
  const bool live = IsPlayScene(scene) && index >= 0 && index < kStageObjectCapacity;
  // A fresh object only where there is no entry: making one for every
  // object of every play frame cost a fifth of a logic-only frame.
  if (live) {
    DrawPlaced(scene, code, at, G.stage.StageObjects[index], index, false);
  } else {
    DrawPlaced(scene, code, at, NewStageObject(code, x, y), index, false);
  }
}

void DrawStageObjects() {
  const StageState& s = G.stage;
  const int scene = G.app.Scene;
  const bool inPlay = IsPlayScene(scene);
  for (int i = 0; i < s.StageObjectCount && i < kStageObjectCapacity; ++i) {
    const StageObject& o = s.StageObjects[i];
    if (o.active != 1) continue;
    if (!inPlay || DrawnOnlyOutsidePlay(o.code)) {
      DrawStageCell(scene, o.code, o.x, o.y, i, 0);
      continue;
    }
    const ScreenPoint at = CellScreenPosition(scene, o.x, o.y, 0);
    // The door is tested before it is drawn: reaching it may end the stage.
    const bool doorOpen = o.code == kCodeGoal && TestGoalDoor(i, at.x, at.y);
    DrawPlaced(scene, o.code, at, o, i, doorOpen);
    StepStageObject(i, at);
  }
}
