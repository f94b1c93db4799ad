/*
 * Packs named files into one keyed archive and reads them back in the layout that archive.h
 * describes. EncodeArchive sorts and checks its inputs, lays out each entry's offset, size and
 * hash, and hands the records to WriteArchiveBytes, which writes the header plain and XORs
 * everything after it with the keystream. An ArchiveReader must be opened, from a file or from
 * memory, before Find or Read work. Opening reads, decodes and checks the whole index once into
 * records_. Each Read then fetches one entry through ReadAt, decodes it with the keystream at its
 * own file offset and checks its hash.
 */
#include "platform/archive.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Smallest index record: name length, a one-byte name, offset, size, hash.
constexpr uint32_t kMinRecordSize = 2 + 1 + 12;

// Little-endian reads; ParseIndex checks that the bytes lie inside its buffer before calling
// these.
uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

uint32_t Get32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Appends the low 16 bits of v, low byte first; Put32 writes two such halves, so 0x01020304
// becomes 04 03 02 01.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// A 64-bit FNV-1a hash of the key, so the whole keystream depends on every byte of the key.
uint64_t KeySeed(std::string_view key) {
  uint64_t h = 0xCBF29CE484222325ull;
  for (unsigned char c : key) {
    h = (h ^ c) * 0x100000001B3ull;
  }
  return h;
}

// One 64-bit word of keystream per 8-byte block of the file.
uint64_t KeyBlock(uint64_t seed, uint64_t block) {
  // Mixes the block index into the seed with a multiply followed by xor-shift and multiply steps;
  // the word depends only on seed and block, which lets any byte range be decoded without the
  // bytes before it.
  uint64_t x = seed ^ (block * 0x9E3779B97F4A7C15ull);
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace

// 32-bit FNV-1a over plain (decoded) bytes, used both for the index hash in the header and for
// each entry's hash in its record.
uint32_t ArchiveHash(const uint8_t* bytes, size_t size) {
  uint32_t h = 0x811C9DC5u;
  for (size_t i = 0; i < size; ++i) {
    h = (h ^ bytes[i]) * 0x01000193u;
  }
  return h;
}

void ApplyArchiveKeystream(uint8_t* bytes, size_t size, uint64_t fileOffset,
                           std::string_view key) {
  const uint64_t seed = KeySeed(key);
  // The byte at file position p is XORed with byte p mod 8 of the word for block p / 8. For
  // example, fileOffset 30 starts in block 3 and takes byte 6 of its word; at position 32 the loop
  // moves on to block 4.
  uint64_t block = fileOffset >> 3;
  uint64_t word = KeyBlock(seed, block);
  for (size_t i = 0; i < size; ++i) {
    const uint64_t pos = fileOffset + i;
    // A new word is computed only when a block boundary is crossed, so at most once per 8 bytes.
    if ((pos >> 3) != block) {
      block = pos >> 3;
      word = KeyBlock(seed, block);
    }
    bytes[i] ^= static_cast<uint8_t>(word >> (8 * (pos & 7)));
  }
}

// Splits on '/' and checks each component. A leading, trailing or doubled '/' yields an empty
// component, so "/a", "a/" and "a//b" are refused.
bool IsValidArchiveName(std::string_view name) {
  if (name.empty() || name.size() > kArchiveMaxNameLength) return false;
  size_t start = 0;
  while (true) {
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (part.find('\\') != std::string_view::npos || part.find('\0') != std::string_view::npos) {
      return false;
    }
    if (end == name.size()) return true;
    start = end + 1;
  }
}

// The index is built first because the header needs its size and its hash. Records are written in
// the order given, unchecked.
std::vector<uint8_t> WriteArchiveBytes(const std::vector<ArchiveRecord>& records,
                                       const std::vector<uint8_t>& data, std::string_view key) {
  std::vector<uint8_t> index;
  for (const ArchiveRecord& r : records) {
    Put16(index, static_cast<uint32_t>(r.name.size()));
    index.insert(index.end(), r.name.begin(), r.name.end());
    Put32(index, r.offset);
    Put32(index, r.size);
    Put32(index, r.hash);
  }
  // Header fields in order: magic, version, flags, count, index size, index hash and reserved, 24
  // bytes in all as kArchiveHeaderSize says.
  std::vector<uint8_t> out(kArchiveMagic, kArchiveMagic + 4);
  Put16(out, kArchiveVersion);
  Put16(out, 0);
  Put32(out, static_cast<uint32_t>(records.size()));
  Put32(out, static_cast<uint32_t>(index.size()));
  Put32(out, ArchiveHash(index.data(), index.size()));
  Put32(out, 0);
  out.insert(out.end(), index.begin(), index.end());
  out.insert(out.end(), data.begin(), data.end());
  // Only the index and the data are XORed; the header stays plain so the reader can learn the
  // index size before decoding anything.
  ApplyArchiveKeystream(out.data() + kArchiveHeaderSize, out.size() - kArchiveHeaderSize,
                        kArchiveHeaderSize, key);
  return out;
}

// Takes the inputs by value so it can sort its own copy.
bool EncodeArchive(std::vector<ArchiveInput> inputs, std::string_view key,
                   std::vector<uint8_t>& out, std::string* error) {
  auto fail = [&](const std::string& message) {
    if (error) *error = message;
    return false;
  };
  // Sorting puts duplicate names next to each other, so one pass over neighbours finds them, and
  // gives the strictly increasing order the reader demands.
  std::sort(inputs.begin(), inputs.end(),
            [](const ArchiveInput& a, const ArchiveInput& b) { return a.name < b.name; });
  uint64_t indexSize = 0;
  for (size_t i = 0; i < inputs.size(); ++i) {
    if (!IsValidArchiveName(inputs[i].name)) return fail("invalid name: " + inputs[i].name);
    if (i > 0 && inputs[i].name == inputs[i - 1].name) {
      return fail("duplicate name: " + inputs[i].name);
    }
    // Each record takes 2 + name length + 12 bytes. For example, "a.png" and "b/c.png" give 19 +
    // 21 = 40 bytes of index, so the first entry's data starts at 24 + 40 = 64.
    indexSize += 2 + inputs[i].name.size() + 12;
  }
  uint64_t offset = kArchiveHeaderSize + indexSize;
  std::vector<ArchiveRecord> records;
  std::vector<uint8_t> data;
  for (const ArchiveInput& in : inputs) {
    // Checked before the casts below: offsets and sizes are stored as u32, so each entry must end
    // at or below the largest u32.
    if (offset + in.bytes.size() > std::numeric_limits<uint32_t>::max()) {
      return fail("archive larger than 4 GiB");
    }
    records.push_back({in.name, static_cast<uint32_t>(offset),
                       static_cast<uint32_t>(in.bytes.size()),
                       ArchiveHash(in.bytes.data(), in.bytes.size())});
    data.insert(data.end(), in.bytes.begin(), in.bytes.end());
    offset += in.bytes.size();
  }
  out = WriteArchiveBytes(records, data, key);
  return true;
}

ArchiveReader::~ArchiveReader() { Close(); }

// Resets every field except key_, so one reader can be opened again; each Open calls it first, and
// a failed open calls it again to release the file.
void ArchiveReader::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  memory_.clear();
  fromMemory_ = false;
  open_ = false;
  fileSize_ = 0;
  records_.clear();
}

bool ArchiveReader::OpenFile(const std::string& path, std::string_view key) {
  Close();
  file_ = std::fopen(path.c_str(), "rb");
  if (!file_) return false;
  // Only a regular file has a size worth checking offsets against.
  struct stat st;
  if (fstat(fileno(file_), &st) != 0 || !S_ISREG(st.st_mode)) {
    Close();
    return false;
  }
  fileSize_ = static_cast<uint64_t>(st.st_size);
  key_ = key;
  // The reader counts as open only once the whole index has parsed.
  open_ = ParseIndex();
  if (!open_) Close();
  return open_;
}

// The bytes are moved in and kept; fileSize_ is their length, so the same offset checks apply as
// for a file.
bool ArchiveReader::OpenMemory(std::vector<uint8_t> bytes, std::string_view key) {
  Close();
  memory_ = std::move(bytes);
  fromMemory_ = true;
  fileSize_ = memory_.size();
  key_ = key;
  open_ = ParseIndex();
  if (!open_) Close();
  return open_;
}

bool ArchiveReader::ReadAt(uint64_t offset, uint8_t* dst, size_t size) {
  // Comparing size against fileSize_ - offset, only after offset <= fileSize_ is known, keeps the
  // check from overflowing.
  if (offset > fileSize_ || size > fileSize_ - offset) return false;
  // A zero-size read succeeds without touching dst, the memory or the file.
  if (size == 0) return true;
  if (fromMemory_) {
    std::memcpy(dst, memory_.data() + offset, size);
    return true;
  }
  // fseek takes a long, so an offset beyond its range is refused instead of being cut short.
  if (!file_ || offset > static_cast<uint64_t>(std::numeric_limits<long>::max()) ||
      std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) {
    return false;
  }
  return std::fread(dst, 1, size, file_) == size;
}

bool ArchiveReader::ParseIndex() {
  uint8_t header[kArchiveHeaderSize];
  if (!ReadAt(0, header, sizeof header)) return false;
  // Any magic, version, flags or reserved value other than the expected ones ends parsing before
  // the index is read.
  if (std::memcmp(header, kArchiveMagic, 4) != 0 || Get16(header + 4) != kArchiveVersion ||
      Get16(header + 6) != 0 || Get32(header + 20) != 0) {
    return false;
  }
  const uint32_t count = Get32(header + 8);
  const uint32_t indexSize = Get32(header + 12);
  // Bounds the index by the file size and the count by the 15-byte smallest record before
  // allocating anything: a 45-byte index allows at most 3 records.
  if (indexSize > fileSize_ - kArchiveHeaderSize || count > indexSize / kMinRecordSize) {
    return false;
  }
  std::vector<uint8_t> index(indexSize);
  if (!ReadAt(kArchiveHeaderSize, index.data(), index.size())) return false;
  ApplyArchiveKeystream(index.data(), index.size(), kArchiveHeaderSize, key_);
  // The hash is taken after decoding, so a wrong key fails here, before any record is examined.
  if (ArchiveHash(index.data(), index.size()) != Get32(header + 16)) return false;

  // Records must follow each other in name order and tile the data area
  // from the end of the index to the end of the file.
  uint64_t expectedOffset = uint64_t{kArchiveHeaderSize} + indexSize;
  size_t pos = 0;
  std::vector<ArchiveRecord> records;
  records.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    // Every field is read only after a check that its bytes remain in the index.
    if (index.size() - pos < 2) return false;
    const uint16_t nameLength = Get16(&index[pos]);
    pos += 2;
    if (index.size() - pos < size_t{nameLength} + 12) return false;
    ArchiveRecord r;
    r.name.assign(reinterpret_cast<const char*>(&index[pos]), nameLength);
    pos += nameLength;
    r.offset = Get32(&index[pos]);
    r.size = Get32(&index[pos + 4]);
    r.hash = Get32(&index[pos + 8]);
    pos += 12;
    // Strictly increasing names rule out duplicates and let Find use a binary search.
    if (!IsValidArchiveName(r.name) || (!records.empty() && !(records.back().name < r.name))) {
      return false;
    }
    // Each entry must start exactly where the previous one ended, the first one right after the
    // index.
    if (r.offset != expectedOffset || r.size > fileSize_ - expectedOffset) return false;
    expectedOffset += r.size;
    records.push_back(std::move(r));
  }
  // Leftover index bytes, or data after the last entry, make the archive invalid.
  if (pos != index.size() || expectedOffset != fileSize_) return false;
  records_ = std::move(records);
  return true;
}

// Binary search over records_, which ParseIndex keeps sorted; returns null unless a record has
// exactly this name.
const ArchiveRecord* ArchiveReader::Find(std::string_view name) const {
  auto it = std::lower_bound(records_.begin(), records_.end(), name,
                             [](const ArchiveRecord& r, std::string_view n) { return r.name < n; });
  if (it == records_.end() || it->name != name) return nullptr;
  return &*it;
}

bool ArchiveReader::Read(const ArchiveRecord& record, std::vector<uint8_t>& out) {
  out.clear();
  // The record is passed in by the caller and may not come from records_, so its range is checked
  // again.
  if (!open_ || record.offset > fileSize_ || record.size > fileSize_ - record.offset) {
    return false;
  }
  std::vector<uint8_t> bytes(record.size);
  if (!ReadAt(record.offset, bytes.data(), bytes.size())) return false;
  // Decoded at its absolute file offset, matching how WriteArchiveBytes XORed it.
  ApplyArchiveKeystream(bytes.data(), bytes.size(), record.offset, key_);
  if (ArchiveHash(bytes.data(), bytes.size()) != record.hash) return false;
  out = std::move(bytes);
  return true;
}

bool ArchiveReader::ReadPrefix(const ArchiveRecord& record, size_t maxSize, std::vector<uint8_t>& out) {
  out.clear();
  if (!open_ || record.offset > fileSize_ || record.size > fileSize_ - record.offset) {
    return false;
  }
  // Reads min(record size, maxSize) bytes from the start of the entry. The hash covers the whole
  // entry, so a part cannot be checked against it.
  std::vector<uint8_t> bytes(std::min<size_t>(record.size, maxSize));
  if (!ReadAt(record.offset, bytes.data(), bytes.size())) return false;
  ApplyArchiveKeystream(bytes.data(), bytes.size(), record.offset, key_);
  out = std::move(bytes);
  return true;
}
