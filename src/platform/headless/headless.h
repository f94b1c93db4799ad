// Controls of the headless backend, for tests and tools only (the game
// itself never includes this header): folders, scripted keys, screenshots.
#pragma once

#include <cstdint>

// Keys a script can hold, as bits.
enum HeadlessKey : uint32_t {
  kHeadlessUp = 1u << 0,
  kHeadlessDown = 1u << 1,
  kHeadlessLeft = 1u << 2,
  kHeadlessRight = 1u << 3,
  kHeadlessZ = 1u << 4,
  kHeadlessX = 1u << 5,
  kHeadlessC = 1u << 6,
  kHeadlessA = 1u << 7,
  kHeadlessS = 1u << 8,
  kHeadlessD = 1u << 9,
  kHeadlessQ = 1u << 10,
  kHeadlessW = 1u << 11,
  kHeadlessEsc = 1u << 12,
};

// Where assets (archives, font) and the player's files are.
void HeadlessConfigure(const char* assetFolder, const char* dataFolder, const char* fontPath);
void HeadlessSetKeys(uint32_t keys);
// Makes the next ProcessMessages report a closed window.
void HeadlessCloseWindow();
bool HeadlessSaveScreenshot(const char* path);
// Off, every drawing call returns at once (a logic-only run); on by default.
void HeadlessSetDrawing(bool on);
const uint32_t* HeadlessPixels();
const char* HeadlessMusicPath();  // the music playing, or nullptr
int HeadlessMusicVolume();
int HeadlessSoundVolume(int handle);  // -1 for an invalid handle
int HeadlessLastVoice(int handle);    // voice taken by the last start, -1 if none
uint64_t HeadlessFramesPresented();
bool HeadlessWindowed();
const char* HeadlessWindowTitle();
