// tovanic-gen-audio OUTDIR [MUSICDIR [TRACK]]
// Writes OUTDIR/se/NN.wav (sound effects) and OUTDIR/bgm/<name>.wav (music
// rendered from the note files in MUSICDIR, by default the repository's
// content/music). Naming a TRACK renders only that piece, for trying out
// changes to one note file.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "loudness.h"
#include "music_tracks.h"
#include "song.h"
#include "sound_effects.h"
#include "synth.h"
#include "wav_writer.h"

namespace audio = tovanic::audio;
namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary mode, so line endings reach the parser unchanged. It returns
// false only when the file cannot be opened, and leaves text untouched in that case.
bool ReadText(const fs::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Accepts one to three arguments after the program name. A wrong count exits with status 2;
  // read, parse and write failures below exit with 1.
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: tovanic-gen-audio OUTDIR [MUSICDIR [TRACK]]\n");
    return 2;
  }
  const auto begin = std::chrono::steady_clock::now();
  const fs::path out = argv[1];
  const fs::path musicDir = argc >= 3 ? fs::path(argv[2]) : fs::path(TOVANIC_MUSIC_DIR);
  // Errors from creating the directories are ignored. A directory that could not be made shows up
  // later as a failed WriteWav.
  std::error_code ec;
  fs::create_directories(out / "se", ec);
  fs::create_directories(out / "bgm", ec);

  size_t totalBytes = 0;
  for (int number : audio::SoundEffectNumbers()) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d.wav", number);
    const auto pcm = audio::ToPcm16(audio::RenderSoundEffect(number));
    if (!audio::WriteWav((out / "se" / name).string(), pcm, audio::kSampleRate)) {
      std::fprintf(stderr, "tovanic-gen-audio: cannot write se/%s\n", name);
      return 1;
    }
    // 44 bytes for a plain WAV header plus two bytes per 16-bit sample. The tally feeds only the
    // summary line printed at the end.
    totalBytes += 44 + pcm.size() * 2;
  }

  const std::string only = argc == 4 ? argv[3] : "";
  for (const audio::MusicTrack& track : audio::kMusicTracks) {
    // An empty filter renders every track. A TRACK that matches no name renders no music and still
    // exits 0.
    if (!only.empty() && only != track.name) continue;
    const fs::path source = musicDir / (std::string(track.name) + ".txt");
    std::string text;
    std::string error;
    audio::Song song;
    if (!ReadText(source, text)) {
      std::fprintf(stderr, "tovanic-gen-audio: cannot read %s\n", source.string().c_str());
      return 1;
    }
    if (!audio::ParseSong(text, song, error)) {
      std::fprintf(stderr, "%s: %s\n", source.string().c_str(), error.c_str());
      return 1;
    }
    // The loop/once marking in the note file must agree with the table, because the table's flag
    // is what goes to LevelLoudness.
    if (song.loop != track.loop) {
      std::fprintf(stderr, "%s: must be marked '%s'\n", source.string().c_str(), track.loop ? "loop" : "once");
      return 1;
    }
    std::vector<float> samples = audio::RenderSong(song);
    // Music is levelled to kMusicLoudnessDb, not to the sound-effect target.
    audio::LevelLoudness(samples, audio::kSampleRate, audio::kMusicLoudnessDb, audio::kLimiterCeiling,
                         track.loop);
    const auto pcm = audio::ToPcm16(samples);
    const std::string name = std::string(track.name) + ".wav";
    if (!audio::WriteWav((out / "bgm" / name).string(), pcm, audio::kSampleRate)) {
      std::fprintf(stderr, "tovanic-gen-audio: cannot write bgm/%s\n", name.c_str());
      return 1;
    }
    totalBytes += 44 + pcm.size() * 2;
    // The printed length is samples divided by the sample rate; minSeconds and maxSeconds are not
    // checked here.
    std::printf("bgm/%-13s %6.2f s%s\n", name.c_str(), double(pcm.size()) / audio::kSampleRate,
                track.loop ? " (loop)" : "");
  }
  const double secs =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  std::printf("audio: %zu bytes written in %.2f s\n", totalBytes, secs);
  return 0;
}
