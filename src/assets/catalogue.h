// Every picture and sound of the game has a fixed slot. Code names an asset by
// its path; the path is turned into its slot at compile time, so a misspelt
// path does not build.
#pragma once

#include <string_view>

// Pictures loaded once at start-up, in load order. "bsx/back01_1.jpg" goes into
// BackdropB and "gsx/m01.png" into PlayerSheet, the slots that are reloaded later.
inline constexpr const char* kImagePaths[] = {
    "gsx/title.png",    "bsx/back01_1.jpg", "gsx/01.png",        "gsx/m01.png",
    "gsx/ch02.png",     "gsx/en.png",       "gsx/ui1.png",       "gsx/ui2.png",
    "gsx/check5.jpg",   "gsx/ef.png",       "gsx/tr_all_01.png", "gsx/tr_all_04.png",
    "gsx/all_01.png",   "gsx/sou.png",      "gsx/hostri1.png",   "gsx/quenla1.png",
    "gsx/num.png",      "gsx/font1.png",    "gsx/font2.png",     "gsx/star.png",
    "gsx/star2.png",    "gsx/star3.png",    "gsx/stage_type.png", "gsx/font3.png",
    "gsx/font4.png",    "gsx/message1.png", "gsx/message2.png",  "gsx/etc1.png",
    "gsx/fire.png",     "gsx/ui3.png",      "gsx/ori_sele.png",  "gsx/name.png",
    "gsx/ui4.png",      "gsx/room.png",     "gsx/room2.png",     "gsx/op.png",
    "gsx/exp_01.png",   "gsx/title2.png",   "gsx/magic.png",     "gsx/magic2.png",
    "gsx/title3.png",   "gsx/staff_roll.png", "gsx/cursor.png",  "gsx/ending.png",
    "gsx/end_talk.png", "gsx/sky.jpg",      "gsx/char_name.png", "gsx/exp.png",
    "gsx/1up.png",      "gsx/user.png",     "gsx/user_name.png", "csx/a/01.png",
    "csx/a/03.png",     "csx/a/04.png",     "gsx/02.png",
};
inline constexpr int kImageCount = sizeof(kImagePaths) / sizeof(kImagePaths[0]);

// The 24 tile sheets of a world, in slot order; each world has them under "csx/<world>/".
inline constexpr const char* kTileSheetNames[] = {
    "01.png", "07.png", "13.png", "20.png", "23.png", "26.png", "27.png", "30.png",
    "33.png", "36.png", "39.png", "42.png", "48.png", "54.png", "57.png", "60.png",
    "63.png", "66.png", "70.png", "73.png", "76.png", "79.png", "80.png", "98.png",
};
inline constexpr int kTileSheetCount = 24;

// Character sprite sheets by CurrentCharacter.
inline constexpr const char* kCharacterSheets[] = {
    "gsx/m01.png", "gsx/ferlin.png", "gsx/hostri.png", "gsx/dunva.png", "gsx/plisket.png",
};

// The ending pictures that share one reloaded slot.
inline constexpr const char* kEndingPictures[] = {
    "gsx/end_hostri.png", "gsx/end_dunva.png", "gsx/end_plisket.png", "gsx/omake.png",
};

// Sound slots 0..37; slots 14 and 19 stay empty.
inline constexpr const char* kSoundPaths[] = {
    "se/01.wav", "se/02.wav", "se/03.wav", "se/04.wav", "se/05.wav", "se/06.wav", "se/07.wav",
    "se/08.wav", "se/09.wav", "se/10.wav", "se/11.wav", "se/12.wav", "se/13.wav", "se/14.wav",
    nullptr,     "se/16.wav", "se/17.wav", "se/18.wav", "se/19.wav", nullptr,     "se/20.wav",
    "se/21.wav", "se/22.wav", "se/23.wav", "se/24.wav", "se/25.wav", "se/26.wav", "se/27.wav",
    "se/28.wav", "se/29.wav", "se/30.wav", "se/31.wav", "se/32.wav", "se/33.wav", "se/34.wav",
    "se/35.wav", "se/36.wav", "se/37.wav",
};
inline constexpr int kSoundCount = 38;
static_assert(sizeof(kSoundPaths) / sizeof(kSoundPaths[0]) == kSoundCount);

// Music files.
inline constexpr const char* kMusicPaths[] = {
    "bgm/openning.wav", "bgm/start.wav",  "bgm/ishtar.wav",   "bgm/stage1.wav", "bgm/stage2.wav",
    "bgm/stage3.wav",   "bgm/stage4.wav", "bgm/stage5.wav",   "bgm/stage_ki.wav", "bgm/clear.wav",
    "bgm/gameover.wav", "bgm/end.wav",    "bgm/staff.wav",
};

consteval int IndexOfPath(const char* const* table, int count, std::string_view path) {
  for (int i = 0; i < count; ++i) {
    if (table[i] != nullptr && std::string_view(table[i]) == path) return i;
  }
  throw "unknown asset path";
}

// A picture of the start-up table, named by its path: Pic("gsx/en.png").
struct ImageRef {
  int slot;
  consteval ImageRef(const char* path) : slot(IndexOfPath(kImagePaths, kImageCount, path)) {}
};
// A tile sheet of the current world, named by its file: Tile("48.png").
struct TileRef {
  int slot;
  consteval TileRef(const char* name)
      : slot(IndexOfPath(kTileSheetNames, kTileSheetCount, name)) {}
};
// A sound slot, named by its file: Se("se/23.wav").
struct SoundRef {
  int slot;
  consteval SoundRef(const char* path) : slot(IndexOfPath(kSoundPaths, kSoundCount, path)) {}
};

// Every sound effect by what it means in the game.
inline constexpr SoundRef kSoundJump{"se/01.wav"};
inline constexpr SoundRef kSoundLand{"se/02.wav"};
inline constexpr SoundRef kSoundBlockBreak{"se/03.wav"};  // at most once a frame
inline constexpr SoundRef kSoundStrike{"se/04.wav"};      // the heroine's close strike, dunva's attack
inline constexpr SoundRef kSoundCollect{"se/05.wav"};     // coins, keys
inline constexpr SoundRef kSoundKnockOut{"se/06.wav"};    // an enemy is knocked out
inline constexpr SoundRef kSoundSpikes{"se/07.wav"};      // the player is hit by a hazard
inline constexpr SoundRef kSoundTrampoline{"se/08.wav"};
inline constexpr SoundRef kSoundMiss{"se/09.wav"};  // time up, enemy contact
inline constexpr SoundRef kSoundHourglass{"se/10.wav"};
inline constexpr SoundRef kSoundInvincibility{"se/11.wav"};
inline constexpr SoundRef kSoundSwing{"se/12.wav"};    // an enemy's swing zone or shock wave starts
inline constexpr SoundRef kSoundShotHit{"se/13.wav"};  // the player is hit by a shot
inline constexpr SoundRef kSoundBurn{"se/14.wav"};     // the player is hit by fire or a blast
inline constexpr SoundRef kSoundThrow{"se/16.wav"};    // ferlin's and hostri's throws
inline constexpr SoundRef kSoundKnifeBreak{"se/17.wav"};
inline constexpr SoundRef kSoundEnemyFreeze{"se/18.wav"};
inline constexpr SoundRef kSoundEnemyShotBlock{"se/19.wav"};
inline constexpr SoundRef kSoundEditorMove{"se/20.wav"};  // editor cursor; saving
inline constexpr SoundRef kSoundKeyIn{"se/21.wav"};       // glyph typed, editor menu, button assigned
inline constexpr SoundRef kSoundCancel{"se/22.wav"};      // menus: cancel or refused
inline constexpr SoundRef kSoundCursor{"se/23.wav"};      // menus: cursor up or down
inline constexpr SoundRef kSoundDecide{"se/24.wav"};      // menus: decide
inline constexpr SoundRef kSoundChange{"se/25.wav"};      // menus: value or page changed
inline constexpr SoundRef kSoundBroom{"se/26.wav"};
inline constexpr SoundRef kSoundMagic{"se/27.wav"};
inline constexpr SoundRef kSoundExtraLife{"se/28.wav"};
inline constexpr SoundRef kSoundMagicShot{"se/29.wav"};
inline constexpr SoundRef kSoundEndingArrival{"se/30.wav"};  // the heroine's ending
inline constexpr SoundRef kSoundDetonate{"se/31.wav"};       // hostri's seals go off
inline constexpr SoundRef kSoundRapidFire{"se/32.wav"};      // plisket's shots
// A bullet striking an object plays one of the three, chosen at random.
inline constexpr SoundRef kSoundRicochet[3] = {{"se/33.wav"}, {"se/34.wav"}, {"se/35.wav"}};
inline constexpr SoundRef kSoundFreezeCharge{"se/36.wav"};  // plisket's special starts
inline constexpr SoundRef kSoundSpecialFlash{"se/37.wav"};
