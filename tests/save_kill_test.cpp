// Saves under a kill: the real game (tovanic-save-writer, the headless game
// writing through its own save paths) is started and killed with SIGKILL at
// random moments, over and over. After every kill each player file holds
// either its last finished content or the content being written when the
// kill came, whole: never a mix, a stub, or nothing once it existed.
// TOVANIC_KILL_ROUNDS sets the number of kills (scripts/kill_saves.sh runs a
// thousand). A full disk and a read-only folder leave the old files in place
// while the game goes on.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Watched {
  const char* kind;  // as the writer names it
  const char* file;  // in the data folder
};
constexpr Watched kWatched[] = {
    {"settings", "setting.dat"}, {"progress", "data.dat"}, {"stage", "stage/07.stg"}};

// data.dat as the first start-up leaves it: a missing file is first created
// with 150 zeros, then written again once the start-up upkeep has set the
// marker. A kill between the two leaves the zeros, which the next start-up
// treats as a first start again.
std::vector<std::optional<Bytes>> FirstProgress() {
  Bytes created(150, 0);
  Bytes marked = created;
  marked[69] = 1;
  return {created, marked};
}

std::optional<Bytes> ReadIfThere(const TempDir& dir, const std::string& rel) {
  if (!dir.Exists(rel)) return std::nullopt;
  return dir.Read(rel);
}

Bytes FromHex(const std::string& hex) {
  Bytes out(hex.size() / 2);
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
  return out;
}

// What one run of the writer said before it ended or was killed.
struct WriterReport {
  std::map<std::string, Bytes> done;      // last finished content of each kind
  std::map<std::string, Bytes> inFlight;  // content announced and not finished
  int failedWrites = 0;
  bool started = false;
  bool finished = false;
  int status = 0;
};

WriterReport Parse(const std::string& output) {
  WriterReport r;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string what, kind, gen, rest;
    words >> what >> kind >> gen >> rest;
    if (what == "started") r.started = true;
    if (what == "finished") r.finished = true;
    if (what == "intent" && !rest.empty()) r.inFlight[kind] = FromHex(rest);
    if (what == "done") {
      if (rest == "ok") r.done[kind] = r.inFlight[kind];
      else ++r.failedWrites;
      r.inFlight.erase(kind);
    }
  }
  return r;
}

enum class Limit { None, FullDisk, ReadOnly };

// When the kill comes: after a delay counted from the start of the process
// or from the end of its start-up; or never (the writer ends by itself).
struct KillAt {
  bool afterStartUp;
  std::chrono::microseconds delay;
};

// Starts the writer in `dir`, kills it at `kill` unless that is empty, and
// collects what it said.
WriterReport RunWriter(const TempDir& dir, std::optional<KillAt> kill, Limit limit = Limit::None,
                       int writes = -1) {
  int out[2];
  EXPECT_EQ(::pipe(out), 0);
  const std::string writesArg = std::to_string(writes);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], 1);
    ::close(out[0]);
    ::close(out[1]);
    const int devNull = ::open("/dev/null", O_WRONLY);
    ::dup2(devNull, 2);
    if (limit == Limit::FullDisk) {
      // No file may grow past 40 bytes: every save's write fails part way,
      // as on a full disk.
      ::signal(SIGXFSZ, SIG_IGN);
      rlimit small{40, 40};
      ::setrlimit(RLIMIT_FSIZE, &small);
    }
    if (limit == Limit::ReadOnly && ::geteuid() == 0) {
      // Permissions bind only a user without privileges.
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(97);
    }
    ::execl(TOVANIC_SAVE_WRITER, TOVANIC_SAVE_WRITER, "--dir", dir.path().c_str(), "--writes",
            writesArg.c_str(), static_cast<char*>(nullptr));
    ::_exit(98);
  }
  ::close(out[1]);
  std::string output;
  char buffer[65536];
  auto readSome = [&] {
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n > 0) output.append(buffer, static_cast<size_t>(n));
    return n > 0;
  };
  if (kill) {
    if (kill->afterStartUp) {
      while (output.find("started\n") == std::string::npos && readSome()) {
      }
    }
    std::this_thread::sleep_for(kill->delay);
    ::kill(pid, SIGKILL);
  }
  while (readSome()) {
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  WriterReport report = Parse(output);
  report.status = status;
  return report;
}

int KillRounds() {
  const char* env = std::getenv("TOVANIC_KILL_ROUNDS");
  const int n = env ? std::atoi(env) : 0;
  return n > 0 ? n : 60;
}

TEST(SaveKill, EveryFileIsOldOrNewWholeAfterAnyKill) {
  TempDir dir;
  std::mt19937 rng(20261213);
  std::map<std::string, std::optional<Bytes>> onDisk;  // as checked after the last kill
  int midWrite = 0, withoutStart = 0;
  const int rounds = KillRounds();
  for (int round = 0; round < rounds; ++round) {
    // One kill in five lands anywhere in start-up (which writes data.dat
    // too), the others anywhere in the next few rounds of saves.
    const bool inStartUp = round % 5 == 0;
    const int upTo = inStartUp ? 150000 : 250000;
    const KillAt kill{!inStartUp, std::chrono::microseconds(std::uniform_int_distribution<int>(0, upTo)(rng))};
    const WriterReport r = RunWriter(dir, kill);
    ASSERT_TRUE(WIFSIGNALED(r.status) && WTERMSIG(r.status) == SIGKILL) << "round " << round;
    withoutStart += !r.started;
    midWrite += !r.inFlight.empty();
    for (const Watched& w : kWatched) {
      const std::optional<Bytes> now = ReadIfThere(dir, w.file);
      std::vector<std::optional<Bytes>> allowed = {onDisk[w.kind]};
      if (auto it = r.done.find(w.kind); it != r.done.end()) allowed = {it->second};
      if (auto it = r.inFlight.find(w.kind); it != r.inFlight.end()) allowed.push_back(it->second);
      // Start-up writes data.dat itself: created on the first start (and
      // again on the start after a kill left its zeros), and rewritten with
      // the same bytes on every later one.
      const std::vector<std::optional<Bytes>> first = FirstProgress();
      if (std::string(w.kind) == "progress" && (!onDisk[w.kind] || onDisk[w.kind] == first[0]))
        allowed.insert(allowed.end(), first.begin(), first.end());
      bool ok = false;
      for (const auto& a : allowed) ok |= a == now;
      ASSERT_TRUE(ok) << w.file << " is neither its old nor its new content after kill " << round
                      << " (" << (now ? std::to_string(now->size()) + " bytes" : "missing") << ")";
      if (onDisk[w.kind]) {
        ASSERT_TRUE(now.has_value()) << w.file << " vanished";
      }
      onDisk[w.kind] = now;
    }
  }
  // The kills must really land inside saves, not only between them.
  EXPECT_GT(midWrite, rounds / 10) << "kills during a save: " << midWrite;
  RecordProperty("kills", rounds);
  RecordProperty("killsDuringASave", midWrite);
  RecordProperty("killsBeforeStartUpEnded", withoutStart);
  std::printf("%d kills: %d during a save, %d before start-up ended\n", rounds, midWrite, withoutStart);
}

// Saves that cannot be written leave the old files whole, remove their
// temporary files, and the game goes on to end normally.
TEST(SaveKill, FullDiskAndReadOnlyFolderKeepTheOldFiles) {
  for (Limit limit : {Limit::FullDisk, Limit::ReadOnly}) {
    SCOPED_TRACE(limit == Limit::FullDisk ? "full disk" : "read-only folder");
    TempDir dir;
    const WriterReport first = RunWriter(dir, std::nullopt, Limit::None, 1);
    ASSERT_TRUE(first.finished);
    std::map<std::string, Bytes> before;
    for (const Watched& w : kWatched) before[w.kind] = dir.Read(w.file);
    if (limit == Limit::ReadOnly) {
      std::filesystem::permissions(dir.path(), std::filesystem::perms(0555));
      std::filesystem::permissions(dir.At("stage"), std::filesystem::perms(0555));
    }
    const WriterReport r = RunWriter(dir, std::nullopt, limit, 3);
    if (limit == Limit::ReadOnly) {
      std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
      std::filesystem::permissions(dir.At("stage"), std::filesystem::perms(0755));
    }
    EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << r.status;
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.failedWrites, 9);  // three rounds of three files
    for (const Watched& w : kWatched) {
      EXPECT_EQ(dir.Read(w.file), before[w.kind]) << w.file;
      EXPECT_FALSE(dir.Exists(std::string(w.file) + ".tmp")) << w.file;
    }
  }
}

}  // namespace
