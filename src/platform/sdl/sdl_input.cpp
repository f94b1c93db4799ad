// The keyboard and the first game pad as PadBits. A pad SDL knows a mapping
// for is read as a game controller; any other pad as a raw joystick (its
// first eight buttons, its first hat and its first two axes). Pads can be
// plugged in and out while the game runs.
//
// Mappings: SDL's own, then a gamecontrollerdb.txt beside the game's data
// when there is one, then the SDL_GAMECONTROLLERCONFIG environment variable,
// each able to replace the mapping of a pad named before it.
#include <SDL.h>

#include <string>

#include "platform/asset_files.h"
#include "platform/key_map.h"
#include "platform/sdl/pad_map.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// Keyboard keys in PadBitsOfKeys' bit order: up, down, left, right, then
// Z, X, C, A, S, D, Q, W for buttons 1..8. Directions also have a keypad key.
constexpr SDL_Scancode kKeys[12][2] = {
    {SDL_SCANCODE_UP, SDL_SCANCODE_KP_8},     {SDL_SCANCODE_DOWN, SDL_SCANCODE_KP_2},
    {SDL_SCANCODE_LEFT, SDL_SCANCODE_KP_4},   {SDL_SCANCODE_RIGHT, SDL_SCANCODE_KP_6},
    {SDL_SCANCODE_Z, SDL_SCANCODE_UNKNOWN},   {SDL_SCANCODE_X, SDL_SCANCODE_UNKNOWN},
    {SDL_SCANCODE_C, SDL_SCANCODE_UNKNOWN},   {SDL_SCANCODE_A, SDL_SCANCODE_UNKNOWN},
    {SDL_SCANCODE_S, SDL_SCANCODE_UNKNOWN},   {SDL_SCANCODE_D, SDL_SCANCODE_UNKNOWN},
    {SDL_SCANCODE_Q, SDL_SCANCODE_UNKNOWN},   {SDL_SCANCODE_W, SDL_SCANCODE_UNKNOWN},
};

// Controller buttons for pad buttons 1..8: the face buttons first, so
// button 1 (decide, attack) and button 2 (cancel, jump) are A and B.
constexpr SDL_GameControllerButton kControllerButtons[8] = {
    SDL_CONTROLLER_BUTTON_A,          SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,          SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,       SDL_CONTROLLER_BUTTON_START,
};

struct Pad {
  SDL_GameController* controller = nullptr;
  SDL_Joystick* joystick = nullptr;  // only for a pad without a mapping
  SDL_JoystickID id = -1;
};

Pad& P() {
  static Pad pad;
  return pad;
}

void ClosePad() {
  Pad& p = P();
  if (p.controller) SDL_GameControllerClose(p.controller);
  if (p.joystick) SDL_JoystickClose(p.joystick);
  p = Pad{};
}

// Opens the first pad present when none is open.
void OpenFirstPad() {
  Pad& p = P();
  if (p.controller || p.joystick) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i)) {
      p.controller = SDL_GameControllerOpen(i);
      if (p.controller) {
        p.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p.controller));
        return;
      }
    } else if ((p.joystick = SDL_JoystickOpen(i)) != nullptr) {
      p.id = SDL_JoystickInstanceID(p.joystick);
      return;
    }
  }
}

int ControllerBits(SDL_GameController* c) {
  uint32_t held = 0;
  for (int b = 0; b < 8; ++b)
    if (SDL_GameControllerGetButton(c, kControllerButtons[b])) held |= 1u << b;
  int bits = PadBitsOfButtons(held);
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP)) bits |= kPadUp;
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) bits |= kPadDown;
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) bits |= kPadLeft;
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) bits |= kPadRight;
  return bits | PadBitsOfStick(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX),
                               SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
}

int JoystickBits(SDL_Joystick* j) {
  uint32_t held = 0;
  int buttons = SDL_JoystickNumButtons(j);
  for (int b = 0; b < 8 && b < buttons; ++b)
    if (SDL_JoystickGetButton(j, b)) held |= 1u << b;
  int bits = PadBitsOfButtons(held);
  if (SDL_JoystickNumHats(j) > 0) bits |= PadBitsOfHat(SDL_JoystickGetHat(j, 0));
  if (SDL_JoystickNumAxes(j) >= 2)
    bits |= PadBitsOfStick(SDL_JoystickGetAxis(j, 0), SDL_JoystickGetAxis(j, 1));
  return bits;
}

}  // namespace

void SdlInputStart() {
  // Read by SDL as it starts its controllers, before the environment's
  // mappings; SDL_GAMECONTROLLERCONFIG_FILE in the environment overrides it.
  const std::string mappings = std::string(AssetFolder()) + "/gamecontrollerdb.txt";
  SDL_SetHint(SDL_HINT_GAMECONTROLLERCONFIG_FILE, mappings.c_str());
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) OpenFirstPad();
}

void SdlInputStop() {
  ClosePad();
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInputOnEvent(const SDL_Event& event) {
  if (event.type == SDL_JOYDEVICEADDED) {
    OpenFirstPad();
  } else if (event.type == SDL_JOYDEVICEREMOVED && event.jdevice.which == P().id) {
    ClosePad();
    OpenFirstPad();  // another pad still plugged in takes over
  }
}

int ReadPad() {
  const Uint8* state = SDL_GetKeyboardState(nullptr);
  uint32_t keys = 0;
  for (int i = 0; i < 12; ++i)
    if (state[kKeys[i][0]] || (kKeys[i][1] != SDL_SCANCODE_UNKNOWN && state[kKeys[i][1]]))
      keys |= 1u << i;
  int bits = PadBitsOfKeys(keys);
  Pad& p = P();
  if (p.controller) bits |= ControllerBits(p.controller);
  if (p.joystick) bits |= JoystickBits(p.joystick);
  return bits;
}

int IsKeyDown(int key) {
  return key == kKeyEscape && SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_ESCAPE] ? 1 : 0;
}
