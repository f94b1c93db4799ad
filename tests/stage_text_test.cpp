/*
 * Checks the two converters between a stage record and its text form. Text made by
 * StageBytesToText must compile back through StageTextToBytes to the same bytes, whatever the
 * size. A hand-written text must put its grid characters, type, time digits and world at the
 * record's offsets. Broken texts must be refused with an error that names a line. Stage texts kept
 * under the source tree are read through ReadStageFile and put through the same round trip.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "stage/stage_format.h"
#include "stage_text.h"

namespace {

// Any byte sequence survives text and back: short, exact, long, garbled.
TEST(StageText, RoundTripIsExact) {
  // A fixed seed gives every run the same bytes, so a failure repeats.
  std::mt19937 rng(3);
  // The sizes cluster around 4880, the length of a saved slot file in the slot tests, and go one
  // byte either side of it. Empty, one byte and far longer records are tried as well.
  const size_t sizes[] = {0, 1, 4800, 4805, 4806, 4830, 4879, 4880, 4881, 4913, 10000};
  for (size_t size : sizes) {
    for (bool sparse : {false, true}) {
      std::vector<uint8_t> bytes(size);
      // Sparse fill leaves about seven bytes in eight zero, since rng() % 8 == 0 picks a random
      // byte one time in eight. Dense fill is random throughout.
      for (uint8_t& b : bytes) b = sparse ? uint8_t(rng() % 8 == 0 ? rng() : 0) : uint8_t(rng());
      const std::string text = StageBytesToText(bytes);
      std::vector<uint8_t> back;
      std::string error;
      SCOPED_TRACE(::testing::Message() << size << (sparse ? " sparse" : " dense"));
      ASSERT_TRUE(StageTextToBytes(text, back, error)) << error;
      EXPECT_EQ(back, bytes);
    }
  }
}

TEST(StageText, ReadableFormAndItsMistakes) {
  std::string grid;
  for (int row = 0; row < kGridRows; ++row) {
    std::string line(kGridColumns, '.');
    // Cells land at row * 80 + column, so the 'k' at row 29, column 1 is checked at byte 2321.
    if (row == 29) line.replace(0, 2, "=k");
    if (row == 28) line[5] = 'x';
    grid += line + "\n";
  }
  // Comment lines are skipped. The legend maps each grid character to a cell code, and '.' is left
  // unlisted.
  const std::string head =
      "# a comment\nformat: tovanic-stage 1\ntype: 2\ntime: 50\nworld: 3\n"
      "legend: = 1 wide strip\nlegend: k 98 key\nlegend: x 97 start\n";
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(StageTextToBytes(head + "grid:\n" + grid, bytes, error)) << error;
  ASSERT_EQ(bytes.size(), size_t(kStageFileSize));
  EXPECT_EQ(bytes[29 * 80], 1);
  EXPECT_EQ(bytes[29 * 80 + 1], kCodeKey);
  EXPECT_EQ(bytes[28 * 80 + 5], kCodeStart);
  EXPECT_EQ(bytes[kOffsetStageType], 2);
  // time: 50 is stored as three decimal digits: hundreds 0, tens 5, units 0.
  EXPECT_EQ(bytes[kOffsetTimeHundreds], 0);
  EXPECT_EQ(bytes[kOffsetTimeTens], 5);
  EXPECT_EQ(bytes[kOffsetTimeUnits], 0);
  EXPECT_EQ(bytes[kOffsetWorldSet], 3);

  struct Bad {
    std::string text;
    const char* why;
  };
  // Each text breaks one rule. grid.size() - 81 drops the last row, which is 80 characters plus
  // its newline.
  const Bad bad[] = {
      {head + "grid:\n" + grid.substr(0, grid.size() - 81), "a row missing"},
      {head + "grid:\n" + "=" + grid, "a row too long"},
      {head + "grid:\n" + "Q" + grid.substr(1), "a character outside the legend"},
      {head + "legend: k 30\ngrid:\n" + grid, "a character given twice"},
      {head + "time: 1000\ngrid:\n" + grid, "time given twice"},
      {"format: tovanic-stage 1\ntype: 2\ntime: 1000\nworld: 1\ngrid:\n" + grid, "time past 999"},
      {"format: tovanic-stage 1\ntype: 2\nworld: 1\ngrid:\n" + grid, "no time"},
      {head + "colour: red\ngrid:\n" + grid, "an unknown key"},
      {"type: 2\n", "no format line"},
  };
  for (const Bad& b : bad) {
    EXPECT_FALSE(StageTextToBytes(b.text, bytes, error)) << b.why;
    // A refusal must also say where, so the error has to contain "line ".
    EXPECT_NE(error.find("line "), std::string::npos) << b.why;
  }
}

// Every main stage in the repository compiles and round-trips.
TEST(StageText, RepositoryStagesCompile) {
  const std::filesystem::path dir = std::filesystem::path(TOVANIC_SOURCE_DIR) / "content/stages/main";
  // Reported as skipped, so a tree without stage texts shows that nothing was checked.
  if (!std::filesystem::exists(dir)) GTEST_SKIP() << "no stages";
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".txt") continue;
    SCOPED_TRACE(entry.path().string());
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(ReadStageFile(entry.path().c_str(), bytes, error)) << error;
    EXPECT_EQ(bytes.size(), size_t(kStageFileSize));
    std::vector<uint8_t> back;
    // Compiling a stage's text, writing it back as text and compiling again must give the same
    // bytes.
    ASSERT_TRUE(StageTextToBytes(StageBytesToText(bytes), back, error)) << error;
    EXPECT_EQ(back, bytes);
  }
}

}  // namespace
