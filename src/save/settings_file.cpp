/*
 * Moves setting.dat to and from the live settings. ReadSettings loads the file into
 * G.save.settings and spreads its bytes into the button map, the volumes, the window mode and the
 * effect level. WriteSettings gathers those values back into the same bytes before saving.
 */
#include "save/settings_file.h"

#include "app/game_state.h"
#include "platform/platform.h"

namespace {
constexpr const char* kSettingsFile = "setting.dat";
}

void ReadSettings() {
  SaveState& s = G.save;
  // A missing file keeps the defaults; a short one fills only what it holds,
  // the rest of the buffer keeps what it had.
  if (ReadDataFile(kSettingsFile, s.settings, kSettingsSize) < 0) return;
  for (int i = 0; i < kPadButtons; ++i) G.input.ButtonMap[i] = s.settings[SettingsOffset::ButtonMap + i];
  G.assets.MusicVolume = s.settings[SettingsOffset::MusicVolume];
  G.assets.SoundVolume = s.settings[SettingsOffset::SoundVolume];
  s.FullScreen = s.settings[SettingsOffset::FullScreen];
  s.EffectLevel = s.settings[SettingsOffset::EffectLevel];
}

void WriteSettings() {
  SaveState& s = G.save;
  // Only the mapped bytes are refreshed from live state. Every other byte keeps what the last
  // read, or the defaults, put there.
  for (int i = 0; i < kPadButtons; ++i)
    s.settings[SettingsOffset::ButtonMap + i] = static_cast<uint8_t>(G.input.ButtonMap[i]);
  s.settings[SettingsOffset::MusicVolume] = static_cast<uint8_t>(G.assets.MusicVolume);
  s.settings[SettingsOffset::SoundVolume] = static_cast<uint8_t>(G.assets.SoundVolume);
  s.settings[SettingsOffset::FullScreen] = static_cast<uint8_t>(s.FullScreen);
  s.settings[SettingsOffset::EffectLevel] = static_cast<uint8_t>(s.EffectLevel);
  WriteDataFile(kSettingsFile, s.settings, kSettingsSize);
  WaitMs(500);
}
