#include "play/player_draw.h"

#include <climits>
#include <cstddef>

#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/sheet_draw.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "stage/stage_format.h"

namespace {

// While a counter lies in first..last the picture's source x is sx, drawn dy
// pixels below the pose's place.
struct Span {
  int first;
  int last;
  int sx;
  int dy;
};
constexpr int kOn = INT_MAX;  // "and more"

template <size_t N>
const Span* Find(const Span (&table)[N], int value) {
  for (const Span& s : table) {
    if (value >= s.first && value <= s.last) return &s;
  }
  return nullptr;
}

// ---- The heroine, ferlin and hostri: 30 x 50 pictures on the body cell ----
constexpr Span kSmallGoal[] = {{0, 9, 0, 0}, {10, 19, 30, 0}, {20, 29, 60, 0}, {30, 39, 30, 0},
                               {40, 40, 0, 0}};
constexpr Span kSmallMiss[] = {{0, 7, 0, 0}, {8, 15, 80, 0}, {16, kOn, 160, 0}};
constexpr Span kSmallClimb[] = {{0, 6, 240, 0},   {7, 13, 270, 0},  {14, 20, 300, 0},
                                {21, 27, 330, 0}, {28, 34, 360, 0}, {35, kOn, 390, 0}};
constexpr Span kSmallIdle[] = {{0, 9, 0, 0}, {10, 19, 30, 0}, {20, 29, 60, 0}, {30, 39, 30, 0}};
constexpr Span kSmallStand[] = {{0, 9, 180, 0},     {10, 19, 210, 0},   {20, 29, 240, 0},
                                {30, 39, 210, 0},   {100, 109, 180, 0}, {110, 119, 270, 0},
                                {120, 129, 300, 0}, {130, 139, 270, 0}};
constexpr Span kSmallWalk[] = {{1, 4, 0, 0},     {5, 8, 30, 2},    {9, 12, 60, 4},
                               {13, 16, 90, 2},  {17, 20, 120, 0}, {21, 24, 150, 2},
                               {25, 28, 180, 4}, {29, 32, 210, 2}};
constexpr Span kSmallFall[] = {{0, 4, 360, 0}, {5, 9, 390, 0}, {10, 14, 420, 0}};
constexpr Span kMagicShot[] = {{1, 4, 90, 0}, {5, 9, 120, 0}, {10, 14, 150, 0}, {15, kOn, 120, 0}};
constexpr Span kSealPlacing[] = {{1, 3, 770, 0}, {4, 7, 740, 0}, {8, kOn, 770, 0}};
constexpr Span kStrike[] = {{1, 5, 0, 0},     {6, 11, 80, 0},   {12, 17, 160, 0}, {18, 23, 240, 0},
                            {24, 29, 320, 0}, {30, 35, 400, 0}, {36, 40, 480, 0}};
constexpr Span kThrow[] = {{1, 2, 0, 0},     {3, 5, 80, 0},    {6, 8, 160, 0},  {9, 11, 240, 0},
                           {12, 14, 320, 0}, {15, 17, 400, 0}, {18, 20, 480, 0}};
constexpr Span kHeroineGlow[] = {{12, 17, 0, 0}, {18, 23, 90, 0}, {24, 29, 170, 0},
                                 {30, 35, 250, 0}};
constexpr Span kFerlinGlow[] = {{6, 11, 0, 0}, {12, 14, 90, 0}, {15, 17, 170, 0}, {18, 20, 250, 0}};

// ---- Dunva: 80 x 80 pictures, x - 25 ----
constexpr Span kDunvaGoal[] = {{0, 9, 0, -18}, {10, 19, 80, -19}, {20, 29, 160, -20},
                               {30, kOn, 240, -19}};
constexpr Span kDunvaMiss[] = {{0, 7, 0, -15}, {8, 15, 80, -15}, {16, kOn, 160, -15}};
constexpr Span kDunvaClimb[] = {{0, 6, 0, -20},    {7, 13, 80, -20},   {14, 20, 160, -20},
                                {21, 27, 240, -20}, {28, 34, 320, -20}, {35, kOn, 400, -20}};
constexpr Span kDunvaIdle[] = {{0, 9, 0, -18}, {10, 19, 80, -19}, {20, 29, 160, -20},
                               {30, 39, 240, -19}};
constexpr Span kDunvaStand[] = {{0, 9, 0, -18},      {10, 19, 80, -19},   {20, 29, 160, -20},
                                {30, 39, 240, -19},  {100, 109, 0, -18},  {110, 119, 320, -19},
                                {120, 129, 400, -20}, {130, 139, 480, -19}};
constexpr Span kDunvaWalk[] = {{1, 4, 320, -16},   {5, 8, 400, -18},   {9, 12, 480, -20},
                               {13, 16, 560, -18}, {17, 20, 320, -16}, {21, 24, 400, -18},
                               {25, 28, 480, -20}, {29, 32, 560, -18}};
constexpr Span kDunvaFall[] = {{0, 9, 80, -20}, {10, 19, 160, -20}, {20, 29, 240, -20},
                               {30, 39, 320, -20}};
constexpr Span kDunvaGlide[] = {{0, 6, 80, -20}, {7, 13, 160, -20}, {14, 20, 240, -20},
                                {21, 27, 320, -20}};

// ---- Plisket: 80 x 80 pictures at (x - 25, y - 16) ----
constexpr Span kPlisketGoal[] = {{0, 9, 0, 0}, {10, 19, 80, 0}, {20, 29, 160, 0},
                                 {30, kOn, 80, 0}};
constexpr Span kPlisketMiss[] = {{0, 7, 0, 0}, {8, 15, 80, 0}, {16, kOn, 160, 0}};
constexpr Span kPlisketClimb[] = {{0, 6, 0, 0},    {7, 13, 80, 0},   {14, 20, 160, 0},
                                  {21, 27, 240, 0}, {28, 34, 320, 0}, {35, kOn, 400, 0}};
constexpr Span kPlisketIdle[] = {{0, 9, 0, 0}, {10, 19, 80, 0}, {20, 29, 160, 0}, {30, 39, 80, 0}};
constexpr Span kPlisketStand[] = {{0, 9, 240, 0},     {10, 19, 320, 0},   {20, 29, 400, 0},
                                  {30, 39, 320, 0},   {100, 109, 240, 0}, {110, 119, 480, 0},
                                  {120, 129, 560, 0}, {130, 139, 480, 0}};
constexpr Span kPlisketWalk[] = {{1, 4, 0, -16},     {5, 8, 80, -14},    {9, 12, 160, -12},
                                 {13, 16, 240, -14}, {17, 20, 320, -16}, {21, 24, 400, -14},
                                 {25, 28, 480, -12}, {29, 32, 560, -14}};
constexpr Span kPlisketFall[] = {{0, 9, 80, 0}, {10, 19, 160, 0}, {20, 29, 240, 0},
                                 {30, 39, 160, 0}};
constexpr Span kRapidFire[] = {{0, 2, 0, 0}, {3, 5, 80, 0}, {6, 8, 160, 0}};
constexpr Span kMuzzle[] = {{0, 2, 297, 0}, {3, 5, 347, 0}, {6, 8, 397, 0}};

enum class Pose { Goal, Miss, Attack, Climb, Idle, Stand, Walk, Rise, Fall };

const PlayerRecord& P() { return G.play.PlayerState; }
bool Mirrored() { return P().facingLeft != 0; }

void Sheet(int x, int y, int sx, int sy, int w, int h, bool mirrored) {
  DrawImageRect(x, y, sx, sy, w, h, G.assets.PlayerSheet, true, mirrored);
}
void Small(const Span* s, int sy, bool mirrored) {
  if (s) Sheet(P().x, P().y + s->dy, s->sx, sy, 30, 50, mirrored);
}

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
  const int x = s->sx == 0 ? p.x - 20 : (p.facingLeft ? p.x - 30 : p.x - 10);
  // The first copy keeps the blending it is drawn with (the cyan pass of the
  // invincibility flash adds it too).
  Sheet(x, p.y - 15, s->sx, 180, 80, 80, Mirrored());
  for (int i = 1; i < 5; ++i) {
    BlendScope glow(kBlendAdd, addLevel);
    Sheet(x, p.y - 15, s->sx, 180, 80, 80, Mirrored());
  }
}

void DrawSmallAttack() {
  const PlayerRecord& p = P();
  const int character = G.play.CurrentCharacter;
  if (character == kHostri && p.specialActive) {
    Small(Find(kSealPlacing, p.attackFrame), 0, Mirrored());
  } else if (character == kHostri && p.detonating) {
    Sheet(p.x, p.y, 710, 0, 30, 50, Mirrored());
  } else if (p.attackMode == 2) {
    Small(Find(kMagicShot, p.attackFrame), 0, Mirrored());
  } else if (p.attackMode == 1) {
    const Span* s = Find(character == kHeroine ? kStrike : kThrow, p.attackFrame);
    if (s) Sheet(p.x - 20, p.y - 15, s->sx, 100, 80, 80, Mirrored());
    if (character == kHeroine) DrawAttackGlow(Find(kHeroineGlow, p.attackFrame), 64);
    if (character == kFerlin) DrawAttackGlow(Find(kFerlinGlow, p.attackFrame), 32);
  }
}

void DrawSmall(Pose pose) {
  const PlayerRecord& p = P();
  switch (pose) {
    case Pose::Goal:
      Small(Find(kSmallGoal, p.poseTimer), 0, false);
      break;
    case Pose::Miss:
      if (p.shotDeath) {
        Sheet(p.x, p.y, 420, 50, 30, 50, Mirrored());
      } else if (const Span* s = Find(kSmallMiss, p.sequenceCounter)) {
        Sheet(p.facingLeft ? p.x : p.x - 45, p.y - 15, s->sx, 260, 80, 80, Mirrored());
      }
      break;
    case Pose::Attack:
      DrawSmallAttack();
      break;
    case Pose::Climb:
      Small(Find(kSmallClimb, p.climbFrame), 50, false);
      break;
    case Pose::Idle:
      Small(Find(kSmallIdle, p.idleFrame), 0, false);
      break;
    case Pose::Stand:
      Small(Find(kSmallStand, p.poseTimer), 0, Mirrored());
      break;
    case Pose::Walk:
      Small(Find(kSmallWalk, p.walkFrame), 50, Mirrored());
      break;
    case Pose::Rise:
      Sheet(p.x, p.y, 330, 0, 30, 50, Mirrored());
      break;
    case Pose::Fall:
      Small(Find(kSmallFall, p.airFrame), 0, Mirrored());
      break;
  }
}

// An 80 x 80 picture of dunva at x - 25, its own y offset from the span.
void Dunva(const Span* s, int sy, bool mirrored) {
  if (s) Sheet(P().x - 25, P().y + s->dy, s->sx, sy, 80, 80, mirrored);
}

void DrawDunva(Pose pose) {
  const PlayerRecord& p = P();
  switch (pose) {
    case Pose::Goal:
      Dunva(Find(kDunvaGoal, p.poseTimer), 0, false);
      break;
    case Pose::Miss:
      if (p.shotDeath) {
        Sheet(p.x - 25, p.y - 15, 240, 240, 80, 80, Mirrored());
      } else {
        Dunva(Find(kDunvaMiss, p.sequenceCounter), 240, Mirrored());
      }
      break;
    case Pose::Attack:
      if (const Span* s = Find(kThrow, p.attackFrame)) {
        Sheet(p.x - 20, p.y - 15, s->sx, 400, 80, 80, Mirrored());
      }
      break;
    case Pose::Climb:
      Dunva(Find(kDunvaClimb, p.climbFrame), 320, false);
      break;
    case Pose::Idle:
      Dunva(Find(kDunvaIdle, p.idleFrame), 0, false);
      break;
    case Pose::Stand:
      Dunva(Find(kDunvaStand, p.poseTimer), 80, Mirrored());
      break;
    case Pose::Walk:
      Dunva(Find(kDunvaWalk, p.walkFrame), 0, Mirrored());
      break;
    case Pose::Rise:
      Sheet(p.x - 25, p.y - 20, 0, 160, 80, 80, Mirrored());
      break;
    case Pose::Fall:
      Dunva(p.gliding ? Find(kDunvaGlide, p.airFrame) : Find(kDunvaFall, p.airFrame), 160,
            Mirrored());
      break;
  }
}

// An 80 x 80 picture of plisket, at (x - 25, y + dy).
void Plisket(const Span* s, int sy, int dy, bool mirrored) {
  if (s) Sheet(P().x - 25, P().y + dy, s->sx, sy, 80, 80, mirrored);
}

// A draw of 0..8, or 0 while the game is paused so the pictures stand still.
int PausableRandom() { return G.play.Paused ? 0 : DecorRandInt(8); }

void DrawPlisketAttack() {
  const PlayerRecord& p = P();
  if (p.specialActive) {
    Sheet(p.x - 25, p.y - 15, 320, 240, 80, 80, false);
    const int n = p.specialFrame < 30 ? p.specialFrame / 3 : 10;
    for (int i = 0; i < n; ++i) {
      BlendScope glow(kBlendAdd, 64);
      Sheet(p.x - 133, p.y - 40, 0, 483, 299, 118, false);
    }
    return;
  }
  if (const Span* s = Find(kRapidFire, PausableRandom())) {
    Sheet(p.facingLeft ? p.x - 20 : p.x - 25, p.y - 15, s->sx, 400, 80, 80, Mirrored());
  }
  if (const Span* s = Find(kMuzzle, PausableRandom())) {
    DrawImageRect(p.facingLeft ? p.x - 41 : p.x + 12, p.y - 1, s->sx, 402, 50, 50,
                  Pic("gsx/ef.png"), true, false);
  }
}

void DrawPlisket(Pose pose) {
  const PlayerRecord& p = P();
  switch (pose) {
    case Pose::Goal:
      Plisket(Find(kPlisketGoal, p.poseTimer), 0, -16, false);
      break;
    case Pose::Miss:
      if (p.shotDeath) {
        Sheet(p.x - 25, p.y - 15, 240, 240, 80, 80, Mirrored());
      } else if (const Span* s = Find(kPlisketMiss, p.sequenceCounter)) {
        Sheet(p.facingLeft ? p.x - 5 : p.x - 45, p.y - 16, s->sx, 240, 80, 80, Mirrored());
      }
      break;
    case Pose::Attack:
      DrawPlisketAttack();
      break;
    case Pose::Climb:
      Plisket(Find(kPlisketClimb, p.climbFrame), 320, -20, false);
      break;
    case Pose::Idle:
      Plisket(Find(kPlisketIdle, p.idleFrame), 0, -16, false);
      break;
    case Pose::Stand:
      Plisket(Find(kPlisketStand, p.poseTimer), 0, -16, Mirrored());
      break;
    case Pose::Walk:
      if (const Span* s = Find(kPlisketWalk, p.walkFrame)) {
        Sheet(p.x - 25, p.y + s->dy, s->sx, 80, 80, 80, Mirrored());
      }
      break;
    case Pose::Rise:
      Sheet(p.x - 25, p.y - 20, 0, 160, 80, 80, Mirrored());
      break;
    case Pose::Fall:
      Plisket(Find(kPlisketFall, p.airFrame), 160, -20, Mirrored());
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
    default:
      DrawSmall(pose);
      break;
  }
}

// Once the clear music has ended the stage counts as cleared.
void EndGoalWhenMusicStops() {
  PlayerRecord& p = G.play.PlayerState;
  if (p.phase == PlayerPhase::GoalReached && !IsMusicPlaying()) {
    p.phase = PlayerPhase::Cleared;
    p.sequenceCounter = 0;
  }
}

void DrawBarrier(bool flash) {
  const PlayerRecord& p = P();
  const int sheet = Pic("gsx/ef.png");
  {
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
  if (p.idleFrame > 39) p.idleFrame = 0;

  p.poseTimer += 1;
  if (p.phase == PlayerPhase::GoalReached || p.phase == PlayerPhase::Cleared) {
    if (p.poseTimer > 40) p.poseTimer = 0;
  } else {
    // The 0..39 loop five times, then the 100..139 loop once.
    if (p.poseTimer == 40) {
      p.poseTimer = 0;
      p.poseCycles += 1;
      if (p.poseCycles == 5) {
        p.poseCycles = 0;
        p.poseTimer = 100;
      }
    }
    if (p.poseTimer == 140) p.poseTimer = 0;
  }

  if (p.climbFrame > 41) p.climbFrame = 0;
  if (p.climbFrame < 0) p.climbFrame = 42;

  const int character = G.play.CurrentCharacter;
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
  const int passes = G.play.PlayerState.invincibleTimer > 0 ? 2 : 1;
  for (int pass = 1; pass <= passes; ++pass) {
    const bool flash = pass == 2 && G.play.PlayerState.invincibleTimer % 3 == 0;
    {
      // The second copy is laid over in cyan.
      BrightScope cyan(flash ? 0 : 255, 255, 255);
      BlendScope glow(flash ? kBlendAdd : kBlendNone, flash ? 128 : 255);
      DrawPicture();
    }
    EndGoalWhenMusicStops();
    if (pass == 2) DrawBarrier(flash);
    if (!G.play.Paused) AdvanceCounters();
  }
}
