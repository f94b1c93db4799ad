/*
 * Builds the headless game for flow tests. It adds the version marker, a 6-frame sound for each
 * non-null sound path and a kShortMusicFrames sound for each music path, then runs the test's
 * Prepare hook before Start. It also has helpers to build data.dat bytes and to run frames until
 * the scene changes.
 */
#include "flow_fixture.h"

#include "app/game_state.h"
#include "app/scene_table.h"
#include "assets/catalogue.h"

void FlowTest::SetUp() {
  game_ = std::make_unique<HeadlessGame>();
  game_->AddVersionMarker();
  for (const char* path : kSoundPaths) {
    if (path) game_->AddSound(path, 6);
  }
  for (const char* path : kMusicPaths) game_->AddSound(path, kShortMusicFrames);
  // Prepare runs after the default files are written and before Start, so a test's files can
  // overwrite them and are present at start-up.
  Prepare(*game_);
  ASSERT_EQ(game_->Start(), 0);
}

// Example: Progress(3, 5, 2) sets bytes 3 to 5 to 2, byte 69 to 1 and byte 71 to 0. Byte 71 is
// written after the loop, so a range reaching 71 loses its value there.
std::vector<uint8_t> FlowTest::Progress(int first, int last, int state, int choiceFlag) {
  std::vector<uint8_t> bytes(150, 0);
  bytes[69] = 1;
  for (int n = first; n <= last; ++n) bytes[n] = static_cast<uint8_t>(state);
  bytes[71] = static_cast<uint8_t>(choiceFlag);
  return bytes;
}

int FlowTest::RunWhileScene(int scene, int limit, uint32_t keys) {
  for (int n = 1; n <= limit; ++n) {
    game_->Frame(keys);
    // The frame that changes the scene is counted, so a change on the first frame returns 1.
    if (G.app.Scene != scene) return n;
  }
  return -1;
}

void FlowTest::Enter(int scene) { EnterScene(scene); }
