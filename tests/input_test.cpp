/*
 * Checks how input becomes game input. Pad bits turn into the eight action flags through
 * G.input.ButtonMap, and keyboard key bits turn into pad bits. The tests also cover the text input
 * scripts that the simulator reads and writes frame by frame, and the menu key latch, which lets
 * one held press count only once. Each test starts from a fresh GameState, because the map, the
 * flags and the latch live in the global G.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/input.h"
#include "app/input_script.h"
#include "platform/key_map.h"
#include "platform/platform.h"

namespace {

TEST(ButtonMap, ButtonsBecomeActionsThroughTheMap) {
  struct Case {
    const char* name;
    int map[8];
    int pad;
    uint8_t want[8];
  };
  // From the keyboard test, button 1's bit is 0x10, four bits above the directions.
  const int b1 = PadButtonBit(1), b2 = PadButtonBit(2), b3 = PadButtonBit(3), b5 = PadButtonBit(5);
  // Map entry i names the button that drives action i + 1. An entry of 0, or outside 1 to 8,
  // drives nothing. Two actions on one button both fire.
  const Case cases[] = {
      {"default map", {1, 2, 3, 4, 5, 6, 7, 8}, b1 | b3, {1, 0, 1, 0, 0, 0, 0, 0}},
      {"action 1 moved to button 3", {3, 2, 1, 4, 5, 6, 7, 8}, b1, {0, 0, 1, 0, 0, 0, 0, 0}},
      {"action 1 moved to button 3, pressed", {3, 2, 1, 4, 5, 6, 7, 8}, b3, {1, 0, 0, 0, 0, 0, 0, 0}},
      {"zero byte: no action", {0, 2, 3, 4, 5, 6, 7, 8}, b1, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"out of range: no action", {9, 2, 3, 4, 5, 6, 7, 200}, b1, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"two buttons, one action", {2, 2, 3, 4, 5, 6, 7, 8}, b1 | b2, {0, 1, 0, 0, 0, 0, 0, 0}},
      {"directions are no actions", {1, 2, 3, 4, 5, 6, 7, 8}, kPadUp | kPadLeft | b5, {0, 0, 0, 0, 1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resetting G keeps flags and map entries from the previous case out of this one.
    G = GameState{};
    for (int i = 0; i < 8; ++i) G.input.ButtonMap[i] = c.map[i];
    MapPadToActions(c.pad);
    EXPECT_EQ(G.input.PadBits, c.pad);
    for (int a = 0; a < 8; ++a) EXPECT_EQ(G.input.ActionFlags[a], c.want[a]) << "action " << a + 1;
  }
}

// Each key bit maps to one pad bit, in the order listed: directions first, then Z to W as buttons
// 1 to 8.
TEST(ButtonMap, KeyboardKeysArePadButtons) {
  // Bits: up, down, left, right, Z, X, C, A, S, D, Q, W.
  EXPECT_EQ(PadBitsOfKeys(1u << 0), kPadUp);
  EXPECT_EQ(PadBitsOfKeys(1u << 1), kPadDown);
  EXPECT_EQ(PadBitsOfKeys(1u << 2), kPadLeft);
  EXPECT_EQ(PadBitsOfKeys(1u << 3), kPadRight);
  EXPECT_EQ(PadBitsOfKeys(1u << 4), 0x10);   // Z: button 1
  EXPECT_EQ(PadBitsOfKeys(1u << 11), 0x800);  // W: button 8
}

}  // namespace

namespace {

// Each line is a frame count followed by keys joined with +, or - for none. Comments after # and
// blank lines are skipped. KeysAtFrame counts from 1, so spans of 2, 1 and 3 frames cover frames
// 1-2, 3 and 4-6, and frame 7 has no keys.
TEST(InputScript, SpansCommentsAndJoinedKeys) {
  std::vector<InputSpan> spans;
  std::string error;
  ASSERT_TRUE(ParseInputScript("# comment\n\n2 right+z   # held\n1 -\n3 esc\n", spans, error));
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(spans[0].frames, 2);
  EXPECT_EQ(spans[0].keys, kScriptRight | kScriptZ);
  EXPECT_EQ(spans[1].keys, 0u);
  EXPECT_EQ(spans[2].keys, kScriptEsc);
  EXPECT_EQ(KeysAtFrame(spans, 2), kScriptRight | kScriptZ);
  EXPECT_EQ(KeysAtFrame(spans, 3), 0u);
  EXPECT_EQ(KeysAtFrame(spans, 6), kScriptEsc);
  EXPECT_EQ(KeysAtFrame(spans, 7), 0u);  // after the end: released
  // Formatting joins equal consecutive frames into one span, so the three frames become two lines.
  EXPECT_EQ(FormatInputScript({kScriptRight | kScriptZ, kScriptRight | kScriptZ, 0}), "2 right+z\n1 -\n");
}

TEST(InputScript, BadLinesAreRefusedByNumber) {
  for (const char* bad : {"5", "x right", "-1 z", "5 right extra", "5 jump", "5 right+", "2.5 z"}) {
    std::vector<InputSpan> spans;
    std::string error;
    EXPECT_FALSE(ParseInputScript(std::string("1 z\n") + bad + "\n", spans, error)) << bad;
    EXPECT_NE(error.find("line 2"), std::string::npos) << bad;
  }
}

// The latch is shared state in G.input. A press returns the index of the first held input, then
// sets the latch, and nothing more counts until every input is released.
TEST(KeyLatch, OneInputPerPressInTheMenusOrder) {
  G = GameState{};
  const bool none[3] = {false, false, false};
  const bool downAndDecide[3] = {false, true, true};
  const bool decide[3] = {false, false, true};
  // With inputs 1 and 2 held together, the lower index, 1, is returned.
  EXPECT_EQ(LatchedPress(downAndDecide, 3), 1);  // the first held in order counts
  EXPECT_EQ(LatchedPress(downAndDecide, 3), -1);  // still held: nothing
  EXPECT_EQ(LatchedPress(decide, 3), -1);  // another input while the latch is set: nothing
  EXPECT_EQ(LatchedPress(none, 3), -1);
  EXPECT_EQ(G.input.KeyLatch, 0);
  EXPECT_EQ(LatchedPress(decide, 3), 2);
  // A scene left by a press keeps the latch, so the next menu ignores the held press.
  EXPECT_EQ(G.input.KeyLatch, 1);
  EXPECT_EQ(LatchedPress(decide, 3), -1);
}

}  // namespace
