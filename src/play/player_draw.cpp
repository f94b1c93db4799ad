/*
 * Draws the player each frame and steps its animation counters. ChoosePose picks one pose from the
 * player record in a fixed priority, and DrawPicture hands it to the drawer for the heroine,
 * ferlin and hostri, for dunva, or for plisket. Each drawer uses Find on a Span table, keyed by a
 * counter such as walkFrame or poseTimer, to pick a strip frame and a y offset. DrawPlayer is the
 * entry point: it draws, ends the goal phase once the music stops, and only then advances the
 * counters. The tables' ranges therefore have to match the wrap points in AdvanceCounters.
 */
#include "play/player_draw.h"

#include <climits>
#include <cstddef>

#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/player_sheet.h"
#include "assets/sheet_draw.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "stage/stage_format.h"

namespace {

namespace ps = player_sheet;

// While a counter lies in first..last the picture is number `frame` of the
// pose's strip, drawn dy pixels below the pose's place.
struct Span {
  // Both bounds are inclusive; kOn as last leaves the span open upward.
  int first;
  int last;
  int frame;
  int dy;
};
constexpr int kOn = INT_MAX;  // "and more"

// A linear scan that returns the first span holding value, or nullptr, on which every caller draws
// nothing; walkFrame 6 in kSmallWalk hits {5, 8, 1, 2}, giving frame 1 drawn 2 pixels down.
template <size_t N>
const Span* Find(const Span (&table)[N], int value) {
  for (const Span& s : table) {
    if (value >= s.first && value <= s.last) return &s;
  }
  return nullptr;
}

// ---- The heroine, ferlin and hostri: 30 x 50 pictures on the body cell ----
constexpr Span kSmallGoal[] = {{0, 9, 0, 0}, {10, 19, 1, 0}, {20, 29, 2, 0}, {30, 39, 1, 0},
                               {40, 40, 0, 0}};
// From sequenceCounter 16 on, the last frame holds while the miss sequence counts on.
constexpr Span kSmallMiss[] = {{0, 7, 0, 0}, {8, 15, 1, 0}, {16, kOn, 2, 0}};
constexpr Span kSmallClimb[] = {{0, 6, 0, 0},   {7, 13, 1, 0},  {14, 20, 2, 0},
                                {21, 27, 3, 0}, {28, 34, 4, 0}, {35, kOn, 5, 0}};
constexpr Span kSmallIdle[] = {{0, 9, 0, 0}, {10, 19, 1, 0}, {20, 29, 2, 0}, {30, 39, 1, 0}};
// Two loops, 0..39 and 100..139, following poseTimer's cycle in AdvanceCounters; 40..99 has no
// span and draws nothing.
constexpr Span kSmallStand[] = {{0, 9, 0, 0},     {10, 19, 1, 0},   {20, 29, 2, 0},
                                {30, 39, 1, 0},   {100, 109, 0, 0}, {110, 119, 3, 0},
                                {120, 129, 4, 0}, {130, 139, 3, 0}};
// walkFrame runs 1..32 (ActiveFrame wraps 33 to 1); 0 means standing and has no span. The dy
// values 0, 2, 4, 2 bob the body.
constexpr Span kSmallWalk[] = {{1, 4, 0, 0},   {5, 8, 1, 2},   {9, 12, 2, 4},  {13, 16, 3, 2},
                               {17, 20, 4, 0}, {21, 24, 5, 2}, {25, 28, 6, 4}, {29, 32, 7, 2}};
// Covers airFrame 0..14, the wrap of 15 that the small characters get.
constexpr Span kSmallFall[] = {{0, 4, 0, 0}, {5, 9, 1, 0}, {10, 14, 2, 0}};
constexpr Span kMagicShot[] = {{1, 4, 0, 0}, {5, 9, 1, 0}, {10, 14, 2, 0}, {15, kOn, 1, 0}};
constexpr Span kSealPlacing[] = {{1, 3, 1, 0}, {4, 7, 0, 0}, {8, kOn, 1, 0}};
constexpr Span kStrike[] = {{1, 5, 0, 0},   {6, 11, 1, 0},  {12, 17, 2, 0}, {18, 23, 3, 0},
                            {24, 29, 4, 0}, {30, 35, 5, 0}, {36, 40, 6, 0}};
// Shared by ferlin and hostri, and by dunva's fan sweep.
constexpr Span kThrow[] = {{1, 2, 0, 0},   {3, 5, 1, 0},   {6, 8, 2, 0},  {9, 11, 3, 0},
                           {12, 14, 4, 0}, {15, 17, 5, 0}, {18, 20, 6, 0}};
// Frames of the glow (ps::small::kGlow).
constexpr Span kHeroineGlow[] = {{12, 17, 0, 0}, {18, 23, 1, 0}, {24, 29, 2, 0}, {30, 35, 3, 0}};
constexpr Span kFerlinGlow[] = {{6, 11, 0, 0}, {12, 14, 1, 0}, {15, 17, 2, 0}, {18, 20, 3, 0}};

// ---- Dunva: 80 x 80 pictures, x - 25 ----
constexpr Span kDunvaGoal[] = {{0, 9, 0, -18}, {10, 19, 1, -19}, {20, 29, 2, -20},
                               {30, kOn, 3, -19}};
constexpr Span kDunvaMiss[] = {{0, 7, 0, -15}, {8, 15, 1, -15}, {16, kOn, 2, -15}};
constexpr Span kDunvaClimb[] = {{0, 6, 0, -20},   {7, 13, 1, -20},  {14, 20, 2, -20},
                                {21, 27, 3, -20}, {28, 34, 4, -20}, {35, kOn, 5, -20}};
constexpr Span kDunvaIdle[] = {{0, 9, 0, -18}, {10, 19, 1, -19}, {20, 29, 2, -20},
                               {30, 39, 3, -19}};
constexpr Span kDunvaStand[] = {{0, 9, 0, -18},     {10, 19, 1, -19},   {20, 29, 2, -20},
                                {30, 39, 3, -19},   {100, 109, 0, -18}, {110, 119, 4, -19},
                                {120, 129, 5, -20}, {130, 139, 6, -19}};
// The walk reuses frames 0..3 for both halves of the 1..32 cycle.
constexpr Span kDunvaWalk[] = {{1, 4, 0, -16},   {5, 8, 1, -18},   {9, 12, 2, -20},
                               {13, 16, 3, -18}, {17, 20, 0, -16}, {21, 24, 1, -18},
                               {25, 28, 2, -20}, {29, 32, 3, -18}};
// kDunvaFall covers airFrame 0..39 and kDunvaGlide covers 0..27, matching the wraps of 40 and 28.
constexpr Span kDunvaFall[] = {{0, 9, 0, -20}, {10, 19, 1, -20}, {20, 29, 2, -20},
                               {30, 39, 3, -20}};
constexpr Span kDunvaGlide[] = {{0, 6, 0, -20}, {7, 13, 1, -20}, {14, 20, 2, -20},
                                {21, 27, 3, -20}};

// ---- Plisket: 80 x 80 pictures at (x - 25, y - 16) ----
constexpr Span kPlisketGoal[] = {{0, 9, 0, 0}, {10, 19, 1, 0}, {20, 29, 2, 0}, {30, kOn, 1, 0}};
constexpr Span kPlisketMiss[] = {{0, 7, 0, 0}, {8, 15, 1, 0}, {16, kOn, 2, 0}};
constexpr Span kPlisketClimb[] = {{0, 6, 0, 0},   {7, 13, 1, 0},  {14, 20, 2, 0},
                                  {21, 27, 3, 0}, {28, 34, 4, 0}, {35, kOn, 5, 0}};
constexpr Span kPlisketIdle[] = {{0, 9, 0, 0}, {10, 19, 1, 0}, {20, 29, 2, 0}, {30, 39, 1, 0}};
constexpr Span kPlisketStand[] = {{0, 9, 0, 0},     {10, 19, 1, 0},   {20, 29, 2, 0},
                                  {30, 39, 1, 0},   {100, 109, 0, 0}, {110, 119, 3, 0},
                                  {120, 129, 4, 0}, {130, 139, 3, 0}};
// Only the walk spans carry plisket's dy; its other poses take a fixed dy from the caller.
constexpr Span kPlisketWalk[] = {{1, 4, 0, -16},   {5, 8, 1, -14},   {9, 12, 2, -12},
                                 {13, 16, 3, -14}, {17, 20, 4, -16}, {21, 24, 5, -14},
                                 {25, 28, 6, -12}, {29, 32, 7, -14}};
constexpr Span kPlisketFall[] = {{0, 9, 0, 0}, {10, 19, 1, 0}, {20, 29, 2, 0}, {30, 39, 1, 0}};
// Keyed by PausableRandom, so the frame changes at random on each draw.
constexpr Span kRapidFire[] = {{0, 2, 0, 0}, {3, 5, 1, 0}, {6, 8, 2, 0}};
// Frames of the muzzle flash (ef::kMuzzle).
constexpr Span kMuzzle[] = {{0, 2, 0, 0}, {3, 5, 1, 0}, {6, 8, 2, 0}};

enum class Pose { Goal, Miss, Attack, Climb, Idle, Stand, Walk, Rise, Fall };

const PlayerRecord& P() { return G.play.PlayerState; }
bool Mirrored() { return P().facingLeft != 0; }

void Sheet(int x, int y, const SheetRect& r, bool mirrored) {
  DrawSheetRect(x, y, r, G.assets.PlayerSheet, mirrored);
}
void Small(const Span* s, const SheetStrip& strip, bool mirrored) {
  if (s) Sheet(P().x, P().y + s->dy, strip.At(s->frame), mirrored);
}

// The first match wins: goal, miss, attack (plisket's special counts), then the ground poses, then
// rise or fall by the rising flag. Idle is tested before walkFrame, so an idle player never shows
// Walk.
Pose ChoosePose() {
  const PlayerRecord& p = P();
  if (p.phase == PlayerPhase::GoalReached || p.phase == PlayerPhase::Cleared) return Pose::Goal;
  if (p.phase == PlayerPhase::Miss) return Pose::Miss;
  const bool plisket = G.play.CurrentCharacter == kPlisket;
  if (p.attackFrame != 0 || (plisket && p.specialActive)) return Pose::Attack;
  if (!p.jumping && !p.bouncing && !p.airborne) {
    if (p.climbing) return Pose::Climb;
    if (p.idle) return Pose::Idle;
    return p.walkFrame == 0 ? Pose::Stand : Pose::Walk;
  }
  return p.rising ? Pose::Rise : Pose::Fall;
}

// The glow of the heroine's strike and ferlin's throw: drawn once, then four
// times added over itself.
void DrawAttackGlow(const Span* s, int addLevel) {
  if (s == nullptr) return;
  const PlayerRecord& p = P();
  // Frame 0 sits at x - 20; later frames shift to x - 30 when facing left or x - 10 when facing
  // right.
  const int x = s->frame == 0 ? p.x - 20 : (p.facingLeft ? p.x - 30 : p.x - 10);
  // The first copy keeps the blending it is drawn with (the cyan pass of the
  // invincibility flash adds it too).
  Sheet(x, p.y - 15, ps::small::kGlow[s->frame], Mirrored());
  // Each additive copy brightens the glow by addLevel, 64 for the heroine and 32 for ferlin; the
  // scope ends with each pass of the loop.
  for (int i = 1; i < 5; ++i) {
    BlendScope glow(kBlendAdd, addLevel);
    Sheet(x, p.y - 15, ps::small::kGlow[s->frame], Mirrored());
  }
}

void DrawSmallAttack() {
  const PlayerRecord& p = P();
  const int character = G.play.CurrentCharacter;
  // Hostri's seal placing is checked before its detonation, and both before attackMode.
  if (character == kHostri && p.specialActive) {
    Small(Find(kSealPlacing, p.attackFrame), ps::hostri::kPlaceSeal, Mirrored());
  } else if (character == kHostri && p.detonating) {
    Sheet(p.x, p.y, ps::hostri::kDetonate, Mirrored());
  } else if (p.attackMode == 2) {
    Small(Find(kMagicShot, p.attackFrame), ps::small::kMagic, Mirrored());
  } else if (p.attackMode == 1) {
    const Span* s = Find(character == kHeroine ? kStrike : kThrow, p.attackFrame);
    if (s) Sheet(p.x - 20, p.y - 15, ps::small::kAttack.At(s->frame), Mirrored());
    if (character == kHeroine) DrawAttackGlow(Find(kHeroineGlow, p.attackFrame), 64);
    if (character == kFerlin) DrawAttackGlow(Find(kFerlinGlow, p.attackFrame), 32);
  }
}

void DrawSmall(Pose pose) {
  const PlayerRecord& p = P();
  switch (pose) {
    case Pose::Goal:
      Small(Find(kSmallGoal, p.poseTimer), ps::small::kCheer, false);
      break;
    case Pose::Miss:
      if (p.shotDeath) {
        Sheet(p.x, p.y, ps::small::kScorched, Mirrored());
      } else if (const Span* s = Find(kSmallMiss, p.sequenceCounter)) {
        // The miss picture sits at x when facing left but at x - 45 when facing right, 15 pixels
        // up.
        Sheet(p.facingLeft ? p.x : p.x - 45, p.y - 15, ps::small::kMiss.At(s->frame), Mirrored());
      }
      break;
    case Pose::Attack:
      DrawSmallAttack();
      break;
    case Pose::Climb:
      // Climb and idle are never mirrored; climbFrame 35 and above, including the 42 that
      // AdvanceCounters may set, holds frame 5.
      Small(Find(kSmallClimb, p.climbFrame), ps::small::kClimb, false);
      break;
    case Pose::Idle:
      Small(Find(kSmallIdle, p.idleFrame), ps::small::kCheer, false);
      break;
    case Pose::Stand:
      Small(Find(kSmallStand, p.poseTimer), ps::small::kStand, Mirrored());
      break;
    case Pose::Walk:
      Small(Find(kSmallWalk, p.walkFrame), ps::small::kWalk, Mirrored());
      break;
    case Pose::Rise:
      Sheet(p.x, p.y, ps::small::kRise, Mirrored());
      break;
    case Pose::Fall:
      Small(Find(kSmallFall, p.airFrame), ps::small::kFall, Mirrored());
      break;
  }
}

// An 80 x 80 picture of dunva at x - 25, its own y offset from the span.
void Dunva(const Span* s, const SheetStrip& strip, bool mirrored) {
  if (s) Sheet(P().x - 25, P().y + s->dy, strip.At(s->frame), mirrored);
}

void DrawDunva(Pose pose) {
  const PlayerRecord& p = P();
  switch (pose) {
    case Pose::Goal:
      Dunva(Find(kDunvaGoal, p.poseTimer), ps::dunva::kCheer, false);
      break;
    case Pose::Miss:
      if (p.shotDeath) {
        Sheet(p.x - 25, p.y - 15, ps::large::kScorched, Mirrored());
      } else {
        Dunva(Find(kDunvaMiss, p.sequenceCounter), ps::large::kMiss, Mirrored());
      }
      break;
    case Pose::Attack:
      // Dunva's attack reuses the throw timing, with the fan sweep at x - 20 instead of dunva's
      // usual x - 25.
      if (const Span* s = Find(kThrow, p.attackFrame)) {
        Sheet(p.x - 20, p.y - 15, ps::dunva::kFanSweep.At(s->frame), Mirrored());
      }
      break;
    case Pose::Climb:
      Dunva(Find(kDunvaClimb, p.climbFrame), ps::large::kClimb, false);
      break;
    case Pose::Idle:
      Dunva(Find(kDunvaIdle, p.idleFrame), ps::dunva::kCheer, false);
      break;
    case Pose::Stand:
      Dunva(Find(kDunvaStand, p.poseTimer), ps::dunva::kStand, Mirrored());
      break;
    case Pose::Walk:
      Dunva(Find(kDunvaWalk, p.walkFrame), ps::dunva::kWalk, Mirrored());
      break;
    case Pose::Rise:
      Sheet(p.x - 25, p.y - 20, ps::large::kRise, Mirrored());
      break;
    case Pose::Fall:
      // gliding is cleared at the end of each AdvanceCounters, so the glide spans show only on
      // frames where Fall set it.
      Dunva(p.gliding ? Find(kDunvaGlide, p.airFrame) : Find(kDunvaFall, p.airFrame),
            ps::dunva::kFall, Mirrored());
      break;
  }
}

// An 80 x 80 picture of plisket, at (x - 25, y + dy).
void Plisket(const Span* s, const SheetStrip& strip, int dy, bool mirrored) {
  if (s) Sheet(P().x - 25, P().y + dy, strip.At(s->frame), mirrored);
}

// A draw of 0..8, or 0 while the game is paused so the pictures stand still.
int PausableRandom() { return G.play.Paused ? 0 : DecorRandInt(8); }

void DrawPlisketAttack() {
  const PlayerRecord& p = P();
  if (p.specialActive) {
    Sheet(p.x - 25, p.y - 15, ps::plisket::kFreezeCharge, false);
    // One additive aura copy per 3 frames of the charge, up to 10: specialFrame 14 gives 4 copies,
    // and 30 and on gives 10.
    const int n = p.specialFrame < 30 ? p.specialFrame / 3 : 10;
    for (int i = 0; i < n; ++i) {
      BlendScope glow(kBlendAdd, 64);
      Sheet(p.x - 133, p.y - 40, ps::plisket::kFreezeAura, false);
    }
    return;
  }
  if (const Span* s = Find(kRapidFire, PausableRandom())) {
    Sheet(p.facingLeft ? p.x - 20 : p.x - 25, p.y - 15, ps::plisket::kRapidFire.At(s->frame),
          Mirrored());
  }
  if (const Span* s = Find(kMuzzle, PausableRandom())) {
    // The flash comes from the effect sheet, not the player sheet, so it is drawn without the
    // Sheet helper.
    DrawSheetRect(p.facingLeft ? p.x - 41 : p.x + 12, p.y - 1, ef::kMuzzle.At(s->frame),
                  Pic("gsx/ef.png"));
  }
}

void DrawPlisket(Pose pose) {
  const PlayerRecord& p = P();
  switch (pose) {
    case Pose::Goal:
      Plisket(Find(kPlisketGoal, p.poseTimer), ps::plisket::kCheer, -16, false);
      break;
    case Pose::Miss:
      if (p.shotDeath) {
        Sheet(p.x - 25, p.y - 15, ps::large::kScorched, Mirrored());
      } else if (const Span* s = Find(kPlisketMiss, p.sequenceCounter)) {
        Sheet(p.facingLeft ? p.x - 5 : p.x - 45, p.y - 16, ps::large::kMiss.At(s->frame), Mirrored());
      }
      break;
    case Pose::Attack:
      DrawPlisketAttack();
      break;
    case Pose::Climb:
      Plisket(Find(kPlisketClimb, p.climbFrame), ps::large::kClimb, -20, false);
      break;
    case Pose::Idle:
      Plisket(Find(kPlisketIdle, p.idleFrame), ps::plisket::kCheer, -16, false);
      break;
    case Pose::Stand:
      Plisket(Find(kPlisketStand, p.poseTimer), ps::plisket::kStand, -16, Mirrored());
      break;
    case Pose::Walk:
      if (const Span* s = Find(kPlisketWalk, p.walkFrame)) {
        // Drawn directly so that each walk span's own dy applies.
        Sheet(p.x - 25, p.y + s->dy, ps::plisket::kWalk.At(s->frame), Mirrored());
      }
      break;
    case Pose::Rise:
      Sheet(p.x - 25, p.y - 20, ps::large::kRise, Mirrored());
      break;
    case Pose::Fall:
      Plisket(Find(kPlisketFall, p.airFrame), ps::plisket::kFall, -20, Mirrored());
      break;
  }
}

void DrawPicture() {
  const Pose pose = ChoosePose();
  switch (G.play.CurrentCharacter) {
    case kDunva:
      DrawDunva(pose);
      break;
    case kPlisket:
      DrawPlisket(pose);
      break;
    // The default covers the heroine, ferlin and hostri, which share the 30 x 50 pictures.
    default:
      DrawSmall(pose);
      break;
  }
}

// Once the clear music has ended the stage counts as cleared.
void EndGoalWhenMusicStops() {
  PlayerRecord& p = G.play.PlayerState;
  // Checked on each pass; sequenceCounter restarts for the cleared phase.
  if (p.phase == PlayerPhase::GoalReached && !IsMusicPlaying()) {
    p.phase = PlayerPhase::Cleared;
    p.sequenceCounter = 0;
  }
}

void DrawBarrier(bool flash) {
  const PlayerRecord& p = P();
  const int sheet = Pic("gsx/ef.png");
  {
    // A half-transparent barrier is always drawn; flash frames add a brighter copy on top.
    BlendScope faint(kBlendAlpha, 128);
    DrawSheetRect(p.x - 19, p.y - 5, ef::kBarrier, sheet, Mirrored());
  }
  if (flash) {
    BlendScope glow(kBlendAdd, 48);
    DrawSheetRect(p.x - 19, p.y - 5, ef::kBarrier, sheet, Mirrored());
  }
}

void AdvanceCounters() {
  PlayerRecord& p = G.play.PlayerState;
  p.idleFrame += 1;
  // idleFrame loops 0..39, the range the idle tables cover.
  if (p.idleFrame > 39) p.idleFrame = 0;

  p.poseTimer += 1;
  if (p.phase == PlayerPhase::GoalReached || p.phase == PlayerPhase::Cleared) {
    // During the goal, poseTimer runs 0..40, reaching the single-frame span {40, 40} before it
    // wraps.
    if (p.poseTimer > 40) p.poseTimer = 0;
  } else {
    // The 0..39 loop five times, then the 100..139 loop once.
    if (p.poseTimer == 40) {
      p.poseTimer = 0;
      p.poseCycles += 1;
      // After five 0..39 loops the timer jumps to 100 for the second stand loop, and reaching 140
      // returns it to 0.
      if (p.poseCycles == 5) {
        p.poseCycles = 0;
        p.poseTimer = 100;
      }
    }
    if (p.poseTimer == 140) p.poseTimer = 0;
  }

  // climbFrame is only kept in range here: past 41 it wraps to 0, and below 0 it wraps to 42.
  if (p.climbFrame > 41) p.climbFrame = 0;
  if (p.climbFrame < 0) p.climbFrame = 42;

  const int character = G.play.CurrentCharacter;
  // A gliding dunva wraps at 28, dunva and character codes above it at 40, and the rest at 15.
  // With airFrame 14, a small character steps to 15 and wraps to 0.
  const int airWrap = character == kDunva && p.gliding ? 28 : (character >= kDunva ? 40 : 15);
  p.airFrame += 1;
  if (p.airFrame >= airWrap) p.airFrame = 0;
  p.gliding = false;
}

}  // namespace

// One pass, or two while invincible (the second laid over in cyan). Each pass
// draws the picture and the barrier, then steps: the goal's end and the
// counters, so the second pass shows the counters one step on.
void DrawPlayer() {
  // While invincible the whole pass runs twice, so the counters advance twice per frame and the
  // animation runs at double speed.
  const int passes = G.play.PlayerState.invincibleTimer > 0 ? 2 : 1;
  for (int pass = 1; pass <= passes; ++pass) {
    // On pass 2 the cyan copy shows only when invincibleTimer is a multiple of 3, for example at 9
    // and 6 but not at 8 or 7.
    const bool flash = pass == 2 && G.play.PlayerState.invincibleTimer % 3 == 0;
    {
      // The second copy is laid over in cyan.
      BrightScope cyan(flash ? 0 : 255, 255, 255);
      BlendScope glow(flash ? kBlendAdd : kBlendNone, flash ? 128 : 255);
      DrawPicture();
    }
    EndGoalWhenMusicStops();
    if (pass == 2) DrawBarrier(flash);
    // Paused frames skip the counters, so the picture stands still.
    if (!G.play.Paused) AdvanceCounters();
  }
}
