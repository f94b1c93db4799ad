// State of play: the player, the camera, the clocks and the tables of play.
#pragma once

#include <cstdint>

// The player's phase. 4 is never used.
namespace PlayerPhase {
enum : int {
  Normal = 0,
  Attacking = 1,
  Miss = 2,
  GoalReached = 3,
  Cleared = 5,
};
}  // namespace PlayerPhase

// How far the view moves over the 1600 x 1200 world: CameraX 0..800,
// CameraY -600..0.
constexpr int kCameraXMax = 800;
constexpr int kCameraYMin = -600;

// "Stands on nothing" in PlayerState::standingOn.
constexpr int kNoSupport = 9999;

// The player's record (one for the whole program). During play x, y is the
// top-left of the 30 x 50 body cell in screen coordinates; the loader leaves
// the start position there in world pixels.
struct PlayerRecord {
  int phase;
  int x;
  int y;
  int rise;        // upward step for the next frame: minus the jump force, else 0
  int fallFrames;  // frames since support was lost; added to the fall step
  int jumpForce;   // 8..19 own jump, 20/25/30 trampoline, 0 after landing or a head bump
  bool jumping;
  bool jumpLatch;
  bool bouncing;
  bool rising;
  bool airborne;
  bool headBump;
  bool landSoundLatch;
  int standingOn;  // StageObject index under the feet, kNoSupport for none
  bool onIce;
  int iceSpeed;  // -3..3 px per frame
  int iceTimer;
  int facingLeft;  // 1 facing left, 0 facing right
  int walkFrame;
  bool idle;  // no input accepted since the stage began
  bool invincible;
  int16_t invincibleTimer;
  int16_t freezeTimer;
  int16_t shotBlockTimer;
  int16_t attackMode;  // 0 none, 1 the character's own attack, 2 the heroine's magic shot
  int attackFrame;
  bool actionLatch;
  bool specialActive;
  int specialFrame;
  int16_t sealCount;
  bool detonating;
  int shotPattern;
  bool gliding;
  bool freezeActive;
  int specialCooldown;  // plisket's freeze cycle 0..1199
  bool onLadder;
  bool ladderReach;
  int16_t ladderIndex;
  bool climbing;
  int16_t climbFrame;
  bool passThroughPlatforms;
  int16_t keysTaken;
  int16_t coinsTaken;
  int16_t coinLifeCounter;
  int16_t sequenceCounter;
  // Animation counters of the drawing.
  int poseTimer;
  int poseCycles;
  int16_t idleFrame;
  int16_t airFrame;
  bool shotDeath;
};

struct RunClockTime {
  int hours;
  int minutes;
  int seconds;
};

constexpr int kPetalSlots = 150;

struct PetalSlot {
  int kind;  // 0..2
  int x;     // world pixels
  int y;
  bool active;
  int speed;  // 0..2
  int16_t frame;
};


// ---- The tables of play. Every entry starts zeroed; a free entry has its
// active flag (or state) at 0, and a full table ignores further creations.

constexpr int kShotSlots = 60;
constexpr int kEffectSlots = 50;
constexpr int kEffectParticles = 4;  // the most particles any effect kind uses
constexpr int kEnemySlots = 40;
constexpr int kMovingObjectSlots = 100;
constexpr int kDecorSlots = 20;

// One shot, attack zone or timed picture. Coordinates are screen or world by
// kind; see shots.cpp.
struct ShotSlot {
  int kind;
  int x, y;
  int active;
  int dir;        // 0 right, 1 left (also the mirror flag of most pictures)
  int16_t anim;   // 0 at spawn
  int16_t frame;  // 1 at spawn
  int16_t level;  // blend level of fading kinds; 1 at spawn
  int vx, vy;     // homing fire: velocity; flame: frames waited
  int spinA, spinB;
  int trailX[3], trailY[3];  // positions of the last three frames, newest first
  int param;
  int fallSpeed;
  int fanLevel[9];
};

// One group of particles.
struct EffectSlot {
  int kind;
  int param;
  int active;
  int toggle;
  int frame;
  int px[kEffectParticles], py[kEffectParticles];
  int level[kEffectParticles];
  int t[kEffectParticles];  // frames moved
  int lift[kEffectParticles];
  int vx[kEffectParticles];
  int angle[kEffectParticles];
  int code;  // the cell code of the block the pieces come from
};

// One enemy (cell codes 101..200 become kind code - 100).
struct EnemySlot {
  int kind;
  int x, y;  // world position of the top-left of its cell
  int step;  // walkers and flyers: pixels into the current step; per kind otherwise
  int aux;
  int homeX, homeY;
  int trail1X, trail1Y, trail2X, trail2Y;
  int16_t state;  // 0 free, 1 alive, 2 defeated, 3 vanished
  int16_t facing;  // 1 left (mirrored), 0 right
  int16_t anim;
  int16_t alpha;
  int16_t timer;
  int16_t fallSpeed;
  int16_t mode;
  int16_t probe;
  int16_t floorAhead;
  int16_t smashTarget;
  int angle;
  int groundIndex, groundCode;
};

// A lamp or a cloud (cell codes above 200), drawn over the player.
struct MovingObject {
  int code;
  int x, y;  // world position
  int16_t active;
  int16_t step;
  int16_t flicker;
  int period;
};

// A decoration drawn behind the stage with parallax.
struct BackgroundDecor {
  int kind;  // 0..13
  int x, y;
  int16_t toggle;
  int16_t angle;  // degrees
  uint8_t flip;
  int16_t active;
};

struct PlayState {
  int Lives;
  int CurrentCharacter;  // 0 the heroine, 1 ferlin, 2 hostri, 3 dunva, 4 plisket
  bool RetryThisFrame;
  bool BreakSoundPlayed;  // the block-break sound has started this frame
  PlayerRecord PlayerState;
  // The view: screen x = world x - CameraX, screen y = world y + CameraY.
  int CameraX;  // 0..800: world x of the screen's left edge
  int CameraY;  // -600..0
  int16_t sceneTimer;  // the stage's remaining seconds
  int SecondFrames;    // frames toward the next second, 0..59
  RunClockTime RunClock;
  bool Paused;
  bool PlayingUserStage;     // scene 16 entered from a user slot
  bool PlayingContestStage;  // scene 16 entered from the contest list
  int BackdropX;             // fixed place of the world-1 backdrop in the main game
  int BackdropY;
  PetalSlot petals[kPetalSlots];
  ShotSlot shots[kShotSlots];
  EffectSlot effects[kEffectSlots];
  EnemySlot enemies[kEnemySlots];
  MovingObject moving[kMovingObjectSlots];
  int MovingObjectCount;  // entries created since the stage reset
  BackgroundDecor decor[kDecorSlots];
};
