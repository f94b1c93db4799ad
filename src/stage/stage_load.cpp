#include "stage/stage_load.h"

#include <cstdio>
#include <cstring>

#include "app/game_state.h"
#include "assets/assets.h"
#include "platform/platform.h"
#include "stage/stage_format.h"
#include "stage/stage_hooks.h"
#include "stage/stage_objects.h"

namespace {

// How a walk treats start cells.
enum class StartRule {
  PositionOnly,     // main stages: the character chosen before the run stays
  ChooseCharacter,  // the EditBuffer and contest files: the start cell picks the character
};

// Reads an archive stage file into the LoadBuffer. The buffer is cleared
// first, so a missing or short file leaves empty cells and a zero trailer
// rather than the bytes of the stage read before it; a file longer than the
// buffer is read only as far as the buffer goes.
void ReadArchiveStage(const char* path) {
  StageState& s = G.stage;
  std::memset(s.LoadBuffer, 0, sizeof s.LoadBuffer);
  const long size = AssetSize(path);
  if (size <= 0) return;
  const int handle = AssetOpen(path);
  if (handle < 0) return;
  AssetRead(s.LoadBuffer, size < kLoadBufferSize ? size : kLoadBufferSize, handle);
  AssetClose(handle);
}

// Set by a walk when a start cell has chosen the character; the sheet is then
// loaded once, after the walk, for the character chosen last. Loading it at
// every start cell would decode the same sheet up to 4800 times in a stage
// made all of start cells, for the same end state.
struct StartChoice {
  bool chosen = false;
};

void PlaceStart(int code, int column, int row, StartRule rule, StartChoice& choice) {
  G.play.PlayerState.x = column * kCellSize;
  G.play.PlayerState.y = row * kCellSize;
  if (rule != StartRule::ChooseCharacter) return;
  // Start codes 174..180 name no character: the current one keeps playing,
  // with its sheet loaded afresh like any other start cell's.
  const int character = StartCharacter(code);
  if (character >= 0) G.play.CurrentCharacter = character;
  choice.chosen = true;
}

void LoadChosenSheet(const StartChoice& choice) {
  if (choice.chosen) LoadPlayerSheet(G.play.CurrentCharacter);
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
      CreateEnemy(code - 100, column, row);
      break;
    case CellKind::MovingObject:
      CreateMovingObject(code, px, py);
      break;
  }
}

// Row by row, left to right: main stages and contest files. forcedStart, when
// it is a start code, replaces every start cell's code.
void WalkFileOrder(const uint8_t* grid, StartRule rule, int forcedStart) {
  StartChoice choice;
  for (int i = 0; i < kGridCells; ++i) {
    int code = grid[i];
    const int column = i % kGridColumns;
    const int row = i / kGridColumns;
    if (IsStartCode(code)) {
      if (IsStartCode(forcedStart)) code = forcedStart;
      PlaceStart(code, column, row, rule, choice);
    } else {
      PlaceCell(code, column, row);
    }
  }
  LoadChosenSheet(choice);
}

// Column by column, top to bottom, start cells first: the EditBuffer.
void WalkEditBuffer(const uint8_t* grid) {
  StartChoice choice;
  for (int column = 0; column < kGridColumns; ++column) {
    for (int row = 0; row < kGridRows; ++row) {
      const int code = grid[row * kGridColumns + column];
      if (IsStartCode(code)) PlaceStart(code, column, row, StartRule::ChooseCharacter, choice);
    }
  }
  LoadChosenSheet(choice);
  for (int column = 0; column < kGridColumns; ++column) {
    for (int row = 0; row < kGridRows; ++row) {
      const int code = grid[row * kGridColumns + column];
      if (!IsStartCode(code)) PlaceCell(code, column, row);
    }
  }
}

// The trailer's values, brought into the ranges play works with: a stage type
// outside 1..4 plays as a single screen, a time limit is at most 999 seconds
// (digits above 9 could otherwise make it up to 28305), and a world set
// outside 1..6 becomes 0, which every caller treats as "no world set".
void ReadTrailer(const uint8_t* record) {
  StageState& s = G.stage;
  const int type = record[kOffsetStageType];
  s.StageType = static_cast<int16_t>(type >= 1 && type <= 4 ? type : 1);
  const int time = TimeFromDigits(record[kOffsetTimeHundreds], record[kOffsetTimeTens],
                                  record[kOffsetTimeUnits]);
  s.TimeLimit = static_cast<int16_t>(time < 999 ? time : 999);
  G.play.sceneTimer = s.TimeLimit;
  s.StageDarkness = record[kOffsetDarkness];
  const int worldSet = record[kOffsetWorldSet];
  s.WorldSet = static_cast<int16_t>(WorldFirstStage(worldSet) != 0 ? worldSet : 0);
}

}  // namespace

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
    WalkEditBuffer(record);
    ReadTrailer(record);
    return;
  }
  char path[24];
  std::snprintf(path, sizeof path, "bin/bin%02d", G.stage.StageNumber);
  ReadArchiveStage(path);
  WalkFileOrder(G.stage.LoadBuffer, StartRule::PositionOnly, 0);
  ReadTrailer(G.stage.LoadBuffer);
}

void LoadContestFile(const char* path, int forcedStart) {
  ReadArchiveStage(path);
  ResetStage();
  WalkFileOrder(G.stage.LoadBuffer, StartRule::ChooseCharacter, forcedStart);
  ReadTrailer(G.stage.LoadBuffer);
}
