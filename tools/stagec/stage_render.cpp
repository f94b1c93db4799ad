#include "stage_render.h"

#include <cstdio>
#include <memory>

#include "app/game_state.h"
#include "platform/platform.h"
#include "platform/renderer.h"
#include "play/backdrops.h"
#include "play/decor.h"
#include "play/enemies.h"
#include "play/moving_objects.h"
#include "play/player_draw.h"
#include "play/stage_object_draw.h"
#include "stage/stage_format.h"

namespace {

constexpr int kWorldWidth = 1600;
constexpr int kWorldHeight = 1200;

// The playfield of each stage type (index 1..4), in world pixels.
constexpr int kPlayfieldWidth[5] = {800, 800, 1600, 800, 1600};
constexpr int kPlayfieldHeight[5] = {600, 600, 600, 1200, 1200};

// Copies the back buffer (0xFFRRGGBB) into the world picture at (x, y).
void CopyScreen(art::Canvas& world, int x, int y) {
  const uint32_t* px = BackBufferPixels();
  for (int row = 0; row < kScreenHeight; ++row) {
    art::Rgba* out = world.Row(y + row) + x;
    for (int col = 0; col < kScreenWidth; ++col) {
      const uint32_t c = px[row * kScreenWidth + col];
      out[col] = art::Rgba{uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 255};
    }
  }
}

// One 800 x 600 part of the world through the game's play drawing, with the
// view at (cameraX, cameraY); the player keeps its place in the world.
void DrawView(int cameraX, int cameraY) {
  PlayState& play = G.play;
  play.PlayerState.x += play.CameraX - cameraX;
  play.PlayerState.y += cameraY - play.CameraY;
  play.CameraX = cameraX;
  play.CameraY = cameraY;
  DrawBox(0, 0, kScreenWidth, kScreenHeight, MakeColor(0, 0, 0), true);
  DrawBackdrops();
  DrawBackgroundDecor();
  DrawStageObjects();
  UpdateEnemies();
  DrawPlayer();
  DrawMovingObjects();
}

}  // namespace

art::Canvas RenderStageWorld() {
  // The state is big: keep the copy off the stack.
  auto saved = std::make_unique<GameState>(G);
  art::Canvas world(kWorldWidth, kWorldHeight, art::Hex(0));
  for (int qy = 0; qy < 2; ++qy) {
    for (int qx = 0; qx < 2; ++qx) {
      G = *saved;
      DrawView(qx * kScreenWidth, -qy * kScreenHeight);
      CopyScreen(world, qx * kScreenWidth, qy * kScreenHeight);
    }
  }
  G = *saved;
  const int type = G.stage.StageType >= 1 && G.stage.StageType <= 4 ? G.stage.StageType : 1;
  const int w = kPlayfieldWidth[type], h = kPlayfieldHeight[type];
  for (int y = 0; y < kWorldHeight; ++y) {
    art::Rgba* row = world.Row(y);
    for (int x = 0; x < kWorldWidth; ++x) {
      if (x < w && y < h) continue;
      row[x] = art::Rgba{uint8_t(row[x].r / 4), uint8_t(row[x].g / 4), uint8_t(row[x].b / 4), 255};
    }
  }
  return world;
}

std::string StageSummary() {
  const StageState& s = G.stage;
  int enemies = 0;
  for (const EnemySlot& e : G.play.enemies) enemies += e.state != 0;
  char line[160];
  std::snprintf(line, sizeof line, "type %d  time %d  dark %d  world %d  keys %d  coins %d  enemies %d",
                s.StageType, s.TimeLimit, s.StageDarkness, (s.StageNumber - 1) / 10 + 1, s.KeyTotal,
                s.CoinTotal, enemies);
  return line;
}
