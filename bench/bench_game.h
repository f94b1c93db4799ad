// Set-up shared by the benchmarks: a headless game started with the built
// archives (or with no pictures at all, for logic-only figures), and stages
// made for the measurement.
#pragma once

#include <string>
#include <vector>

enum class BenchAssets { Built, None };

// Starts the game afresh with the given assets; player files in a temporary
// folder. Aborts when the game cannot start.
void StartBenchGame(BenchAssets assets);
// Starts single play of `record` (a stage record of 4880 bytes) with
// `character` and runs its set-up frame.
void PlayBenchStage(const std::vector<uint8_t>& record, int character);
// One of our stage files (text or binary) as a record.
std::vector<uint8_t> OurStage(const std::string& relativePath);
