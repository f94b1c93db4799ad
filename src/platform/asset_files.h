// Reading the game's assets: each asset path ("gsx/title.png") is looked for
// as a plain file in the asset folder first, then, when archives are enabled,
// inside the archive named after its first folder ("<folder>/gsx.akn", entry
// "title.png"). Archives are opened once and their index kept until the
// folder, extension or key changes. Used by the backends and the image and
// sound loaders; the game itself goes through platform.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The folder asset paths are relative to ("." until set).
void SetAssetFolder(const char* dir);
const char* AssetFolder();

// false for a null, empty or absolute path or one with a ".." component:
// asset paths never leave the asset folder.
bool IsSafeAssetPath(const char* path);

// The whole asset in `out`; false (and `out` empty) when it is found nowhere
// or cannot be read.
bool ReadAssetBytes(const char* path, std::vector<uint8_t>& out);
// A reader of one whole asset, found as ReadAssetBytes finds it now, that
// shares nothing with the other asset operations: it may run on another
// thread while they go on.
std::function<bool(std::vector<uint8_t>& out)> DetachedAssetReader(const char* path);
// At most the first `maxSize` bytes of an asset, for a look at its header;
// an archived file's hash is checked only when it is read whole.
bool ReadAssetPrefix(const char* path, size_t maxSize, std::vector<uint8_t>& out);
