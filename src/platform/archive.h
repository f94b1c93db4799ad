// Keyed asset archives (".akn"): one file holds the files of one top folder
// of the asset tree, under names relative to that folder ("title.png" and
// "3/48.png" in gsx.akn and csx.akn).
//
// Layout, all integers little-endian:
//   header (24 bytes, plain):
//     0  magic "TVAK"
//     4  u16 format version (1)
//     6  u16 flags (0)
//     8  u32 entry count
//    12  u32 index size in bytes
//    16  u32 FNV-1a hash of the plain index (a wrong key fails here)
//    20  u32 reserved (0)
//   Any other magic, version, flags or reserved value is refused.
//   index (index size bytes), one record per entry, names in strictly
//   increasing byte order:
//     u16 name length, name bytes (UTF-8, '/' separated, no NUL),
//     u32 data offset from the start of the file, u32 size,
//     u32 FNV-1a hash of the plain data
//   data: the entries' bytes back to back in index order, from the end of
//   the index to the end of the file.
// Index and data are XORed with a keystream drawn from the key and the
// absolute file position of each byte, so any entry can be decoded alone.
//
// The reader trusts nothing: every count, offset and size is checked against
// the real file size before anything is allocated or read, entries must tile
// the data area exactly (no gaps, no overlaps), and names that are absolute,
// empty or contain "." or ".." components make the whole archive invalid.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

constexpr char kArchiveMagic[4] = {'T', 'V', 'A', 'K'};
constexpr uint16_t kArchiveVersion = 1;
constexpr uint32_t kArchiveHeaderSize = 24;
constexpr uint32_t kArchiveMaxNameLength = 1024;

// A file to be packed: its name inside the archive and its bytes.
struct ArchiveInput {
  std::string name;
  std::vector<uint8_t> bytes;
};

// One index record as stored in the file.
struct ArchiveRecord {
  std::string name;
  uint32_t offset = 0;
  uint32_t size = 0;
  uint32_t hash = 0;
};

uint32_t ArchiveHash(const uint8_t* bytes, size_t size);

// XORs bytes that sit at `fileOffset` in an archive with the key's stream.
// Applying it twice gives the original bytes back.
void ApplyArchiveKeystream(uint8_t* bytes, size_t size, uint64_t fileOffset, std::string_view key);

// true for a relative name made of non-empty components other than "." and
// "..", separated by single '/', without backslashes or NUL bytes.
bool IsValidArchiveName(std::string_view name);

// Builds a whole archive from the given files, sorted by name. false (with a
// message in *error when given) on an invalid or duplicate name, or when the
// archive would not fit the format's 32-bit offsets.
bool EncodeArchive(std::vector<ArchiveInput> inputs, std::string_view key,
                   std::vector<uint8_t>& out, std::string* error = nullptr);

// Writes header, index and data exactly as given, checking nothing. The
// encoder uses it after laying out the records; tests use it to forge
// archives the reader must refuse.
std::vector<uint8_t> WriteArchiveBytes(const std::vector<ArchiveRecord>& records,
                                       const std::vector<uint8_t>& data, std::string_view key);

// An opened archive: the index is read and checked once, entries are read
// from the file (or from memory) on demand.
class ArchiveReader {
 public:
  ArchiveReader() = default;
  ~ArchiveReader();
  ArchiveReader(const ArchiveReader&) = delete;
  ArchiveReader& operator=(const ArchiveReader&) = delete;

  // false when the file is missing or not a valid archive for this key.
  bool OpenFile(const std::string& path, std::string_view key);
  bool OpenMemory(std::vector<uint8_t> bytes, std::string_view key);
  void Close();

  bool IsOpen() const { return open_; }
  const std::vector<ArchiveRecord>& Records() const { return records_; }
  const ArchiveRecord* Find(std::string_view name) const;
  // false when the bytes cannot be read or do not match their hash.
  bool Read(const ArchiveRecord& record, std::vector<uint8_t>& out);
  // At most the first `maxSize` bytes, decoded but not checked against the
  // hash (a whole Read does that): for a look at a file's header.
  bool ReadPrefix(const ArchiveRecord& record, size_t maxSize, std::vector<uint8_t>& out);

 private:
  bool ReadAt(uint64_t offset, uint8_t* dst, size_t size);
  bool ParseIndex();

  std::FILE* file_ = nullptr;
  std::vector<uint8_t> memory_;
  bool fromMemory_ = false;
  bool open_ = false;
  uint64_t fileSize_ = 0;
  std::string key_;
  std::vector<ArchiveRecord> records_;
};
