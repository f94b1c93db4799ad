// The SDL backend's pad with SDL's virtual joysticks: a pad plugged in while
// the game runs is read at once, the controller mapping database beside the
// game's data and SDL_GAMECONTROLLERCONFIG decide how it reads, and the mouse
// pointer hides in full screen.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/asset_files.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "scoped_env.h"

namespace {

namespace fs = std::filesystem;

constexpr int kButtons = 8;

// A pad for the tests: 2 axes, 8 buttons, 1 hat, no mapping of its own.
int AttachPad(const char* name) {
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
  desc.naxes = 2;
  desc.nbuttons = kButtons;
  desc.nhats = 1;
  desc.vendor_id = 0x1234;
  desc.product_id = 0x5678;
  desc.name = name;
  return SDL_JoystickAttachVirtualEx(&desc);
}

// The pad's GUID as mapping lines name it.
std::string PadGuid() {
  EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
  int index = AttachPad("Test Pad");
  char text[64] = {};
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), text, sizeof text);
  SDL_JoystickDetachVirtual(index);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  return text;
}

// A mapping whose "a" (pad button 1) is the pad's raw button `a`.
std::string Mapping(const std::string& guid, int a) {
  return guid + ",Test Pad,a:b" + std::to_string(a) +
         ",b:b0,x:b1,y:b2,leftshoulder:b4,back:b6,start:b7,"
         "dpup:h0.1,dpdown:h0.4,dpleft:h0.8,dpright:h0.2,leftx:a0,lefty:a1,platform:Linux,";
}

class SdlPad : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("tovanic-pad-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    SetAssetFolder(folder_.c_str());
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    guid_ = PadGuid();
  }
  void TearDown() override {
    if (pad_) SDL_JoystickClose(pad_);
    SdlInputStop();
    SDL_Quit();
    SetAssetFolder(nullptr);
    fs::remove_all(folder_);
  }
  void WriteDatabase(const std::string& lines) {
    std::ofstream(folder_ / "gamecontrollerdb.txt") << "# test mappings\n" << lines << "\n";
  }
  // The game's message pump, as ProcessMessages runs it each frame.
  void Pump() { ASSERT_EQ(ProcessMessages(), 0); }
  // Plugs the pad in while the game runs and holds raw button `button`.
  void PlugInAndHold(int button) {
    int index = AttachPad("Test Pad");
    ASSERT_GE(index, 0) << SDL_GetError();
    Pump();
    pad_ = SDL_JoystickOpen(index);
    ASSERT_NE(pad_, nullptr);
    SDL_JoystickSetVirtualButton(pad_, button, SDL_PRESSED);
    SDL_JoystickUpdate();
  }

  fs::path folder_;
  std::string guid_;
  SDL_Joystick* pad_ = nullptr;
};

TEST_F(SdlPad, APadPluggedInWhilePlayingIsReadAtOnce) {
  SdlInputStart();
  EXPECT_EQ(ReadPad(), 0);
  PlugInAndHold(3);  // no mapping: raw button 3 is pad button 4
  EXPECT_EQ(ReadPad(), PadButtonBit(4));
  SDL_JoystickSetVirtualHat(pad_, 0, SDL_HAT_LEFT);
  SDL_JoystickUpdate();
  EXPECT_EQ(ReadPad(), PadButtonBit(4) | kPadLeft);

  const SDL_JoystickID id = SDL_JoystickInstanceID(pad_);
  SDL_JoystickClose(pad_);
  pad_ = nullptr;
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  Pump();
  EXPECT_EQ(ReadPad(), 0);  // unplugged: nothing held
}

TEST_F(SdlPad, ControllerMappingsBesideTheDataAndFromTheEnvironment) {
  struct Case {
    const char* what;
    int fileA;  // the raw button the database maps to "a"; -1 no database
    int envA;   // the same for SDL_GAMECONTROLLERCONFIG; -1 unset
    int pressed;
    int expected;
  } cases[] = {
      {"no mapping: a raw joystick", -1, -1, 5, PadButtonBit(6)},
      {"the database beside the data", 5, -1, 5, PadButtonBit(1)},
      {"the environment", -1, 3, 3, PadButtonBit(1)},
      {"the environment over the database", 5, 3, 3, PadButtonBit(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(folder_ / "gamecontrollerdb.txt");
    if (c.fileA >= 0) WriteDatabase(Mapping(guid_, c.fileA));
    const std::string env = c.envA >= 0 ? Mapping(guid_, c.envA) : "";
    ScopedEnv config("SDL_GAMECONTROLLERCONFIG", c.envA >= 0 ? env.c_str() : nullptr);
    SdlInputStart();
    PlugInAndHold(c.pressed);
    EXPECT_EQ(ReadPad(), c.expected);
    SDL_JoystickClose(pad_);
    pad_ = nullptr;
    SdlInputStop();  // the next start reads the mappings afresh
  }
}

TEST(SdlWindow, MousePointerHidesInFullScreenOnly) {
  for (bool windowed : {false, true}) {
    SetWindowed(windowed);
    ASSERT_EQ(PlatformInit(), 0) << SDL_GetError();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), windowed ? SDL_ENABLE : SDL_DISABLE) << windowed;
    PlatformEnd();
  }
}

}  // namespace
