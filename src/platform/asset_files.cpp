// Loose-file asset access (archives are added on top of this).
#include "platform/asset_files.h"

#include <cstdio>
#include <string>

#include "platform/platform.h"

namespace {
std::string g_assetFolder = ".";
}

void SetAssetFolder(const char* dir) { g_assetFolder = dir; }
const char* AssetFolder() { return g_assetFolder.c_str(); }

void EnableArchives(bool) {}
void SetArchiveExtension(const char*) {}
void SetArchiveKey(const char*) {}

bool ReadAssetBytes(const char* path, std::vector<uint8_t>& out) {
  std::string full = g_assetFolder + "/" + path;
  FILE* f = std::fopen(full.c_str(), "rb");
  if (!f) return false;
  out.clear();
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  std::fclose(f);
  return true;
}

long AssetSize(const char*) { return -1; }
int AssetOpen(const char*) { return -1; }
long AssetRead(void*, long, int) { return 0; }
void AssetClose(int) {}
