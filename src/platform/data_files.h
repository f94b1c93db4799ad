// Platform-internal: where the player's own files live.
#pragma once

void SetDataFolder(const char* dir);
const char* DataFolder();
