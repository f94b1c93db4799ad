// Stage files played by the headless tools (the stage pictures, the solver
// and its replay check) the way the game itself plays them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A stage file prepared for the tools. A main stage (number 1..50) is played
// as the main game plays it: the card, the adviser where she speaks, then
// Scene::Play with the character chosen beforehand. The game reads main
// stages as assets, so the tool gives the game an asset folder of its own
// that holds the stage as "bin/binNN" beside links to the real archives.
// A contest stage (contest/NN.txt, NN a number of the contest table) is
// played as the contest list plays it: from "gsx/NN.stg", loaded the table's
// way, with the table's forced character. Any other stage is played in single
// play like a user slot.
struct ToolStage {
  std::vector<uint8_t> bytes;
  int mainNumber = 0;   // 1..50, or 0 for single play
  int contestIndex = -1;  // a contest stage (contest/NN.txt) played as the contest list plays it
  std::string assets;   // the folder to configure the game with
  std::string data;     // a fresh folder for setting.dat and data.dat
  std::string root;     // the temporary folder holding both
  ToolStage() = default;
  ToolStage(const ToolStage&) = delete;
  ToolStage& operator=(const ToolStage&) = delete;
  ~ToolStage();         // removes the temporary folder
};

// Makes the folders. realAssets "" gives an asset folder with no archives
// (logic only: no pictures, no sounds).
bool PrepareToolStage(const std::string& realAssets, ToolStage& out, std::string& error);
// Reads the stage at `path` into a prepared ToolStage (mainNumber < 0: main
// or not by its name, 0: single play, 1..50: as that main stage), ready for
// StartToolStage. Can be called again for another stage.
bool SetToolStageFile(ToolStage& stage, const std::string& path, int mainNumber, std::string& error);
// After GameStartup: starts the stage for `character` (main stages: 0..4, -1
// playing as the heroine) and runs the frames before play (the card, the
// adviser's words, which the decide key passes) up to the first frame of
// play. `prefix` receives the keys held in each of those frames, as
// tovanic-sim would need them (tovanic-sim --main-stage N / --stage FILE).
void StartToolStage(const ToolStage& stage, int character, std::vector<uint32_t>& prefix);
// Only the start, before any frame, as tovanic-sim does before the first
// line of its input script.
void BeginToolStage(const ToolStage& stage, int character);
// FNV-1a 64 of the stage record, as replays name the stage they clear.
uint64_t StageHash(const std::vector<uint8_t>& bytes);
