#include "assets/assets.h"

#include <cstdio>
#include <string_view>

#include "app/game_state.h"
#include "platform/platform.h"

namespace {

// Start-up pictures that live in slots reloaded later.
constexpr int kBackdropBSlot = ImageRef("bsx/back01_1.jpg").slot;
constexpr int kPlayerSheetSlot = ImageRef("gsx/m01.png").slot;

void Reload(int& slot, const char* path) {
  DeleteImage(slot);
  slot = path ? LoadImage(path) : -1;
  // A reloaded picture is drawn soon (by the coming stage or screen): the
  // window decodes it ahead while the screens before it show.
  if (slot != -1) PrefetchImage(path);
}

struct WorldBackdrops {
  const char* a;
  const char* b;
  const char* moon;
};

// Per world, the backdrops it loads; nullptr leaves that slot as it is.
constexpr WorldBackdrops kWorldBackdrops[7] = {
    {nullptr, nullptr, nullptr},
    {nullptr, "bsx/back01_1.jpg", nullptr},
    {"bsx/back02_1.jpg", nullptr, nullptr},
    {"bsx/03_1.png", "bsx/back03_1.jpg", nullptr},
    {"bsx/04_1.png", "bsx/back04_2.jpg", "bsx/moon.png"},
    {"bsx/back04_2.jpg", "bsx/05_1.png", nullptr},
    {"bsx/back06_1.jpg", nullptr, nullptr},
};

}  // namespace

void LoadAllImages() {
  AssetState& a = G.assets;
  for (int i = 0; i < kImageCount; ++i) a.images[i] = LoadImage(kImagePaths[i]);
  a.BackdropB = a.images[kBackdropBSlot];
  a.PlayerSheet = a.images[kPlayerSheetSlot];
  // Those two belong to their reloaded slots from now on.
  a.images[kBackdropBSlot] = -1;
  a.images[kPlayerSheetSlot] = -1;
  a.BackdropA = -1;
  a.BackdropMoon = -1;
  a.EndingPicture = -1;
  for (int& t : a.TileSheets) t = -1;
}

void LoadAllSounds() {
  for (int i = 0; i < kSoundCount; ++i)
    G.assets.SoundSlots[i] = kSoundPaths[i] ? LoadSound(kSoundPaths[i], 3) : 0;
}

void LoadTileSet(int world) {
  char path[64];
  for (int i = 0; i < kTileSheetCount; ++i) {
    std::snprintf(path, sizeof path, "csx/%d/%s", world, kTileSheetNames[i]);
    Reload(G.assets.TileSheets[i], path);
  }
}

int WorldOfStage(int stageNumber) {
  // Ten stages a world; everything after stage 50 is world 6.
  if (stageNumber <= 10) return 1;
  return stageNumber > 50 ? 6 : (stageNumber - 1) / 10 + 1;
}

void LoadWorldAssets(int mode) {
  int stage = G.stage.StageNumber;
  if (mode == 2 && !(stage == 11 || stage == 21 || stage == 31 || stage == 41 || stage == 51)) return;
  int world = WorldOfStage(stage);
  G.assets.WorldNumber = static_cast<int16_t>(world);
  LoadTileSet(world);
  const WorldBackdrops& w = kWorldBackdrops[world];
  if (w.a) Reload(G.assets.BackdropA, w.a);
  if (w.b) Reload(G.assets.BackdropB, w.b);
  if (w.moon) Reload(G.assets.BackdropMoon, w.moon);
}

void LoadPlayerSheet(int character) {
  if (character < 0 || character >= kCharacterCount) character = kHeroine;
  Reload(G.assets.PlayerSheet, kCharacterSheets[character]);
}

int Pic(ImageRef ref) {
  if (ref.slot == kBackdropBSlot) return G.assets.BackdropB;
  if (ref.slot == kPlayerSheetSlot) return G.assets.PlayerSheet;
  return G.assets.images[ref.slot];
}

int Tile(TileRef ref) { return G.assets.TileSheets[ref.slot]; }
int SoundHandle(SoundRef ref) { return G.assets.SoundSlots[ref.slot]; }
void PlaySe(SoundRef ref) { PlaySound(SoundHandle(ref), true, true); }
