// The keyed asset archives and the asset lookup built on them.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/archive.h"
#include "platform/asset_files.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// Every archive here uses this key; opening under any other key must fail.
constexpr const char* kTestKey = "k3yTest8";

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Given out of name order so that the encoder's sorting shows; the empty file checks that a
// zero-length entry round-trips.
std::vector<ArchiveInput> SampleInputs() {
  std::vector<uint8_t> big(3000);
  // i * 7 cut to 8 bits: i = 40 gives 280, stored as 24.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7);
  return {{"title.png", Bytes("title picture")},
          {"3/48.png", big},
          {"a/b/c.bin", Bytes("nested")},
          {"empty.txt", {}}};
}

// EXPECT rather than ASSERT, since gtest's ASSERT needs a void function; on failure the test goes
// on with whatever out holds.
std::vector<uint8_t> SampleArchive() {
  std::vector<uint8_t> out;
  EXPECT_TRUE(EncodeArchive(SampleInputs(), kTestKey, out));
  return out;
}

// Every entry reads back as packed.
void ExpectSampleContents(ArchiveReader& reader) {
  const std::vector<ArchiveInput> inputs = SampleInputs();
  // ASSERT here ends only this helper, not the calling test.
  ASSERT_EQ(reader.Records().size(), inputs.size());
  for (const ArchiveInput& in : inputs) {
    const ArchiveRecord* r = reader.Find(in.name);
    ASSERT_NE(r, nullptr) << in.name;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(reader.Read(*r, bytes)) << in.name;
    EXPECT_EQ(bytes, in.bytes) << in.name;
  }
}

TEST(Archive, RoundTripIsSortedAndDeterministic) {
  const std::vector<uint8_t> archive = SampleArchive();
  ArchiveReader reader;
  ASSERT_TRUE(reader.OpenMemory(archive, kTestKey));
  ExpectSampleContents(reader);
  std::vector<std::string> names;
  for (const ArchiveRecord& r : reader.Records()) names.push_back(r.name);
  // Sorted by byte value, so "3/48.png" comes first whatever the packing order.
  EXPECT_EQ(names, (std::vector<std::string>{"3/48.png", "a/b/c.bin", "empty.txt", "title.png"}));
  EXPECT_EQ(reader.Find("missing.png"), nullptr);

  std::vector<ArchiveInput> reversed = SampleInputs();
  std::reverse(reversed.begin(), reversed.end());
  std::vector<uint8_t> again;
  ASSERT_TRUE(EncodeArchive(reversed, kTestKey, again));
  // Reversed input gives identical bytes, so the output depends on the entries and the key, not on
  // their order.
  EXPECT_EQ(again, archive);

  // The payload does not sit in the file in the clear.
  const std::string text(archive.begin(), archive.end());
  EXPECT_EQ(text.find("title picture"), std::string::npos);
  // The names are hidden too, so the index is scrambled along with the data.
  EXPECT_EQ(text.find("title.png"), std::string::npos);
}

TEST(Archive, APrefixIsTheStartOfTheWholeEntry) {
  ArchiveReader reader;
  ASSERT_TRUE(reader.OpenMemory(SampleArchive(), kTestKey));
  for (const ArchiveRecord& r : reader.Records()) {
    SCOPED_TRACE(r.name);
    std::vector<uint8_t> whole, prefix;
    ASSERT_TRUE(reader.Read(r, whole));
    // For the 13-byte "title picture", n = 3 gives "tit" and n = 113 gives all 13 bytes; the empty
    // entry gives nothing for every n.
    for (size_t n : {size_t{0}, size_t{3}, whole.size(), whole.size() + 100}) {
      ASSERT_TRUE(reader.ReadPrefix(r, n, prefix));
      EXPECT_EQ(prefix, std::vector<uint8_t>(whole.begin(), whole.begin() + std::min(n, whole.size())));
    }
  }
}

TEST(Archive, EncoderRefusesBadOrDuplicateNames) {
  // Absolute paths, parent steps, empty or dot segments, a trailing slash, backslashes and the
  // empty name are each refused, as are the duplicate names below.
  for (const char* name : {"", "/abs", "../up", "a/../b", "a//b", "./a", "a/", "a\\b"}) {
    std::vector<uint8_t> out;
    EXPECT_FALSE(EncodeArchive({{name, Bytes("x")}}, kTestKey, out)) << name;
  }
  std::vector<uint8_t> out;
  EXPECT_FALSE(EncodeArchive({{"a", Bytes("1")}, {"a", Bytes("2")}}, kTestKey, out));
}

TEST(Archive, WrongKeyFailsToOpen) {
  ArchiveReader reader;
  // A refused open leaves the reader closed with no records.
  EXPECT_FALSE(reader.OpenMemory(SampleArchive(), "k3yTest9"));
  EXPECT_FALSE(reader.IsOpen());
  EXPECT_TRUE(reader.Records().empty());
}

TEST(Archive, EveryTruncationFailsToOpen) {
  const std::vector<uint8_t> archive = SampleArchive();
  // Every strict prefix, from empty up to one byte short, is refused.
  for (size_t cut = 0; cut < archive.size(); ++cut) {
    ArchiveReader reader;
    EXPECT_FALSE(reader.OpenMemory({archive.begin(), archive.begin() + cut}, kTestKey)) << cut;
  }
}

TEST(Archive, EveryGarbledByteIsCaught) {
  const std::vector<uint8_t> archive = SampleArchive();
  const std::vector<ArchiveInput> inputs = SampleInputs();
  for (size_t pos = 0; pos < archive.size(); ++pos) {
    std::vector<uint8_t> garbled = archive;
    garbled[pos] ^= 0x5A;
    ArchiveReader reader;
    if (!reader.OpenMemory(garbled, kTestKey)) continue;
    // The index survived, so the damage is in one entry's data: that entry
    // fails, the others still read back intact.
    int failures = 0;
    for (const ArchiveInput& in : inputs) {
      std::vector<uint8_t> bytes;
      if (reader.Read(*reader.Find(in.name), bytes)) {
        EXPECT_EQ(bytes, in.bytes) << pos;
      } else {
        // A failed Read leaves no partial bytes behind.
        EXPECT_TRUE(bytes.empty());
        ++failures;
      }
    }
    // Only the entry holding the flipped byte fails.
    EXPECT_EQ(failures, 1) << pos;
  }
}

// Forged archives whose index hash is right but whose contents lie.
TEST(Archive, HostileIndexFailsToOpen) {
  // "AAA" belongs to a and "BB" to b.
  const std::vector<uint8_t> data = Bytes("AAABB");
  // Index of two one-letter names: 2 * (2 + 1 + 12) bytes.
  const uint32_t dataStart = kArchiveHeaderSize + 30;
  // One past the last data byte.
  const uint32_t end = dataStart + 5;
  struct Case {
    const char* what;
    std::vector<ArchiveRecord> records;
  };
  // For example, 0xFFFFFFFE + 7 wraps to 5 in 32 bits, and giving b a size of 1 leaves a byte
  // before end that belongs to no entry.
  const std::vector<Case> cases = {
      {"offset past the end", {{"a", end + 10, 3, 0}, {"b", dataStart + 3, 2, 0}}},
      {"size past the end", {{"a", dataStart, 3, 0}, {"b", dataStart + 3, 1000, 0}}},
      {"size wraps 32 bits", {{"a", dataStart, 0xFFFFFFFFu, 0}, {"b", dataStart + 3, 2, 0}}},
      {"offset wraps 32 bits", {{"a", dataStart, 3, 0}, {"b", 0xFFFFFFFEu, 7, 0}}},
      {"overlapping", {{"a", dataStart, 3, 0}, {"b", dataStart + 1, 2, 0}}},
      {"offset into the index", {{"a", kArchiveHeaderSize, 3, 0}, {"b", dataStart + 3, 2, 0}}},
      {"gap before the end", {{"a", dataStart, 3, 0}, {"b", dataStart + 3, 1, 0}}},
      {"names out of order", {{"b", dataStart, 3, 0}, {"a", dataStart + 3, 2, 0}}},
      {"duplicate names", {{"a", dataStart, 3, 0}, {"a", dataStart + 3, 2, 0}}},
      {"escaping name", {{"a", dataStart, 3, 0}, {"/", dataStart + 3, 2, 0}}},
  };
  // a takes 3 bytes, then b takes 2 and reaches end; each case above changes one thing from this
  // accepted layout.
  const std::vector<ArchiveRecord> good = {{"a", dataStart, 3, 0}, {"b", dataStart + 3, 2, 0}};
  ArchiveReader reader;
  ASSERT_TRUE(reader.OpenMemory(WriteArchiveBytes(good, data, kTestKey), kTestKey));
  for (const Case& c : cases) {
    EXPECT_FALSE(reader.OpenMemory(WriteArchiveBytes(c.records, data, kTestKey), kTestKey))
        << c.what;
  }
  // A name that climbs out of the extraction folder.
  const std::vector<uint8_t> upData = Bytes("x");
  // Its data follows an 18-byte index: 2 + 4 + 12 for the four-letter name.
  const std::vector<ArchiveRecord> up = {{"../x", kArchiveHeaderSize + 18, 1, 0}};
  EXPECT_FALSE(reader.OpenMemory(WriteArchiveBytes(up, upData, kTestKey), kTestKey));

  // Header counts far beyond the file: refused before anything is allocated.
  struct HeaderCase {
    const char* what;
    size_t field;
    uint32_t value;
  };
  // Fields are patched at byte offsets 8, 12, 4 and 20; a version of 2 or a nonzero reserved field
  // is refused as well.
  for (const HeaderCase& h : {HeaderCase{"entry count", 8, 0xFFFFFFFFu},
                              HeaderCase{"index size", 12, 0xFFFFFFF0u},
                              HeaderCase{"version", 4, 2}, HeaderCase{"reserved", 20, 1}}) {
    std::vector<uint8_t> bytes = WriteArchiveBytes(good, data, kTestKey);
    // The version is two bytes wide and the others four, each written low byte first.
    for (int i = 0; i < (h.field == 4 ? 2 : 4); ++i) {
      bytes[h.field + i] = static_cast<uint8_t>(h.value >> (8 * i));
    }
    EXPECT_FALSE(reader.OpenMemory(bytes, kTestKey)) << h.what;
  }
}

// Points the asset lookup at a temporary folder holding gsx.akn, with outside.txt one level above
// it, and turns archives on with extension akn and kTestKey; TearDown undoes both.
class AssetFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel runs apart, and remove_all clears whatever an earlier run
    // left.
    root_ = fs::temp_directory_path() / ("tovanic_assets_" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "assets");
    std::vector<uint8_t> archive;
    ASSERT_TRUE(EncodeArchive({{"x.png", Bytes("archived")}, {"sub/y.txt", Bytes("deep")}},
                              kTestKey, archive));
    Write(root_ / "assets" / "gsx.akn", archive);
    Write(root_ / "outside.txt", Bytes("secret"));
    savedFolder_ = AssetFolder();
    SetAssetFolder((root_ / "assets").c_str());
    EnableArchives(true);
    SetArchiveExtension("akn");
    SetArchiveKey(kTestKey);
  }
  void TearDown() override {
    EnableArchives(false);  // as at program start
    SetAssetFolder(savedFolder_.c_str());
    fs::remove_all(root_);
  }
  static void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  }
  // Returns the text or "<missing>", checking that a detached reader agrees on both presence and
  // bytes.
  static std::string Read(const char* path) {
    std::vector<uint8_t> out, detached;
    const bool found = ReadAssetBytes(path, out);
    // A reader detached now, for another thread, finds the same bytes.
    EXPECT_EQ(DetachedAssetReader(path)(detached), found) << path;
    EXPECT_EQ(detached, out) << path;
    if (!found) return "<missing>";
    return {out.begin(), out.end()};
  }
  fs::path root_;
  std::string savedFolder_;
};

TEST_F(AssetFilesTest, LooseFileWinsOverArchive) {
  EXPECT_EQ(Read("gsx/x.png"), "archived");
  EXPECT_EQ(Read("gsx/sub/y.txt"), "deep");
  // 8 is the length of "archived".
  EXPECT_EQ(AssetSize("gsx/x.png"), 8);
  EXPECT_EQ(Read("gsx/none.png"), "<missing>");
  EXPECT_EQ(AssetSize("gsx/none.png"), -1);
  // The first path segment picks the archive, and there is no se.akn.
  EXPECT_EQ(Read("se/23.wav"), "<missing>");  // no se.akn at all

  // A loose file at the same path now wins, with its own size of 6.
  Write(root_ / "assets" / "gsx" / "x.png", Bytes("loose!"));
  EXPECT_EQ(Read("gsx/x.png"), "loose!");
  EXPECT_EQ(AssetSize("gsx/x.png"), 6);
}

TEST_F(AssetFilesTest, ArchivesNeedToBeEnabledAndKeyed) {
  // The enable flag, the key and the extension must each match.
  EnableArchives(false);
  EXPECT_EQ(Read("gsx/x.png"), "<missing>");
  EnableArchives(true);
  SetArchiveKey("otherKey");
  EXPECT_EQ(Read("gsx/x.png"), "<missing>");
  SetArchiveKey(kTestKey);
  SetArchiveExtension("dat");
  EXPECT_EQ(Read("gsx/x.png"), "<missing>");
  SetArchiveExtension("akn");
  EXPECT_EQ(Read("gsx/x.png"), "archived");

  // A damaged archive on disk is simply not there.
  std::vector<uint8_t> cut = SampleArchive();
  // One byte short, so the archive fails to open and its files count as absent.
  cut.resize(cut.size() - 1);
  Write(root_ / "assets" / "csx.akn", cut);
  EXPECT_EQ(Read("csx/title.png"), "<missing>");
  EXPECT_EQ(AssetSize("csx/title.png"), -1);
}

TEST_F(AssetFilesTest, PathsCannotLeaveTheAssetFolder) {
  const std::string outside = (root_ / "outside.txt").string();
  // Any ".." step or absolute path is refused, even "gsx/../gsx/x.png", which would land back
  // inside the folder.
  for (const char* path : {"../outside.txt", "gsx/../../outside.txt", outside.c_str(), "..",
                           "gsx/../gsx/x.png", ""}) {
    EXPECT_EQ(Read(path), "<missing>") << path;
    EXPECT_EQ(AssetSize(path), -1) << path;
    EXPECT_EQ(AssetOpen(path), -1) << path;
  }
  EXPECT_FALSE(IsSafeAssetPath(nullptr));
  // A name that merely starts with two dots is not a parent step.
  EXPECT_TRUE(IsSafeAssetPath("gsx/..x.png"));
}

TEST_F(AssetFilesTest, HandlesReadInPiecesAndRunOut) {
  const int h = AssetOpen("gsx/sub/y.txt");
  ASSERT_NE(h, -1);
  char buffer[16] = {};
  // The 4-byte "deep" reads 3 bytes, then the 1 left though 16 are asked for, then 0.
  EXPECT_EQ(AssetRead(buffer, 3, h), 3);
  EXPECT_EQ(std::string(buffer, 3), "dee");
  EXPECT_EQ(AssetRead(buffer, sizeof buffer, h), 1);
  EXPECT_EQ(buffer[0], 'p');
  EXPECT_EQ(AssetRead(buffer, sizeof buffer, h), 0);
  AssetClose(h);
  // A closed or never-issued handle reads -1.
  EXPECT_EQ(AssetRead(buffer, 1, h), -1);
  EXPECT_EQ(AssetRead(buffer, 1, 12345), -1);
  AssetClose(-1);  // ignored

  // The table is small and fixed; a closed slot is reused.
  std::vector<int> handles;
  // Opens until the table is full.
  for (int h2; (h2 = AssetOpen("gsx/x.png")) != -1;) handles.push_back(h2);
  EXPECT_GE(handles.size(), 4u);
  AssetClose(handles[0]);
  // With every other slot still held, the freed one is the only free slot, so its number comes
  // back.
  EXPECT_EQ(AssetOpen("gsx/x.png"), handles[0]);
  // Closing them all leaves no slot held for later tests.
  for (int h2 : handles) AssetClose(h2);
}

}  // namespace
