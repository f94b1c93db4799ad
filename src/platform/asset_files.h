// Platform-internal access to asset bytes: a loose file in the asset folder
// first, then the keyed archive named after the path's first folder.
#pragma once

#include <cstdint>
#include <vector>

void SetAssetFolder(const char* dir);
const char* AssetFolder();
bool ReadAssetBytes(const char* path, std::vector<uint8_t>& out);
