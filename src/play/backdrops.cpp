/*
 * Draws the backdrop images for the current stage's world, offset by fractions of the camera
 * position so the far layers move slower than the stage. Stage numbers of 0 or below are drawn as
 * world 6, which falls to the default branch. World 4 also draws the moon between its two layers.
 */
#include "play/backdrops.h"

#include "app/app_state.h"
#include "app/game_state.h"
#include "assets/assets.h"
#include "platform/platform.h"
#include "stage/stage_format.h"

namespace {

constexpr bool kOpaque = false;
constexpr bool kTransparent = true;

struct MoonPlace {
  int x;
  int y;
};
// Where the moon hangs on stages 31..40.
constexpr MoonPlace kMoonPlaces[10] = {
    {400, 30}, {200, 80}, {100, 50}, {450, 50}, {0, 0},
    {500, 30}, {-90, -100}, {700, 0}, {600, 20}, {750, 10},
};

void DrawMoon(int cx, int cy) {
  if (G.play.CurrentCharacter == kDunva) SetDrawBright(255, 64, 64);  // dunva's red moon
  const int stage = G.stage.StageNumber;
  if (G.stage.StageDarkness == 0 && stage >= 31 && stage <= 40) {
    // Stage 31 takes kMoonPlaces[0]; the moon moves by a sixth of the camera offset.
    const MoonPlace m = kMoonPlaces[stage - 31];
    DrawImage(m.x - cx / 6, cy / 6 + m.y, G.assets.BackdropMoon, kTransparent);
  }
  // Brightness is reset afterwards so the red tint never carries into later draws.
  SetDrawBright(255, 255, 255);
}

}  // namespace

void DrawBackdrops() {
  const int cx = G.play.CameraX;
  const int cy = G.play.CameraY;
  const AssetState& a = G.assets;
  const int world = G.stage.StageNumber <= 0 ? 6 : WorldOfStage(G.stage.StageNumber);
  switch (world) {
    case 1:
      // Main-game play of world 1 uses the fixed backdrop position SetUpStageDecor sets for each
      // stage rather than scrolling it.
      if (G.app.Scene == Scene::Play && !G.play.PlayingUserStage && !G.play.PlayingContestStage) {
        DrawImage(G.play.BackdropX, G.play.BackdropY, a.BackdropB, kOpaque);
      } else if (G.stage.StageType == 1 || G.stage.StageType == 2) {
        DrawImage(-cx / 3, G.play.BackdropY, a.BackdropB, kTransparent);
      } else {
        DrawImage(-cx / 3, cy / 2 - 100, a.BackdropB, kOpaque);
      }
      break;
    case 2:
      DrawImage(-cx / 3, cy / 2, a.BackdropA, kTransparent);
      break;
    case 3:
      DrawImage(0, 0, a.BackdropB, kOpaque);
      DrawImage(-cx / 3, cy / 3, a.BackdropA, kTransparent);
      break;
    case 4:
      DrawImage(0, 0, a.BackdropB, kOpaque);
      DrawMoon(cx, cy);
      DrawImage(-cx / 3, cy / 2, a.BackdropA, kTransparent);
      break;
    case 5:
      DrawImage(0, 0, a.BackdropA, kTransparent);
      DrawImage(-cx / 3, cy / 2 + 820, a.BackdropB, kTransparent);
      break;
    default:
      DrawImage(-cx / 3, cy / 3, a.BackdropA, kTransparent);
      break;
  }
}
