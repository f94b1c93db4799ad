// The one music channel and the two volume settings.
#pragma once

// Starts a music file (kMusicOnce or kMusicLoop) at MusicVolume; false when
// it cannot be played, which leaves the game silent. Only the title music's
// scene makes that an error.
bool PlayMusicFile(const char* path, int mode);
// Music of the play scenes, by stage number.
const char* StageMusicPath(int stageNumber);
// Applies SoundVolume to all 38 sound slots.
void ApplySoundVolume();
