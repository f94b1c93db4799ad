// Every rectangle the player, enemy, shot and effect drawing reads from the
// character, enemy and effect pictures must lie inside the picture and hold
// a drawn picture. The sizes and rectangles come from the layout the game and
// the generator share; when the generated pictures are present in the build
// tree their content is checked too.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "assets/effect_sheets.h"
#include "assets/enemy_sheet.h"
#include "assets/player_sheet.h"

namespace {

namespace ps = player_sheet;
namespace es = enemy_sheet;

struct Sheet {
  const char* path;
  int w, h;
};

constexpr Sheet kSheets[] = {
    {"gsx/m01.png", ps::small::kSheetW, ps::small::kSheetH},
    {"gsx/ferlin.png", ps::small::kSheetW, ps::small::kSheetH},
    {"gsx/hostri.png", ps::small::kSheetW, ps::small::kSheetH},
    {"gsx/dunva.png", ps::large::kSheetW, ps::large::kSheetH},
    {"gsx/plisket.png", ps::large::kSheetW, ps::large::kSheetH},
    {"gsx/en.png", es::kSheetW, es::kSheetH},
    {"gsx/exp_01.png", blasts::kExplosionW, blasts::kExplosionH},
    {"gsx/exp.png", blasts::kBurstW, blasts::kBurstH},
};

// `count` rectangles of w x h starting at (x, y), each `step` pixels to the
// right of the previous one. `sheets` is a bit set over kSheets.
struct Strip {
  unsigned sheets;
  int x, y, w, h, count, step;
  const char* what;
};
// The character and enemy sheets' strips all run to the right.
constexpr Strip On(unsigned sheets, const SheetStrip& s, const char* what) {
  return {sheets, s.x, s.y, s.w, s.h, s.count, s.stepX, what};
}
constexpr Strip On(unsigned sheets, const SheetRect& r, const char* what) {
  return {sheets, r.x, r.y, r.w, r.h, 1, 0, what};
}

constexpr unsigned kHeroine = 1, kFerlin = 2, kHostri = 4, kDunva = 8, kPlisket = 16, kEnemies = 32,
                   kExplosion = 64, kSparks = 128;
constexpr unsigned kSmall = kHeroine | kFerlin | kHostri, kLarge = kDunva | kPlisket;

constexpr Strip kReads[] = {
    // Heroine, ferlin, hostri: 30 x 50 body pictures, 80 x 80 attack and miss.
    On(kSmall, ps::small::kCheer, "goal and waiting loop"),
    On(kSmall, ps::small::kMagic, "magic shot"),
    On(kSmall, ps::small::kStand, "standing loops, stage card"),
    On(kSmall, ps::small::kRise, "rising"),
    On(kSmall, ps::small::kFall, "falling"),
    On(kSmall, ps::small::kWalk, "walking"),
    On(kSmall, ps::small::kClimb, "climbing"),
    On(kSmall, ps::small::kScorched, "miss by a shot"),
    On(kSmall, ps::small::kFlames, "flames on the player"),
    On(kSmall, ps::small::kAttack, "strike or throw"),
    On(kSmall, ps::small::kMiss, "miss"),
    On(kSmall, ps::small::kGameOver, "game over"),
    On(kHeroine | kFerlin, ps::small::kGlow[0], "attack glow"),
    On(kHeroine | kFerlin, ps::small::kGlow[1], "attack glow"),
    On(kHeroine | kFerlin, ps::small::kGlow[2], "attack glow"),
    On(kHeroine | kFerlin, ps::small::kGlow[3], "attack glow"),
    On(kHeroine, ps::small::kWalkAway, "prologue walk"),
    On(kHeroine, ps::heroine::kSitDown, "ending: sitting down"),
    On(kHeroine, ps::heroine::kCloseUp, "ending: close-up"),
    On(kHeroine, ps::heroine::kAdviser, "ending: the adviser"),
    On(kHeroine, ps::heroine::kTable, "ending: table"),
    On(kHeroine, ps::heroine::kSittingAdviser, "ending: sitting figure"),
    On(kHeroine, ps::heroine::kTeaTable, "ending: tea table"),
    On(kFerlin, ps::ferlin::kKnife, "knife"),
    On(kFerlin, ps::ferlin::kKnifeHalves, "broken knife"),
    On(kHostri, ps::hostri::kDetonate, "detonating"),
    On(kHostri, ps::hostri::kPlaceSeal, "placing a seal"),
    On(kHostri, ps::hostri::kAmulet, "amulet"),
    On(kHostri, ps::hostri::kSeal, "seal"),
    // Dunva and plisket: 80 x 80 pictures.
    On(kDunva, ps::dunva::kCheer, "goal and waiting loop"),
    On(kDunva, ps::dunva::kWalk, "walking"),
    On(kDunva, ps::dunva::kStand, "standing, stage card"),
    On(kDunva, ps::dunva::kFall, "falling, gliding"),
    On(kDunva, ps::dunva::kFanSweep, "fan attack"),
    On(kDunva, ps::dunva::kWind, "fan strike"),
    On(kPlisket, ps::plisket::kCheer, "goal"),
    On(kPlisket, ps::plisket::kStand, "standing, stage card"),
    On(kPlisket, ps::plisket::kWalk, "walking"),
    On(kPlisket, ps::plisket::kFall, "falling"),
    On(kPlisket, ps::plisket::kFreezeCharge, "freeze charge"),
    On(kPlisket, ps::plisket::kRapidFire, "rapid fire"),
    On(kPlisket, ps::plisket::kFreezeAura, "freeze aura"),
    On(kLarge, ps::large::kRise, "rising"),
    On(kLarge, ps::large::kMiss, "miss"),
    On(kLarge, ps::large::kScorched, "miss by a shot"),
    On(kLarge, ps::large::kClimb, "climbing"),
    On(kLarge, ps::large::kFlames, "flames on the player"),
    On(kLarge, ps::large::kGameOver, "game over"),
    // Enemies.
    On(kEnemies, es::kSlime, "slime"),
    On(kEnemies, es::kSlimeDefeated, "slime defeated"),
    On(kEnemies, es::kPuff, "puff"),
    On(kEnemies, es::kCoin, "coin"),
    On(kEnemies, es::kChaserHover, "chaser hovering"),
    On(kEnemies, es::kChaserChase, "chaser chasing"),
    On(kEnemies, es::kChaserGone, "chaser vanishing"),
    On(kEnemies, es::kDripForming, "drip forming"),
    On(kEnemies, es::kDripFalling, "drip falling"),
    On(kEnemies, es::kDripShatter, "drip shattering"),
    On(kEnemies, es::kWizardBody, "wizard body"),
    On(kEnemies, es::kWizardArm, "wizard arm"),
    On(kEnemies, es::kWizardArmRaised, "wizard arm raised"),
    On(kEnemies, es::kWizardFallen, "wizard fallen"),
    On(kEnemies, es::kSpirit, "spirit"),
    On(kEnemies, es::kSpiritFlash, "spirit flash"),
    On(kEnemies, es::kMonsterWalk, "monster walking"),
    On(kEnemies, es::kMonsterSmash, "monster smash"),
    On(kEnemies, es::kMonsterDefeated, "monster defeated"),
    On(kEnemies, es::kKnightDefeated, "knight defeated"),
    On(kEnemies, es::kStatue, "statue"),
    On(kEnemies, es::kKnightSwing, "knight swing"),
    On(kEnemies, es::kKnightRun, "knight guard and charge"),
    On(kEnemies, es::kCirclerFly, "circler flying"),
    On(kEnemies, es::kCirclerFolded, "circler waiting"),
    On(kEnemies, es::kCirclerDefeated, "circler defeated"),
    On(kEnemies, es::kFlyer.flap, "flyer"),
    On(kEnemies, es::kFlyer.stunned, "flyer defeated"),
    On(kEnemies, es::kFlyer.feather, "flyer's feather"),
    On(kEnemies, es::kFastFlyer.flap, "fast flyer"),
    On(kEnemies, es::kFastFlyer.stunned, "fast flyer defeated"),
    On(kEnemies, es::kFastFlyer.feather, "fast flyer's feather"),
    On(kEnemies, es::kTurretWatch, "turret watching"),
    On(kEnemies, es::kTurretFire, "turret firing"),
    On(kEnemies, es::kTurretDefeated, "turret defeated"),
};

// The reads above and every frame of the explosion, the impact sparks and
// the seal blast, including the sparks' and blast's odd source columns.
std::vector<Strip> AllReads() {
  std::vector<Strip> reads(std::begin(kReads), std::end(kReads));
  for (int f = 0; f < blasts::kExplosionFrames; ++f)
    reads.push_back(On(kExplosion, blasts::ExplosionFrame(f), "explosion"));
  for (int f = 0; f < blasts::kBurstFrames; ++f) {
    reads.push_back(On(kSparks, blasts::Spark(f), "impact spark"));
    reads.push_back(On(kSparks, blasts::SealBlast(f), "seal blast"));
  }
  return reads;
}

struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
};

// Reads a generated picture from the build tree; false when it is not there.
bool ReadPicture(const std::string& path, Picture* out) {
  FILE* fp = std::fopen(path.c_str(), "rb");
  if (!fp) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(fp);
    return false;
  }
  png_init_io(png, fp);
  png_read_info(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  out->w = static_cast<int>(png_get_image_width(png, info));
  out->h = static_cast<int>(png_get_image_height(png, info));
  out->rgba.assign(static_cast<size_t>(out->w) * out->h * 4, 0);
  std::vector<png_bytep> rows(out->h);
  for (int y = 0; y < out->h; ++y) rows[y] = out->rgba.data() + static_cast<size_t>(y) * out->w * 4;
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(fp);
  return true;
}

int OpaquePixels(const Picture& p, int x, int y, int w, int h) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (p.rgba[(static_cast<size_t>(j) * p.w + i) * 4 + 3] > 0) ++n;
  return n;
}

TEST(SpriteSheetLayout, EveryReadRectangleLiesInsideItsPicture) {
  for (const Strip& r : AllReads())
    for (size_t s = 0; s < std::size(kSheets); ++s) {
      if (!(r.sheets & (1u << s))) continue;
      for (int i = 0; i < r.count; ++i) {
        int x = r.x + i * r.step;
        EXPECT_TRUE(x >= 0 && r.y >= 0 && x + r.w <= kSheets[s].w && r.y + r.h <= kSheets[s].h)
            << kSheets[s].path << " " << r.what << " (" << x << ", " << r.y << ", " << r.w << ", " << r.h << ")";
      }
    }
}

TEST(SpriteSheetLayout, GeneratedPicturesHaveTheLayoutSizeAndDrawEveryRectangle) {
  int checked = 0;
  for (size_t s = 0; s < std::size(kSheets); ++s) {
    Picture pic;
    if (!ReadPicture(std::string(TOVANIC_RUN_DIR) + "/content_tree/" + kSheets[s].path, &pic)) continue;
    ++checked;
    ASSERT_EQ(pic.w, kSheets[s].w) << kSheets[s].path;
    ASSERT_EQ(pic.h, kSheets[s].h) << kSheets[s].path;
    for (const Strip& r : AllReads()) {
      if (!(r.sheets & (1u << s))) continue;
      for (int i = 0; i < r.count; ++i) {
        int x = r.x + i * r.step;
        // At least a fortieth of the rectangle is drawn (a forming drip is
        // the smallest picture).
        int need = std::max(8, r.w * r.h / 40);
        EXPECT_GE(OpaquePixels(pic, x, r.y, r.w, r.h), need)
            << kSheets[s].path << " " << r.what << " (" << x << ", " << r.y << ", " << r.w << ", " << r.h << ")";
      }
    }
  }
  if (checked == 0) GTEST_SKIP() << "the pictures have not been generated";
}

// Where two rectangles the game reads from the enemy sheet overlap, the
// shared pixels are clear, so that neither picture shows a piece of the other.
TEST(SpriteSheetLayout, EnemyPicturesDoNotShowPiecesOfEachOther) {
  Picture pic;
  if (!ReadPicture(std::string(TOVANIC_RUN_DIR) + "/content_tree/gsx/en.png", &pic))
    GTEST_SKIP() << "the pictures have not been generated";
  struct Rect {
    int x, y, w, h;
    const char* what;
  };
  std::vector<Rect> rects;
  for (const Strip& r : AllReads())
    if (r.sheets & kEnemies)
      for (int i = 0; i < r.count; ++i) rects.push_back({r.x + i * r.step, r.y, r.w, r.h, r.what});
  int overlaps = 0;
  for (size_t a = 0; a < rects.size(); ++a)
    for (size_t b = a + 1; b < rects.size(); ++b) {
      const Rect& p = rects[a];
      const Rect& q = rects[b];
      const int x0 = std::max(p.x, q.x), x1 = std::min(p.x + p.w, q.x + q.w);
      const int y0 = std::max(p.y, q.y), y1 = std::min(p.y + p.h, q.y + q.h);
      if (x0 >= x1 || y0 >= y1) continue;
      ++overlaps;
      EXPECT_EQ(OpaquePixels(pic, x0, y0, x1 - x0, y1 - y0), 0)
          << p.what << " (" << p.x << ", " << p.y << ") and " << q.what << " (" << q.x << ", " << q.y << ")";
    }
  EXPECT_GE(overlaps, 1);  // the spirit's flash reaches into the monster's first smash picture
}

// The explosion, spark, blast and flash frames are soft glows drawn whole: nothing
// of them touches the edge of the rectangle the game reads, so no picture is
// cut off and none shows a piece of its neighbour.
TEST(SpriteSheetLayout, EffectFramesAreWholePicturesInsideTheirRectangles) {
  struct Read {
    const char* path;
    int x, y, size;
  };
  std::vector<Read> reads;
  auto add = [&reads](const char* path, const SheetRect& r) { reads.push_back({path, r.x, r.y, r.w}); };
  for (int f = 0; f < blasts::kExplosionFrames; ++f) add("gsx/exp_01.png", blasts::ExplosionFrame(f));
  for (int f = 0; f < blasts::kBurstFrames; ++f) {
    add("gsx/exp.png", blasts::Spark(f));
    add("gsx/exp.png", blasts::SealBlast(f));
  }
  for (int f = 0; f < etc1::kBurstFlash.count; ++f) add("gsx/etc1.png", etc1::kBurstFlash.At(f));
  int checked = 0;
  for (const Read& r : reads) {
    Picture pic;
    if (!ReadPicture(std::string(TOVANIC_RUN_DIR) + "/content_tree/" + r.path, &pic)) continue;
    ++checked;
    const int inner = r.size - 4;
    const int ring = OpaquePixels(pic, r.x, r.y, r.size, r.size) -
                     OpaquePixels(pic, r.x + 2, r.y + 2, inner, inner);
    EXPECT_EQ(ring, 0) << r.path << " (" << r.x << ", " << r.y << ")";
  }
  if (checked == 0) GTEST_SKIP() << "the pictures have not been generated";
}

}  // namespace
