// setting.dat: the button map, the volumes, the window mode and the effect level.
#pragma once

namespace SettingsOffset {
constexpr int ButtonMap = 1;  // 1..8
constexpr int MusicVolume = 13;
constexpr int SoundVolume = 14;
constexpr int FullScreen = 15;
constexpr int EffectLevel = 16;
}  // namespace SettingsOffset

void ReadSettings();
void WriteSettings();
