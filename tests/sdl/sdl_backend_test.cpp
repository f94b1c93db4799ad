// The SDL backend itself, on SDL's dummy video and audio drivers so that it
// runs without a display: taps shorter than a frame, from the keyboard and
// from a controller, and a frame drawn and shown through the window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/platform.h"

namespace {

class SdlBackend : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The dummy window never has the focus, without which SDL ignores pads.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    SetWindowed(true);
    ASSERT_EQ(PlatformInit(), 0);
    ProcessMessages();
    ReadPad();  // forgets anything from the start
  }
  void TearDown() override { PlatformEnd(); }

  static void Push(Uint32 type, SDL_Scancode key) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = key;
    SDL_PushEvent(&e);
  }
};

TEST_F(SdlBackend, AKeyTappedBetweenTwoFramesCountsForTheNextFrameOnly) {
  Push(SDL_KEYDOWN, SDL_SCANCODE_Z);
  Push(SDL_KEYUP, SDL_SCANCODE_Z);
  Push(SDL_KEYDOWN, SDL_SCANCODE_KP_4);
  Push(SDL_KEYUP, SDL_SCANCODE_KP_4);
  Push(SDL_KEYDOWN, SDL_SCANCODE_F1);  // not a key of the game
  Push(SDL_KEYUP, SDL_SCANCODE_F1);
  ASSERT_EQ(ProcessMessages(), 0);
  EXPECT_EQ(ReadPad(), PadButtonBit(1) | kPadLeft);
  EXPECT_EQ(ReadPad(), 0);
}

TEST_F(SdlBackend, AControllerButtonTappedBetweenTwoFramesCounts) {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0) GTEST_SKIP() << "no virtual controller: " << SDL_GetError();
  ASSERT_EQ(ProcessMessages(), 0);  // the backend opens the new pad
  SDL_Joystick* joystick = SDL_JoystickOpen(index);
  ASSERT_NE(joystick, nullptr);
  ReadPad();
  // Held, it reads as held.
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickUpdate();
  ASSERT_EQ(ProcessMessages(), 0);
  EXPECT_EQ(ReadPad(), PadButtonBit(1));
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
  SDL_JoystickUpdate();
  ASSERT_EQ(ProcessMessages(), 0);
  EXPECT_EQ(ReadPad(), 0);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, 1);
  SDL_JoystickUpdate();
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, 0);
  SDL_JoystickUpdate();
  ASSERT_EQ(ProcessMessages(), 0);
  EXPECT_EQ(ReadPad(), PadButtonBit(2));
  EXPECT_EQ(ReadPad(), 0);
  SDL_JoystickClose(joystick);
  SDL_JoystickDetachVirtual(index);
  ProcessMessages();
}

TEST_F(SdlBackend, DrawsAndShowsFrames) {
  for (int i = 0; i < 3; ++i) {
    ClearScreen();
    SetBlendMode(kBlendAdd, 128);
    DrawBox(10, 10, 200, 100, MakeColor(255, 0, 0), true);
    SetBlendMode(kBlendNone, 255);
    DrawText(20, 20, MakeColor(255, 255, 255), "%d", i);
    PresentFrame();
    EXPECT_EQ(ProcessMessages(), 0);
  }
}

}  // namespace
