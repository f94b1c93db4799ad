/*
 * Turns pad bits into action flags through the button map, and keeps the menu latch and
 * hold-repeat counters, all in G.input. ReadInput merges the pad with scripted keys and hands them
 * to MapPadToActions. ActionHeld then reads the flags. LatchedPress and the repeat functions carry
 * state from frame to frame, so they count on one call per frame.
 */
#include "app/input.h"

#include "app/game_state.h"
#include "app/input_script.h"
#include "platform/platform.h"

void SetDefaultButtonMap() {
  for (int i = 0; i < kPadButtons; ++i) G.input.ButtonMap[i] = i + 1;
}

void MapPadToActions(int padBits) {
  InputState& in = G.input;
  in.PadBits = padBits;
  // Cleared first, so a released button's action is gone this frame.
  for (auto& flag : in.ActionFlags) flag = 0;
  for (int k = 1; k <= kPadButtons; ++k) {
    int action = in.ButtonMap[k - 1];
    // Map entries outside 1..kActions are skipped, so such a button triggers nothing.
    if ((padBits & PadButtonBit(k)) && action >= 1 && action <= kActions) in.ActionFlags[action - 1] = 1;
  }
}

void ReadInput(uint32_t scriptedKeys) { MapPadToActions(ReadPad() | PadBitsOfScriptKeys(scriptedKeys)); }

bool ActionHeld(int action) {
  return action >= 1 && action <= kActions && G.input.ActionFlags[action - 1] != 0;
}

int LatchedPress(const bool* held, int count) {
  int first = -1;
  for (int i = 0; i < count && first < 0; ++i)
    if (held[i]) first = i;
  if (first < 0) {
    G.input.KeyLatch = 0;
    return -1;
  }
  // Still latched from an earlier press: nothing acts until a frame with none held.
  if (G.input.KeyLatch) return -1;
  G.input.KeyLatch = 1;
  return first;
}

bool HeldRepeatActs(bool everyOtherFrame) {
  InputState& in = G.input;
  bool acts = false;
  // Example with everyOtherFrame: call 1 acts and sets the skip. The count then climbs to 20 and
  // stays there. Call 21 only clears the skip, call 22 acts, and after that every other call acts.
  if (in.RepeatCount == 0 || in.RepeatCount == kRepeatDelay) {
    if (in.RepeatSkip) {
      in.RepeatSkip = 0;
    } else {
      acts = true;
      if (everyOtherFrame) in.RepeatSkip = 1;
    }
  }
  if (in.RepeatCount < kRepeatDelay) in.RepeatCount += 1;
  return acts;
}

void ResetRepeat() {
  G.input.RepeatCount = 0;
  G.input.RepeatSkip = 0;
}

int RepeatedDirection(int padBits, int watched) {
  constexpr int kOrder[] = {kPadUp, kPadDown, kPadLeft, kPadRight};
  for (int bit : kOrder) {
    // Only the first direction in kOrder that is both watched and held counts; on its skipped
    // frames this returns 0 without resetting the repeat.
    if (padBits & watched & bit) return HeldRepeatActs(true) ? bit : 0;
  }
  ResetRepeat();
  return 0;
}
