/*
 * Finds an asset by its path. It looks first for a plain file under the asset folder, then, when
 * archives are enabled, for an entry in the archive named after the path's first folder. The
 * folder, the archive switch, the extension and the key live in one shared AssetSource, together
 * with the readers opened so far. Every setter drops those readers, so the next lookup reopens
 * archives with the new settings. AssetOpen, AssetRead and AssetClose give a handle-based stream
 * over whole assets read into memory, with eight slots.
 */
#include "platform/asset_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "platform/archive.h"
#include "platform/platform.h"

namespace {

struct AssetSource {
  std::string folder = ".";
  bool archivesEnabled = false;
  std::string extension = "akn";
  std::string key;
  // One reader per top folder asked for; a reader that failed to open stays
  // closed so the file is not tried again.
  std::map<std::string, std::unique_ptr<ArchiveReader>> archives;
};

// A function-local static, built on first use.
AssetSource& Source() {
  static AssetSource source;
  return source;
}

constexpr int kMaxOpenAssets = 8;

struct OpenAsset {
  bool used = false;
  std::vector<uint8_t> bytes;
  size_t position = 0;
};

// Slots are indexed 0..7; the handles given out are slot index + 1, so 0 is never a handle.
OpenAsset& Slot(int index) {
  static OpenAsset slots[kMaxOpenAssets];
  return slots[index];
}

std::string LoosePath(const char* path) { return Source().folder + "/" + path; }

// Only regular files count, so a folder with the asset's name is passed over and the archive is
// tried instead.
bool IsRegularFile(const std::string& path, long* size) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  *size = static_cast<long>(st.st_size);
  return true;
}

bool ReadLooseFile(const std::string& path, std::vector<uint8_t>& out) {
  long size = 0;
  if (!IsRegularFile(path, &size)) return false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  // The size comes from stat; if fewer bytes can be read, the read fails and out is emptied.
  out.resize(static_cast<size_t>(size));
  const bool ok = std::fread(out.data(), 1, out.size(), f) == out.size();
  std::fclose(f);
  if (!ok) out.clear();
  return ok;
}

// The archive that would hold `path` and the entry name inside it, or null.
ArchiveReader* ArchiveFor(const char* path, std::string* entry) {
  AssetSource& s = Source();
  if (!s.archivesEnabled) return nullptr;
  // For example, "gsx/3/48.png" gives top folder "gsx", entry "3/48.png" and archive
  // "<folder>/gsx.akn"; a path without '/' is never looked for in an archive.
  const char* slash = std::strchr(path, '/');
  if (!slash) return nullptr;
  const std::string top(path, slash);
  *entry = slash + 1;
  auto it = s.archives.find(top);
  if (it == s.archives.end()) {
    // The reader is stored even when OpenFile fails, so a missing or invalid archive is not tried
    // again until ForgetArchives clears the map.
    auto reader = std::make_unique<ArchiveReader>();
    reader->OpenFile(s.folder + "/" + top + "." + s.extension, s.key);
    it = s.archives.emplace(top, std::move(reader)).first;
  }
  return it->second->IsOpen() ? it->second.get() : nullptr;
}

void ForgetArchives() { Source().archives.clear(); }

OpenAsset* SlotForHandle(int handle) {
  // A handle of 0, a negative handle, one above 8, or one naming a free slot gives null.
  if (handle < 1 || handle > kMaxOpenAssets || !Slot(handle - 1).used) return nullptr;
  return &Slot(handle - 1);
}

}  // namespace

void SetAssetFolder(const char* dir) {
  Source().folder = (dir && *dir) ? dir : ".";
  ForgetArchives();
}

const char* AssetFolder() { return Source().folder.c_str(); }

void EnableArchives(bool enabled) {
  Source().archivesEnabled = enabled;
  ForgetArchives();
}

void SetArchiveExtension(const char* extension) {
  Source().extension = extension ? extension : "";
  ForgetArchives();
}

void SetArchiveKey(const char* key) {
  Source().key = key ? key : "";
  ForgetArchives();
}

// Walks the '/'-separated components, refusing only a leading '/' and any component equal to "..";
// empty and "." components are not refused here.
bool IsSafeAssetPath(const char* path) {
  if (!path || !*path || *path == '/') return false;
  const char* part = path;
  while (true) {
    const char* end = std::strchr(part, '/');
    const size_t length = end ? static_cast<size_t>(end - part) : std::strlen(part);
    if (length == 2 && part[0] == '.' && part[1] == '.') return false;
    if (!end) return true;
    part = end + 1;
  }
}

bool ReadAssetBytes(const char* path, std::vector<uint8_t>& out) {
  out.clear();
  if (!IsSafeAssetPath(path)) return false;
  // A loose file takes precedence over an archive entry with the same path.
  if (ReadLooseFile(LoosePath(path), out)) return true;
  std::string entry;
  ArchiveReader* archive = ArchiveFor(path, &entry);
  const ArchiveRecord* record = archive ? archive->Find(entry) : nullptr;
  return record && archive->Read(*record, out);
}

std::function<bool(std::vector<uint8_t>&)> DetachedAssetReader(const char* path) {
  // Everything the lambda needs is copied now, so later changes to the folder, extension or key do
  // not reach it. Each call opens its own ArchiveReader instead of using the shared ones.
  const AssetSource& s = Source();
  const std::string asset = path ? path : "";
  const std::string loose = LoosePath(asset.c_str());
  const size_t slash = asset.find('/');
  std::string archive, entry;
  if (s.archivesEnabled && slash != std::string::npos) {
    archive = s.folder + "/" + asset.substr(0, slash) + "." + s.extension;
    entry = asset.substr(slash + 1);
  }
  const std::string key = s.key;
  return [=](std::vector<uint8_t>& out) {
    out.clear();
    if (!IsSafeAssetPath(asset.c_str())) return false;
    if (ReadLooseFile(loose, out)) return true;
    ArchiveReader reader;
    if (archive.empty() || !reader.OpenFile(archive, key)) return false;
    const ArchiveRecord* record = reader.Find(entry);
    return record && reader.Read(*record, out);
  };
}

bool ReadAssetPrefix(const char* path, size_t maxSize, std::vector<uint8_t>& out) {
  out.clear();
  if (!IsSafeAssetPath(path)) return false;
  long size = 0;
  const std::string loose = LoosePath(path);
  if (IsRegularFile(loose, &size)) {
    std::FILE* f = std::fopen(loose.c_str(), "rb");
    if (!f) return false;
    // Reads min(file size, maxSize) bytes from the loose file.
    out.resize(std::min(static_cast<size_t>(size), maxSize));
    const bool ok = std::fread(out.data(), 1, out.size(), f) == out.size();
    std::fclose(f);
    return ok;
  }
  std::string entry;
  ArchiveReader* archive = ArchiveFor(path, &entry);
  const ArchiveRecord* record = archive ? archive->Find(entry) : nullptr;
  return record && archive->ReadPrefix(*record, maxSize, out);
}

long AssetSize(const char* path) {
  if (!IsSafeAssetPath(path)) return -1;
  long size = 0;
  // The loose file's size wins; otherwise the size comes from the archive record, without reading
  // the entry.
  if (IsRegularFile(LoosePath(path), &size)) return size;
  std::string entry;
  ArchiveReader* archive = ArchiveFor(path, &entry);
  const ArchiveRecord* record = archive ? archive->Find(entry) : nullptr;
  return record ? static_cast<long>(record->size) : -1;
}

int AssetOpen(const char* path) {
  for (int i = 0; i < kMaxOpenAssets; ++i) {
    OpenAsset& slot = Slot(i);
    if (slot.used) continue;
    // Takes the first free slot and reads the whole asset now; if the read fails, the slot stays
    // free and -1 is returned.
    if (!ReadAssetBytes(path, slot.bytes)) return -1;
    slot.used = true;
    slot.position = 0;
    return i + 1;
  }
  return -1;
}

long AssetRead(void* buffer, long size, int handle) {
  OpenAsset* slot = SlotForHandle(handle);
  if (!slot) return -1;
  if (!buffer || size <= 0) return 0;
  // Copies at most what remains after position, so once the end is reached each call returns 0.
  const size_t count = std::min(static_cast<size_t>(size), slot->bytes.size() - slot->position);
  if (count > 0) std::memcpy(buffer, slot->bytes.data() + slot->position, count);
  slot->position += count;
  return static_cast<long>(count);
}

void AssetClose(int handle) {
  OpenAsset* slot = SlotForHandle(handle);
  if (!slot) return;
  slot->used = false;
  slot->bytes.clear();
  // shrink_to_fit gives back the asset's memory as soon as the handle is closed.
  slot->bytes.shrink_to_fit();
  slot->position = 0;
}
