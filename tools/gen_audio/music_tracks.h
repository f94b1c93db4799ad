// The game's music files and whether each one loops.
#pragma once

namespace tovanic::audio {

struct MusicTrack {
  const char* name;  // content/music/<name>.txt becomes bgm/<name>.wav
  bool loop;
  float minSeconds;  // length of one pass (a loop) or of the whole piece
  float maxSeconds;
};

inline constexpr MusicTrack kMusicTracks[] = {
    {"openning", true, 20.0f, 60.0f}, {"start", false, 40.0f, 60.0f},  {"ishtar", true, 20.0f, 60.0f},
    {"stage1", true, 20.0f, 60.0f},   {"stage2", true, 20.0f, 60.0f},  {"stage3", true, 20.0f, 60.0f},
    {"stage4", true, 20.0f, 60.0f},   {"stage5", true, 20.0f, 60.0f},  {"stage_ki", true, 20.0f, 60.0f},
    {"clear", false, 3.5f, 5.5f},     {"gameover", false, 3.0f, 5.0f}, {"end", true, 20.0f, 60.0f},
    {"staff", false, 60.0f, 90.0f},
};

}  // namespace tovanic::audio
