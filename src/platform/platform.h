// The game's only door to the outside world: window, drawing, sound, input,
// time and files. Two backends implement it (SDL2 for the real game, headless
// for tests and tools); game code includes only this header and cannot tell
// which one it runs on.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- Window and start-up -------------------------------------------------
void SetWindowed(bool windowed);
void SetWindowTitle(const char* title);
void SetLogEnabled(bool enabled);
void SetScreenMode(int width, int height, int colorBits, int refreshHz);
void SetWindowIcon(int resourceId);
// A picture soon to be drawn for the first time: the window backend decodes
// it ahead on another thread (one named before PlatformInit while it makes
// the window), so the frame that first draws it does not wait for that.
// Loading and drawing behave exactly as without; the headless backend
// ignores it.
void PrefetchImage(const char* path);
int PlatformInit();  // 0, or -1 on failure
void PlatformEnd();
int ProcessMessages();  // 0; nonzero once the window has been closed

// Asset paths ("gsx/title.png") are looked for as plain files in the asset
// folder first, then inside the keyed archive named after their first folder.
void EnableArchives(bool enabled);
void SetArchiveExtension(const char* extension);
void SetArchiveKey(const char* key);

// ---- Drawing ---------------------------------------------------------------
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kBackBuffer = -2;

enum BlendMode { kBlendNone = 0, kBlendAlpha = 1, kBlendAdd = 2 };

int LoadImage(const char* path);  // image handle, or -1
void DeleteImage(int handle);
bool GetImageSize(int handle, int* width, int* height);
void SetDrawTarget(int target);
void ClearScreen();
void PresentFrame();
void DrawImage(int x, int y, int handle, bool transparent);
void DrawImageRect(int x, int y, int sx, int sy, int w, int h, int handle, bool transparent,
                   bool mirrored);
void DrawImageRotated(int cx, int cy, double scale, double angle, int handle, bool transparent,
                      bool mirrored);
void SetBlendMode(int mode, int level);
void SetDrawBright(int r, int g, int b);
uint32_t MakeColor(int r, int g, int b);
void DrawBox(int x1, int y1, int x2, int y2, uint32_t color, bool filled);
void DrawCircle(int cx, int cy, int r, uint32_t color, bool filled);
void DrawLine(int x1, int y1, int x2, int y2, uint32_t color, int thickness);
// Formats with the usual %d and %s placeholders; texts are UTF-8.
void DrawText(int x, int y, uint32_t color, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void SetFontSize(int pixels);
void SetFontThickness(int weight);

// ---- Sound -------------------------------------------------------------------
int LoadSound(const char* path, int voices);  // sound handle, or -1
void PlaySound(int handle, bool background, bool fromStart);
void SetSoundVolume(int volume, int handle);  // 0..255, above 255 acts as 255
int IsSoundPlaying(int handle);

constexpr int kMusicOnce = 1;
constexpr int kMusicLoop = 3;
int PlayMusic(const char* path, int mode);  // 0, or -1 when it cannot be played
void StopMusic();
int IsMusicPlaying();
void SetMusicVolume(int volume);

// ---- Input -----------------------------------------------------------------
constexpr int kPadDown = 0x1;
constexpr int kPadLeft = 0x2;
constexpr int kPadRight = 0x4;
constexpr int kPadUp = 0x8;
constexpr int PadButtonBit(int button) { return 0x10 << (button - 1); }  // button 1..8

int ReadPad();  // keyboard and first pad as PadBits
constexpr int kKeyEscape = 1;
int IsKeyDown(int key);

// ---- Time --------------------------------------------------------------------
int NowMs();         // free-running millisecond clock, 31 bits
int64_t NowUs();     // monotonic microseconds, for the frame pacing
void WaitMs(int ms);  // waits while keeping the window alive
void SleepMs(int ms);  // yields the processor for about ms milliseconds
void SleepUs(int64_t us);  // yields the processor for about us microseconds

// ---- Files inside the asset folder or its archives --------------------------
long AssetSize(const char* path);  // byte size, or -1
int AssetOpen(const char* path);    // file handle, or -1
long AssetRead(void* buffer, long size, int handle);  // bytes read
void AssetClose(int handle);

// ---- The player's own files (settings, progress, user stages) -------------
// Paths are relative to the data folder. A read fills at most `capacity`
// bytes and returns how many it read, or -1 when the file cannot be opened or
// read.
long ReadDataFile(const char* path, void* buffer, long capacity);
// Writes the whole file to a temporary name beside it and renames it into
// place, so an interrupted write leaves the old file intact. true on success.
bool WriteDataFile(const char* path, const void* data, long size);
bool MakeDataFolder(const char* path);
