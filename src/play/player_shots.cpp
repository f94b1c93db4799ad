// The shots of the five characters' attacks: the heroine's magic shot and
// close strike, ferlin's knives, hostri's amulets, dunva's fan and plisket's
// bullets. Flying ones keep screen coordinates, so the view's scroll carries
// them along with the screen.
#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/player_sheet.h"
#include "assets/sheet_draw.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "play/effects.h"
#include "play/shot_hits.h"
#include "play/shot_kinds.h"
#include "play/shots.h"

namespace {

const PlayerRecord& Player() { return G.play.PlayerState; }

// A close attack's zone in front of the player: the first shot-breakable
// block in it breaks (its sound not restarted while it still plays) and the
// first enemy in it is knocked out.
void StrikeZoneHits(const ScreenBox& zone) {
  const int block = FindObjectHit(zone, ObjectFilter::ShotBreakable);
  if (block >= 0) {
    BreakBlock(block);
    if (IsSoundPlaying(SoundHandle(kSoundBlockBreak)) == 0) PlaySe(kSoundBlockBreak);
  }
  const int enemy = FindEnemyHit(zone);
  if (enemy >= 0) KnockOut(enemy);
}

// A close attack's zone beside the player, x + from .. x + to on the side it
// faces, y + 5 .. y + bottom.
struct ZoneSpan {
  int from, to;
};
ScreenBox ZoneInFront(ZoneSpan right, ZoneSpan left, int bottom) {
  const PlayerRecord& p = Player();
  const ZoneSpan span = p.facingLeft ? left : right;
  return {p.x + span.from, p.x + span.to, p.y + 5, p.y + bottom};
}

// What a thrown knife or amulet does on hitting a stage object.
enum class Thrown { Knife, Amulet };

void FlyThrown(ShotSlot& s, Thrown what) {
  if (!ShotsRun()) return;
  ShotTurn turn{s};
  s.x += s.dir == 1 ? -10 : 10;
  if (OutOfViewX(s.x)) {
    turn.Free();
    return;
  }
  const int x = s.x, y = s.y, dir = s.dir;
  auto spark = [&] { SpawnShot(kShotSpark, 0, x + ViewX() - 40, y - ViewY() - 43, 0); };
  const int hit = FindObjectHit({x, x + 10, y, y + 6}, ObjectFilter::Solid);
  if (hit >= 0) {
    turn.Free();
    const bool breakable = G.stage.StageObjects[hit].breakKind == 2;
    bool& soundPlayed = G.play.BreakSoundPlayed;
    if (what == Thrown::Knife && breakable) {
      BreakBlock(hit);
      if (!soundPlayed) PlaySe(kSoundBlockBreak);
      soundPlayed = true;
    } else if (what == Thrown::Knife) {
      PlaySe(kSoundKnifeBreak);
      SpawnEffect(7, x + ViewX(), y - ViewY(), dir, 0);  // the knife breaks in two
    } else if (breakable) {
      BreakBlock(hit, soundPlayed ? Debris::No : Debris::Yes);
      soundPlayed = true;
      PlaySe(kSoundBlockBreak);
    } else {
      spark();
    }
  }
  const int left = Player().facingLeft ? x + 6 : x;
  const int enemy = FindEnemyHit({left, x + 10, y, y + 6});
  if (enemy >= 0) {
    KnockOut(enemy);
    if (what == Thrown::Amulet) spark();
    turn.Free();
  }
}

}  // namespace

void UpdateMagicShot(ShotSlot& s) {
  MoveTrail(s);
  const SheetRect frame = ef::kMagicShot.At(s.anim < 3 ? 0 : (s.anim < 6 ? 1 : 2));
  const bool left = s.dir == 1;
  auto draw = [&](int blend, int px, int py) {
    BlendScope scope(blend, 128);
    DrawSheetRect(left ? px - 50 : px - 120, py - 35, frame, Pic("gsx/ef.png"), left);
  };
  draw(kBlendAlpha, s.trailX[1], s.trailY[1]);
  const int glows = s.anim % 3 == 0 ? 3 : 2;
  for (int i = 0; i < glows; ++i) draw(kBlendAdd, s.x, s.y);
  if (!ShotsRun()) return;
  ShotTurn turn{s};
  s.frame = static_cast<int16_t>(s.frame + 1 == 10 ? 0 : s.frame + 1);
  s.anim += 1;
  s.x += left ? -10 : 10;
  if (OutOfViewX(s.x)) {
    turn.Free();
    return;
  }
  const int x = s.x, y = s.y;
  if (s.frame == 0 || s.frame == 5) SpawnEffect(6, left ? x : x - 30, y + 5, s.dir, 0);
  auto explode = [&] {
    turn.Free();
    SpawnShot(kShotExplosion, 0, x + ViewX() - 80, y - ViewY() - 80, 0);
  };
  const ScreenBox box{x, x + 10, y, y + 10};
  const int hit = FindObjectHit(box, ObjectFilter::Solid);
  if (hit >= 0) {
    if (G.stage.StageObjects[hit].breakKind == 2) {
      BreakBlock(hit);
      PlaySe(kSoundBlockBreak);
    }
    explode();
  }
  const int enemy = FindEnemyHit(box);
  if (enemy >= 0) {
    KnockOut(enemy);
    explode();
  }
}

void UpdateStrikeZone(ShotSlot& s) {
  // Nothing is drawn: the heroine's pose and glow are the picture.
  if (!ShotsRun()) return;
  StrikeZoneHits(ZoneInFront({30, 60}, {-20, 10}, 45));
  s.frame += 1;
  if (s.frame >= 15) s.active = 0;
}

void UpdateKnife(ShotSlot& s) {
  DrawSheetRect(s.x, s.y, player_sheet::ferlin::kKnife, G.assets.PlayerSheet, s.dir == 1);
  FlyThrown(s, Thrown::Knife);
}

void UpdateAmulet(ShotSlot& s) {
  MoveTrail(s);
  for (int i = 0; i < 2; ++i) {
    BlendScope add(kBlendAdd, 128);
    DrawSheetRect(s.trailX[i], s.trailY[i], player_sheet::hostri::kAmulet, G.assets.PlayerSheet,
                  s.dir == 1);
  }
  FlyThrown(s, Thrown::Amulet);
}

void UpdateFanStrike(ShotSlot& s) {
  const PlayerRecord& p = Player();
  const bool left = p.facingLeft != 0;
  const int off = left ? -100 : 0;
  constexpr int kBlades = 7;
  for (int k = 0; k < kBlades; ++k) {
    if (s.frame <= 2 * k) continue;
    BlendScope add(kBlendAdd, s.fanLevel[k]);
    DrawSheetRect(p.x + 20 + off, p.y - 15, player_sheet::dunva::kWind.At(k), G.assets.PlayerSheet,
                  left);
  }
  if (!ShotsRun()) return;
  StrikeZoneHits(ZoneInFront({30, 105}, {-65, 10}, 50));
  for (int k = 0; k < kBlades; ++k) {
    if (s.frame > 2 * k && s.fanLevel[k] > 20) s.fanLevel[k] -= 20;
  }
  s.frame += 1;
  if (s.fanLevel[kBlades - 1] < 20) s.active = 0;
}

void UpdateBullet(ShotSlot& s) {
  // Nothing is drawn: plisket's muzzle flash shows the shot, the spark its hit.
  if (!ShotsRun()) return;
  ShotTurn turn{s};
  const int x = s.x, y = s.y;
  auto spark = [&] { SpawnShot(kShotSpark, 0, x + ViewX() - 45, y - ViewY() - 43, 0); };
  const int hit = FindObjectHit({x, x + 6, y, y + 6}, ObjectFilter::Solid);
  if (hit >= 0) {
    turn.Free();
    if (G.stage.StageObjects[hit].breakKind != 0) {
      BreakBlock(hit);
      PlaySe(kSoundBlockBreak);
    } else {
      PlaySe(kSoundRicochet[RandInt(2)]);
    }
    spark();
  }
  const int left = Player().facingLeft ? x + 6 : x;
  const int enemy = FindEnemyHit({left, x + 12, y, y + 6});
  if (enemy >= 0) {
    KnockOut(enemy);
    spark();
    turn.Free();
  }
  if (turn.freed) return;
  s.x += s.dir == 1 ? -15 : 15;
  if (OutOfViewX(s.x)) turn.Free();
}
