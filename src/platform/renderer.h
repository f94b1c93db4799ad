// Platform-internal: the 800 x 600 back buffer that both backends draw into
// in software. The SDL backend uploads it to its window; the headless one
// keeps it in memory.
#pragma once

#include <cstdint>

bool RendererInit(const char* fontPath);
void RendererShutdown();
const uint32_t* BackBufferPixels();  // 0xFFRRGGBB, kScreenWidth x kScreenHeight
bool SaveBackBufferPng(const char* path);
// Called by a backend's PresentFrame: counts presented frames, which also
// time the music and sounds of a silent audio device.
void NoteFramePresented();
uint64_t PresentedFrames();
