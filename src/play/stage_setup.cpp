#include "play/stage_setup.h"

#include <cstdio>

#include "app/game_state.h"
#include "assets/assets.h"
#include "play/enemies.h"
#include "play/moving_objects.h"
#include "play/play_tables.h"
#include "play/player_control.h"
#include "stage/stage_format.h"
#include "stage/stage_load.h"
#include "stage/stage_objects.h"

namespace {

// How a walk treats start cells.
enum class StartRule {
  PositionOnly,     // main stages: the character chosen before the run stays
  ChooseCharacter,  // the EditBuffer and contest files: the start cell picks the character
};

void PlaceStart(int code, int column, int row, StartRule rule) {
  G.play.PlayerState.x = column * kCellSize;
  G.play.PlayerState.y = row * kCellSize;
  if (rule != StartRule::ChooseCharacter) return;
  // Start codes 174..180 name no character: the current one keeps playing,
  // with its sheet loaded afresh like any other start cell's.
  const int character = StartCharacter(code);
  if (character >= 0) G.play.CurrentCharacter = character;
  LoadPlayerSheet(G.play.CurrentCharacter);
}

// Everything but start cells: objects, keys, enemies and moving objects.
void PlaceCell(int code, int column, int row) {
  const int px = column * kCellSize;
  const int py = row * kCellSize;
  switch (KindOfCell(code)) {
    case CellKind::Empty:
    case CellKind::Start:
      break;
    case CellKind::Object:
      if (code == kCodeKey) ++G.stage.KeyTotal;
      CreateStageObject(code, px, py);
      break;
    case CellKind::Enemy:
      CreateEnemy(code - kEnemyKindBase, column, row);
      break;
    case CellKind::MovingObject:
      CreateMovingObject(code, px, py);
      break;
  }
}

// Builds a grid in `order`; forcedStart, when it is a start code, replaces
// every start cell's code.
void BuildStage(const uint8_t* grid, WalkOrder order, StartRule rule, int forcedStart) {
  WalkStageCells(
      grid, order,
      [&](int code, int column, int row) {
        PlaceStart(IsStartCode(forcedStart) ? forcedStart : code, column, row, rule);
      },
      PlaceCell);
}

void ApplyTrailer(const uint8_t* record) {
  ReadTrailer(G.stage, record);
  G.play.sceneTimer = G.stage.TimeLimit;
}

}  // namespace

void CreateStageObject(int code, int x, int y) {
  const int index = AddStageObject(G.stage, code, x, y);
  // The magic and the broom exist only for the heroine.
  if (index >= 0 && (code == kCodeMagic || code == kCodeBroom) &&
      G.play.CurrentCharacter != kHeroine) {
    G.stage.StageObjects[index].active = 0;
  }
}

void ResetStage() {
  ResetPlayerForStage();
  G.play.CameraX = 0;
  G.play.CameraY = 0;
  G.play.SecondFrames = 0;
  G.play.Paused = false;
  ClearPlayTables();
  StageState& s = G.stage;
  for (StageObject& o : s.StageObjects) o.active = 0;
  s.StageObjectCount = 0;
  s.KeyTotal = 0;
  s.CoinTotal = 0;
}

void LoadMainStage() {
  if (G.app.Scene == Scene::SinglePlay) {
    G.play.PlayerState.x = 0;
    G.play.PlayerState.y = 0;
    G.play.CameraX = 0;
    G.play.CameraY = 0;
    const auto* record = reinterpret_cast<const uint8_t*>(&G.stage.EditBuffer);
    BuildStage(record, WalkOrder::EditBufferOrder, StartRule::ChooseCharacter, 0);
    ApplyTrailer(record);
    return;
  }
  char path[24];
  std::snprintf(path, sizeof path, "bin/bin%02d", G.stage.StageNumber);
  ReadArchiveStage(G.stage, path);
  BuildStage(G.stage.LoadBuffer, WalkOrder::FileOrder, StartRule::PositionOnly, 0);
  ApplyTrailer(G.stage.LoadBuffer);
}

void LoadContestFile(const char* path, int forcedStart) {
  ReadArchiveStage(G.stage, path);
  ResetStage();
  BuildStage(G.stage.LoadBuffer, WalkOrder::FileOrder, StartRule::ChooseCharacter, forcedStart);
  ApplyTrailer(G.stage.LoadBuffer);
}
