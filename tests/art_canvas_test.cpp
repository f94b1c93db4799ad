// The drawing library of the picture generator: what it writes is what the
// game decodes, and its transforms and palette reduction do what they say.
#include <gtest/gtest.h>

#ifdef TOVANIC_GEN_IMAGES

#include "art/canvas.h"
#include "art/font.h"
#include "game_fixture.h"
#include "platform/image_codec.h"

namespace {

Picture Decode(const TempDir& dir, const std::string& rel) {
  const std::vector<uint8_t> bytes = dir.Read(rel);
  Picture pic;
  EXPECT_TRUE(DecodePicture(bytes.data(), bytes.size(), pic)) << rel;
  return pic;
}

TEST(ArtCanvas, WrittenPicturesDecodeToTheSamePixels) {
  // An odd width catches row-stride faults; half alpha must survive PNG.
  art::Canvas c(7, 3);
  c.Put(0, 0, art::Hex(0x102030));
  c.Put(6, 2, art::Hex(0xff8000, 128));
  c.Put(3, 1, art::Hex(0x00ff00));
  TempDir dir;
  std::string error;
  ASSERT_TRUE(art::WritePng(c, dir.At("sub/a.png"), &error)) << error;
  const Picture png = Decode(dir, "sub/a.png");
  ASSERT_EQ(png.width, 7);
  ASSERT_EQ(png.height, 3);
  EXPECT_EQ(png.pixels[0], 0xFF102030u);
  EXPECT_EQ(png.pixels[2 * 7 + 6], 0x80FF8000u);
  EXPECT_EQ(png.pixels[1 * 7 + 3], 0xFF00FF00u);
  EXPECT_EQ(png.pixels[1], 0x00000000u);  // transparent is written as clear black

  art::Canvas sky(16, 8, art::Hex(0x4080c0));
  ASSERT_TRUE(art::WriteJpeg(sky, dir.At("b.jpg"), 92, &error)) << error;
  const Picture jpg = Decode(dir, "b.jpg");
  ASSERT_EQ(jpg.width, 16);
  ASSERT_EQ(jpg.height, 8);
  const uint32_t p = jpg.pixels[5 * 16 + 9];
  EXPECT_NEAR(int((p >> 16) & 0xFF), 0x40, 4);
  EXPECT_NEAR(int((p >> 8) & 0xFF), 0x80, 4);
  EXPECT_NEAR(int(p & 0xFF), 0xC0, 4);
}

TEST(ArtCanvas, TurnsAndFlipsMoveCornersWhereExpected) {
  art::Canvas c(3, 2);
  c.Put(0, 0, art::Hex(0xff0000));  // top left
  struct Case {
    art::Canvas out;
    int w, h, x, y;
  };
  const Case cases[] = {
      {c.Rotated90(1), 2, 3, 1, 0},   // clockwise: top left goes top right
      {c.Rotated90(2), 3, 2, 2, 1},
      {c.Rotated90(3), 2, 3, 0, 2},
      {c.Rotated90(-1), 2, 3, 0, 2},
      {c.FlippedH(), 3, 2, 2, 0},
      {c.FlippedV(), 3, 2, 0, 1},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(k.out.w(), k.w);
    EXPECT_EQ(k.out.h(), k.h);
    EXPECT_EQ(k.out.Get(k.x, k.y), art::Hex(0xff0000));
  }
}

TEST(ArtCanvas, QuantizeDithersBetweenTheNearestColours) {
  const art::Rgba bw[2] = {art::Hex(0x000000), art::Hex(0xffffff)};
  auto whiteShare = [&](uint32_t grey, bool dither) {
    art::Canvas c(8, 8, art::Hex(grey));
    c.Quantize(0, 0, 8, 8, bw, 2, dither);
    int white = 0;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) white += c.Get(x, y) == bw[1];
    return white;
  };
  EXPECT_EQ(whiteShare(0x808080, true), 32);
  EXPECT_EQ(whiteShare(0x202020, false), 0);
  EXPECT_GT(whiteShare(0xc0c0c0, true), 32);
  EXPECT_LT(whiteShare(0x404040, true), 32);
  // Transparent pixels stay transparent.
  art::Canvas clear(2, 2);
  clear.Quantize(0, 0, 2, 2, bw, 2, true);
  EXPECT_EQ(clear.Get(1, 1).a, 0);
}

// A character the bundled font lacks would be drawn as an empty box: the font
// names it so that the picture generator can refuse to go on.
TEST(ArtFont, NamesTheCharactersItHasNoGlyphFor) {
  art::Font font(TOVANIC_FONT_PATH);
  ASSERT_TRUE(font.ok()) << font.error();
  art::Canvas c(200, 40);
  font.Draw(c, 0, 0, "ステージ：４ 制限時間", 16, art::Hex(0xffffff));
  EXPECT_EQ(font.MissingGlyphs(), "");
  font.Draw(c, 0, 0, "鍵\xF0\x9F\x98\x80", 16, art::Hex(0xffffff));  // U+1F600, an emoji
  EXPECT_EQ(font.MissingGlyphs(), "U+1F600");
}

}  // namespace

#else

// Reported as skipped rather than left out, so a build without the picture
// generator shows that these checks did not run.
TEST(ArtCanvas, NeedsThePictureGenerator) { GTEST_SKIP() << "built without tovanic-gen-images"; }

#endif

