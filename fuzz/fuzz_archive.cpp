// The archive reader, index and entries. The input is an archive in its
// plain form: the target applies the key's stream itself, so that mutations
// reach the index instead of dying on scrambled bytes. When the first byte
// of the input is odd, the header's index hash is made to match the index,
// so the checks behind it are reached too.
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/archive.h"

namespace {
constexpr std::string_view kKey = TOVANIC_ARCHIVE_KEY;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool fixHash = data[0] & 1;
  std::vector<uint8_t> bytes(data + 1, data + size);
  if (fixHash && bytes.size() >= kArchiveHeaderSize) {
    uint32_t indexSize = 0;
    std::memcpy(&indexSize, &bytes[12], 4);
    const size_t available = bytes.size() - kArchiveHeaderSize;
    if (indexSize <= available) {
      const uint32_t hash = ArchiveHash(&bytes[kArchiveHeaderSize], indexSize);
      std::memcpy(&bytes[16], &hash, 4);
    }
  }
  if (bytes.size() > kArchiveHeaderSize)
    ApplyArchiveKeystream(&bytes[kArchiveHeaderSize], bytes.size() - kArchiveHeaderSize,
                          kArchiveHeaderSize, kKey);
  ArchiveReader reader;
  if (!reader.OpenMemory(std::move(bytes), kKey)) return 0;
  std::vector<uint8_t> entry;
  for (const ArchiveRecord& record : reader.Records()) {
    if (reader.Find(record.name) != &record) __builtin_trap();
    reader.Read(record, entry);
  }
  return 0;
}
