// Platform-internal: where the player's own files live.
#pragma once

// The player's folder (PlayerFolder) unless set; nullptr goes back to that.
void SetDataFolder(const char* dir);
const char* DataFolder();
