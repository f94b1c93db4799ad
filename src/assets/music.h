// The one music channel and the two volume settings.
#pragma once

void PlayMusicFile(const char* path, int mode);
// Music of the play scenes, by stage number.
const char* StageMusicPath(int stageNumber);
// Applies SoundVolume to all 38 sound slots.
void ApplySoundVolume();
