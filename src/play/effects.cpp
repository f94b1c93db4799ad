#include "play/effects.h"

#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/enemy_sheet.h"
#include "assets/player_sheet.h"
#include "assets/stage_sheets.h"
#include "assets/sheet_draw.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "stage/stage_format.h"

namespace {

// Particles used by each kind: 0 block broken, 1 block crumbled, 2..4 stars,
// 5 enemy puff, 6 sparkle, 7 broken knife.
constexpr int kEffectKinds = 8;
constexpr int kParticlesOf[kEffectKinds] = {4, 4, 4, 4, 4, 4, 4, 2};
static_assert(kEffectParticles >= 4);

// The tile sheet whose corner gives the pieces of a broken block, by its code.
struct PieceSheet {
  CodeRange codes;
  TileRef sheet;
};
constexpr PieceSheet kPieceSheets[] = {{kHeadButtBreak, "20.png"},
                                      {kShotBreak, "23.png"},
                                      {{kCodeMonsterBlock, kCodeMonsterBlock + 2}, "26.png"},
                                      {kCrumbling, "60.png"}};

int PieceSheetOf(int code) {
  for (const PieceSheet& p : kPieceSheets) {
    if (p.codes.Has(code)) return Tile(p.sheet);
  }
  return -1;
}

int TurnBy5(int angle) { return angle + 5 >= 360 ? angle + 5 - 360 : angle + 5; }

int ScreenX(int wx) { return wx - G.play.CameraX; }
int ScreenY(int wy) { return wy + G.play.CameraY; }

// Kinds 0, 1 and 7: pieces thrown up (by `lift`) and sideways that fall every
// second frame while they fade.
void DrawPieces(const EffectSlot& e) {
  for (int i = 0; i < kParticlesOf[e.kind]; ++i) {
    BlendScope fade(kBlendAlpha, e.level[i]);
    if (e.kind == 7) {
      DrawSheetRect(ScreenX(e.px[i]), ScreenY(e.py[i]), player_sheet::ferlin::kKnifeHalves.At(i),
                    G.assets.PlayerSheet);
    } else {
      DrawSheetRect(ScreenX(e.px[i]), ScreenY(e.py[i]), tiles::kBrokenPiece, PieceSheetOf(e.code));
    }
  }
}
void StepPieces(EffectSlot& e) {
  e.toggle ^= 1;
  for (int i = 0; i < kParticlesOf[e.kind]; ++i) {
    if (e.toggle == 1) {
      e.t[i] += 1;
      e.py[i] += e.t[i] - e.lift[i];
      e.px[i] += e.vx[i];
    }
    e.level[i] -= 5;
  }
  if (e.level[0] <= 0) e.active = 0;
}
void UpdatePieces(EffectSlot& e) {
  DrawPieces(e);
  if (!G.play.Paused) StepPieces(e);
}

// Kinds 2..4: stars drifting right; they move even while play is paused.
constexpr ImageRef kStars[3] = {"gsx/star.png", "gsx/star2.png", "gsx/star3.png"};
void DrawStars(const EffectSlot& e) {
  const int star = e.kind - 2;
  for (int i = 0; i < kParticlesOf[e.kind]; ++i) {
    BlendScope fade(kBlendAlpha, e.level[i]);
    DrawImageRotated(ScreenX(e.px[i]), ScreenY(e.py[i]), 1.0, DegreesToRadians(e.angle[0]),
                     Pic(kStars[star]), true, false);
  }
}
void StepStars(EffectSlot& e) {
  constexpr int kDrift[3] = {2, 1, 3};
  const int star = e.kind - 2;
  for (int i = 0; i < kParticlesOf[e.kind]; ++i) {
    e.px[i] += kDrift[star];
    e.angle[i] = TurnBy5(e.angle[i]);
    e.level[i] -= 3;
  }
  if (e.level[0] <= 0) e.active = 0;
}
void UpdateStars(EffectSlot& e) {
  DrawStars(e);
  StepStars(e);
}

// Kind 5: the puff of a defeated enemy.
void DrawPuff(const EffectSlot& e) {
  BlendScope fade(kBlendAlpha, e.level[0]);
  const int picture = e.frame < 5 ? 0 : (e.frame < 10 ? 1 : (e.frame < 15 ? 2 : 3));
  DrawSheetRect(ScreenX(e.px[0]), ScreenY(e.py[0]), enemy_sheet::kPuff.At(picture), Pic("gsx/en.png"));
}
void StepPuff(EffectSlot& e) {
  e.frame += 1;
  if (e.frame > 20) e.level[0] -= 4;
  if (e.level[0] < 4) e.active = 0;
}
void UpdatePuff(EffectSlot& e) {
  DrawPuff(e);
  if (!G.play.Paused) StepPuff(e);
}

// Kind 6: a sparkle shed by the magic shot, in screen coordinates; it drifts
// back along the shot's way and up or down by a draw made on its first move.
void DrawSparkle(const EffectSlot& e) {
  BlendScope add(kBlendAdd, e.level[0]);
  DrawImageRotated(e.px[0], e.py[0], 1.0, DegreesToRadians(e.angle[0]), Pic("gsx/star3.png"), true, false);
}
void StepSparkle(EffectSlot& e) {
  if (e.frame == 0) e.lift[0] = RandInt(1) == 0 ? 1 : -1;  // kept as the upward step
  e.frame = 1;
  e.px[0] += e.param == 0 ? -1 : 1;
  e.py[0] -= e.lift[0];
  e.angle[0] = TurnBy5(e.angle[0]);
  e.level[0] -= 10;
  if (e.level[0] < 10) e.active = 0;
}
void UpdateSparkle(EffectSlot& e) {
  DrawSparkle(e);
  if (!G.play.Paused) StepSparkle(e);
}

}  // namespace

void SpawnEffect(int kind, int x, int y, int param, int code) {
  if (kind < 0 || kind >= kEffectKinds) return;
  for (EffectSlot& e : G.play.effects) {
    if (e.active != 0) continue;
    e.kind = kind;
    e.param = param;
    e.code = code;
    e.frame = 0;
    e.active = 1;
    e.toggle = 0;
    for (int i = 0; i < kParticlesOf[kind]; ++i) {
      e.px[i] = x;
      e.py[i] = y;
      e.t[i] = 0;
      e.level[i] = 255;
      const bool back = RandInt(1) == 0;
      const int speed = RandInt(3);
      e.vx[i] = back ? -speed : speed;
      if (kind == 0) e.lift[i] = RandInt(3) + 5;
      if (kind == 1 || kind == 7) e.lift[i] = 0;
      if (kind >= 2) e.angle[i] = RandInt(360);
    }
    return;
  }
}

void UpdateEffects() {
  using EffectUpdate = void (*)(EffectSlot&);
  constexpr EffectUpdate kUpdates[kEffectKinds] = {UpdatePieces, UpdatePieces, UpdateStars,
                                                   UpdateStars,  UpdateStars,  UpdatePuff,
                                                   UpdateSparkle, UpdatePieces};
  for (EffectSlot& e : G.play.effects) {
    if (e.active != 0 && e.kind >= 0 && e.kind < kEffectKinds) kUpdates[e.kind](e);
  }
}
