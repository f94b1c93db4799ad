/*
 * Keeps the stage's background decorations in G.play.decor. SetUpStageDecor adds entries for the
 * current stage from kPlacements, and DrawBackgroundDecor draws each active entry every call,
 * turning the wheels after drawing them. Wheels, strips and ruins follow the camera by a half, a
 * whole and a third of its x offset, which gives the parallax. Nothing here clears an entry once
 * it is active.
 */
#include "play/decor.h"

#include "app/app_state.h"
#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/sheet_draw.h"
#include "platform/platform.h"

namespace {

// Kinds 0..13: 0 a wheel turning every other frame, 13 a wheel turning every
// frame, 1 a tall strip, 2..12 ruins.
constexpr int kWheel = 0;
constexpr int kStrip = 1;
constexpr int kFastWheel = 13;

// A source rectangle in the ruins sheet.
struct Piece {
  int16_t x, y, w, h;
};
// The ruins, pieces of "csx/a/03.png", kinds 2..12.
constexpr Piece kRuins[] = {
    {450, 0, 76, 1000},  {525, 0, 92, 1000},  {616, 0, 94, 1000}, {709, 0, 92, 1000},
    {7, 17, 289, 126},   {17, 152, 145, 103}, {199, 149, 162, 123}, {34, 312, 158, 104},
    {28, 470, 201, 102}, {40, 619, 217, 81},  {42, 743, 144, 114},
};

// The world-1 backdrop's fixed place in the main game, stages 1..10.
struct Place {
  int16_t x, y;
};
// Indexed by stage number minus one.
constexpr Place kBackdropPlaces[10] = {
    {0, -400},  {-100, -400}, {-200, -100}, {-200, -200}, {-200, 0},
    {-100, 0},  {-400, 0},    {-100, -400}, {0, -400},    {-300, 0},
};

struct Placement {
  // A flip of 1 mirrors a ruin and makes a wheel's angle rise; strips ignore it.
  int16_t stage, kind, x, y, flip;
};
// Every stage's decorations, in the order they are added.
constexpr Placement kPlacements[] = {
    {1, 1, 50, 0, 0}, {1, 1, 612, 0, 0}, {1, 1, 1400, 0, 0},
    {2, 1, 110, 0, 0},
    {3, 1, 395, -50, 0}, {3, 1, 695, -50, 0},
    {4, 1, 73, -50, 0}, {4, 1, 613, -50, 0},
    {5, 1, 120, 410, 0}, {5, 1, 600, 410, 0},
    {6, 1, 552, 0, 0},
    {7, 1, 32, -50, 0}, {7, 1, 322, -50, 0}, {7, 1, 611, -50, 0},
    {9, 1, 13, -50, 0}, {9, 1, 711, -50, 0},
    {10, 1, 13, 0, 0}, {10, 1, 691, 0, 0},
    {11, 0, 200, 200, 0}, {11, 0, 465, 162, 1},
    {12, 0, 150, 100, 0}, {12, 0, 415, 62, 1}, {12, 13, 550, 300, 1}, {12, 13, 710, 262, 0},
    {12, 13, 50, 700, 1}, {12, 13, 210, 662, 0}, {12, 0, 400, 800, 1},
    {13, 13, 170, 300, 1}, {13, 0, 330, 150, 0}, {13, 13, 500, 280, 1},
    {14, 13, 50, 500, 1}, {14, 0, 280, 500, 1}, {14, 13, 500, 500, 1}, {14, 13, 660, 500, 1},
    {14, 0, 890, 500, 1}, {14, 0, 1160, 500, 1}, {14, 13, 1410, 500, 1}, {14, 13, 1680, 500, 1},
    {15, 0, 880, 500, 0}, {15, 0, 1080, 50, 1}, {15, 13, 450, 200, 0}, {15, 13, 620, 250, 1},
    {16, 0, 700, 80, 0}, {16, 13, 490, 120, 1}, {16, 0, 280, 40, 0}, {16, 13, 400, 400, 1},
    {16, 13, 550, 640, 0}, {16, 0, 80, 720, 0},
    {17, 0, 300, 450, 0}, {17, 13, 520, 420, 1}, {17, 0, 810, 150, 1}, {17, 0, 1080, 250, 1},
    {18, 13, 20, 520, 1}, {18, 13, 190, 500, 0}, {18, 13, 360, 540, 1}, {18, 0, 580, 600, 1},
    {18, 0, 780, 90, 1}, {18, 0, 1050, 190, 0},
    {19, 0, 90, 90, 1}, {19, 0, 600, 400, 0}, {19, 13, 400, 490, 1},
    {20, 0, 370, 480, 1}, {20, 13, 200, 300, 0}, {20, 13, 120, 90, 0}, {20, 0, 650, 800, 1},
    {41, 2, 200, 0, 0}, {41, 3, 400, 0, 0}, {41, 4, 600, 0, 0}, {41, 5, 800, 0, 0},
    {41, 6, 200, 950, 0}, {41, 8, 450, 930, 0}, {41, 10, 650, 980, 0},
    {42, 2, 100, 0, 0}, {42, 3, 400, 100, 0}, {42, 2, 700, -200, 1}, {42, 3, 1000, 0, 1},
    {43, 4, 30, 0, 0}, {43, 4, 320, 0, 1}, {43, 5, 610, 0, 0}, {43, 3, 900, 0, 0},
    {43, 4, 1190, 0, 1}, {43, 6, 700, 950, 1}, {43, 7, 650, 980, 0}, {43, 12, 680, 970, 0},
    {43, 10, 350, 980, 0}, {43, 11, 450, 990, 0}, {43, 8, 80, 980, 1}, {43, 7, 1000, 980, 1},
    {43, 9, 220, 940, 0},
    {44, 3, 200, 0, 0}, {44, 5, 600, 0, 0}, {44, 3, 1000, 0, 1}, {44, 6, 520, 950, 0},
    {44, 8, 700, 980, 0}, {44, 10, 150, 980, 0}, {44, 12, 880, 970, 1}, {44, 11, 950, 990, 0},
    {44, 7, 180, 980, 1}, {44, 9, 720, 940, 0},
    {45, 2, 300, 0, 0}, {45, 2, 600, 0, 0}, {45, 2, 900, 0, 1}, {45, 10, 250, 980, 0},
    {45, 11, 750, 990, 0}, {45, 12, 880, 970, 1}, {45, 9, 520, 980, 1},
    {46, 3, 150, 100, 0}, {46, 3, 500, 0, 1}, {46, 4, 850, 0, 1},
    {47, 4, 400, 0, 1}, {47, 4, 800, 0, 0}, {47, 6, 50, 980, 0}, {47, 7, 250, 990, 1},
    {47, 12, 350, 980, 0}, {47, 9, 480, 970, 0}, {47, 10, 750, 990, 1}, {47, 11, 830, 1000, 0},
    {48, 3, 0, 150, 0}, {48, 4, 210, 0, 0}, {48, 5, 420, -150, 0}, {48, 4, 640, 0, 1},
    {48, 3, 850, 0, 0},
    {49, 4, 20, 0, 0}, {49, 3, 280, 0, 0}, {49, 5, 500, 0, 0}, {49, 4, 720, 0, 1},
    {49, 4, 940, 0, 0}, {49, 6, 450, 950, 1}, {49, 7, 200, 990, 1}, {49, 8, 400, 990, 1},
    {49, 12, 300, 980, 0}, {49, 9, 580, 970, 0}, {49, 10, 750, 990, 1}, {49, 11, 830, 1000, 0},
    {49, 9, 50, 980, 0}, {49, 10, 100, 990, 0}, {49, 11, 930, 1000, 0},
    {50, 2, 100, 0, 0}, {50, 2, 900, 0, 1}, {50, 12, 350, 1080, 0}, {50, 9, 580, 990, 0},
    {50, 10, 750, 990, 0}, {50, 11, 830, 1000, 0}, {50, 9, 50, 980, 1}, {50, 10, 160, 990, 0},
    {50, 11, 930, 1000, 0}, {50, 12, 210, 1000, 1}, {50, 10, 290, 990, 0},
};

void DrawWheel(const BackgroundDecor& d, int handle) {
  // Wheels move by half the camera offset; y adds CameraY because the camera's y runs opposite to
  // the screen's.
  const int cx = d.x - G.play.CameraX / 2;
  const int cy = d.y + G.play.CameraY / 2;
  // Degrees to radians, so 90 gives about 1.5708.
  const float radians = static_cast<float>(d.angle) * 3.141592f / 180.0f;
  DrawImageRotated(cx, cy, 1.0, radians, handle, true, false);
}

void DrawStrip(const BackgroundDecor& d) {
  const PlayState& play = G.play;
  // Outside main-game play the strip is drawn 20 pixels higher.
  const bool raised =
      play.PlayingUserStage || play.PlayingContestStage || G.app.Scene == Scene::SinglePlay;
  DrawSheetRect(d.x - play.CameraX, d.y + play.CameraY - (raised ? 20 : 0), gsx02::kTallTree,
                Pic("gsx/02.png"));
}

void DrawRuin(const BackgroundDecor& d) {
  // Kinds 2..12 take kRuins[0..10]; the 177 raise and a third of the camera's x place ruins on the
  // farthest layer.
  const Piece& r = kRuins[d.kind - 2];
  DrawImageRect(d.x - G.play.CameraX / 3, d.y + G.play.CameraY / 2 - 177, r.x, r.y, r.w, r.h,
                Pic("csx/a/03.png"), true, d.flip == 1);
}

// Wheels stand still while the game is paused or the enemies are frozen.
void TurnWheel(BackgroundDecor& d) {
  if (d.kind == kWheel) {
    // A slow wheel flips toggle on each call and turns only when it returns to 0, that is on every
    // second call.
    d.toggle = d.toggle == 0 ? 1 : 0;
    if (d.toggle != 0) return;
  }
  if (d.flip == 1) {
    // The angle rises with a wrap from 359 to 0, otherwise it falls with a wrap from 0 to 359.
    d.angle = static_cast<int16_t>(d.angle >= 359 ? 0 : d.angle + 1);
  } else {
    d.angle = static_cast<int16_t>(d.angle <= 0 ? 359 : d.angle - 1);
  }
}

}  // namespace

// When every entry is active the request is dropped without notice.
void AddBackgroundDecor(int kind, int x, int y, int flip) {
  for (BackgroundDecor& d : G.play.decor) {
    if (d.active != 0) continue;
    d = BackgroundDecor{};
    d.kind = kind;
    d.x = x;
    d.y = y;
    d.flip = static_cast<uint8_t>(flip);
    d.active = 1;
    d.angle = 1;
    return;
  }
}

void SetUpStageDecor() {
  const int stage = G.stage.StageNumber;
  // Only stages 1..10 have a backdrop place; other stages keep the previous BackdropX and
  // BackdropY.
  if (stage >= 1 && stage <= 10) {
    G.play.BackdropX = kBackdropPlaces[stage - 1].x;
    G.play.BackdropY = kBackdropPlaces[stage - 1].y;
  }
  // Entries are added in table order, so when free entries run out a stage loses its last
  // placements.
  for (const Placement& p : kPlacements) {
    if (p.stage == stage) AddBackgroundDecor(p.kind, p.x, p.y, p.flip);
  }
}

void DrawBackgroundDecor() {
  // Computed once so every wheel turns or stands still together in a frame.
  const bool turning = !G.play.Paused && G.play.PlayerState.freezeTimer == 0;
  for (BackgroundDecor& d : G.play.decor) {
    // Kinds outside 0..13 are skipped, which also keeps DrawRuin's kRuins index within 0..10.
    if (d.active == 0 || d.kind < 0 || d.kind > kFastWheel) continue;
    if (d.kind == kWheel || d.kind == kFastWheel) {
      DrawWheel(d, d.kind == kWheel ? Pic("csx/a/01.png") : Pic("csx/a/04.png"));
      if (turning) TurnWheel(d);
    } else if (d.kind == kStrip) {
      DrawStrip(d);
    } else {
      DrawRuin(d);
    }
  }
}
