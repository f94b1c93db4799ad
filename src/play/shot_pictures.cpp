// Timed pictures in the shot table: flames, captions, explosions, flashes,
// sparks and the seal blast. They keep world coordinates and fade out.
#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/effect_sheets.h"
#include "assets/player_sheet.h"
#include "assets/sheet_draw.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "stage/stage_format.h"
#include "play/enemies.h"
#include "play/shot_hits.h"
#include "play/shot_kinds.h"
#include "play/shots.h"

namespace {

int ScreenXOf(const ShotSlot& s) { return s.x - ViewX(); }
int ScreenYOf(const ShotSlot& s) { return s.y + ViewY(); }

// Fading kinds start at full strength on their first update.
void StartFade(ShotSlot& s) {
  if (s.level == 1) s.level = 255;
}

// The fade of explosions and sparks: after frame 12 the level drops by 5 a frame.
void AdvanceBlastFade(ShotSlot& s) {
  s.frame += 1;
  if (s.frame > 12) s.level -= 5;
  if (s.level < 10) s.active = 0;
}


}  // namespace

void UpdateFlame(ShotSlot& s) {
  if (s.vx > s.param) {
    const int picture = s.frame < 10 ? 0 : (s.frame < 20 ? 1 : 2);
    const int character = G.play.CurrentCharacter;
    const SheetStrip& flames = character == kDunva || character == kPlisket
                                   ? player_sheet::large::kFlames
                                   : player_sheet::small::kFlames;
    BlendScope add(kBlendAdd, 255 - s.anim);
    DrawSheetRect(ScreenXOf(s), ScreenYOf(s), flames.At(picture), G.assets.PlayerSheet);
  }
  if (!ShotsRun()) return;
  s.vx += 1;
  if (s.vx <= s.param) return;  // still waiting to flare up
  s.frame += 1;
  if (s.frame % 2 == 0) s.y -= 1;
  s.anim += 5;
  if (s.anim > 250) s.active = 0;
}

void UpdateCaption(ShotSlot& s) {
  StartFade(s);
  const int sheet = Pic("gsx/ef.png");
  // Each is added twice; the coins' first pass leaves out the caption's last
  // three columns.
  constexpr SheetRect kKeys[2] = {ef::kKeysCaption, ef::kKeysCaption};
  constexpr SheetRect kCoin = ef::kCoinsCaption;
  constexpr SheetRect kCoins[2] = {{kCoin.x, kCoin.y, kCoin.w - 3, kCoin.h}, kCoin};
  for (const SheetRect& piece : s.kind == kShotKeyCaption ? kKeys : kCoins) {
    BlendScope add(kBlendAdd, s.level);
    DrawSheetRect(ScreenXOf(s), ScreenYOf(s), piece, sheet);
  }
  if (!ShotsRun()) return;
  s.frame += 1;
  if (s.frame % 2 == 0) s.y -= 1;
  if (s.frame > 30) s.level -= 10;
  if (s.level < 10) s.active = 0;
}

void UpdateExplosion(ShotSlot& s) {
  StartFade(s);
  if (s.frame < 32) {
    const int f = s.frame / 2;
    BlendScope add(kBlendAdd, s.level);
    DrawSheetRect(ScreenXOf(s), ScreenYOf(s), blasts::ExplosionFrame(f), Pic("gsx/exp_01.png"));
  }
  if (ShotsRun()) AdvanceBlastFade(s);
}

void UpdateBurstFlash(ShotSlot& s) {
  StartFade(s);
  const int picture = s.frame < 12 ? s.frame / 3 : 4;  // frames 0..2, 3..5, 6..8, 9..11, later
  {
    BlendScope add(kBlendAdd, s.level);
    BrightScope tint(255, s.param == 2 ? 64 : 255, s.param == 2 ? 64 : 255);  // hostri's and dunva's red
    DrawSheetRect(ScreenXOf(s), ScreenYOf(s), etc1::kBurstFlash.At(picture), Pic("gsx/etc1.png"));
  }
  if (!ShotsRun()) return;
  s.frame += 1;
  if (s.frame > 3) s.level -= 10;
  if (s.level < 10) s.active = 0;
}

void UpdateSpark(ShotSlot& s) {
  StartFade(s);
  if (s.frame < 2 * blasts::kBurstFrames) {
    const int f = s.frame / 2;
    BlendScope add(kBlendAdd, s.level);
    BrightScope tint(255, 255, G.play.CurrentCharacter == kPlisket ? 128 : 255);  // plisket's sparks
    DrawSheetRect(ScreenXOf(s), ScreenYOf(s), blasts::Spark(f), Pic("gsx/exp.png"));
  }
  if (ShotsRun()) AdvanceBlastFade(s);
}

void UpdateSealBlast(ShotSlot& s) {
  StartFade(s);
  const int sx = ScreenXOf(s), sy = ScreenYOf(s);
  if (s.frame < 2 * blasts::kBurstFrames) {
    const int f = s.frame / 2;
    // Fewer passes with reduced effects, none with minimal ones.
    constexpr int kPassesByEffectLevel[3] = {7, 4, 4};
    const int effects = G.save.EffectLevel;
    const int passes = effects >= 0 && effects < 3 ? kPassesByEffectLevel[effects] : 0;
    const int exp = Pic("gsx/exp.png");
    // The passes after the first scatter at random: decoration only, so
    // they draw from the decoration generator and play goes the same at
    // every effect level.
    BlendScope add(kBlendAdd, s.level);
    for (int i = 0; i < passes; ++i) {
      const int x = i == 0 ? sx : sx + DecorRandInt(40) - 20;
      const int y = i == 0 ? sy : sy + DecorRandInt(40) - 20;
      DrawSheetRect(x, y, blasts::SealBlast(f), exp);
    }
  }
  if (!ShotsRun()) return;
  s.frame += 1;
  if (s.level > 185) {
    // The blast's first frames break blocks of both break kinds, defeat every
    // enemy and burn the player, hostri herself included.
    const ScreenBox box{sx + 15, sx + 90, sy, sy + 70};
    StageState& stage = G.stage;
    for (int i = 0; i < stage.StageObjectCount && i < kStageObjectCapacity; ++i) {
      const StageObject& o = stage.StageObjects[i];
      if (o.active == 1 && o.solid && o.breakKind != 0 && BoxesMeet(ScreenBoxOf(o), box)) {
        BreakBlock(i);
      }
    }
    for (EnemySlot& e : G.play.enemies) {
      ScreenBox eb;
      if (e.state == 1 && EnemyScreenBox(e, eb) && BoxesMeet(eb, box)) KnockOutEnemy(e);
    }
    HitPlayer(box, kSoundBurn, Burn::Yes);
  }
  if (s.frame > 12) s.level -= 5;
  if (s.level < 10) s.active = 0;
}
