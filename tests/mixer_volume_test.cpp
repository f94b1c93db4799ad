// The game's 0..255 volume scale as mixer volume.
#include <gtest/gtest.h>

#include "platform/sdl/mixer_volume.h"

TEST(MixerVolume, EndsAndOutOfRangeValues) {
  EXPECT_EQ(MixerVolumeOf(0), 0);
  EXPECT_EQ(MixerVolumeOf(-5), 0);
  EXPECT_EQ(MixerVolumeOf(255), kMixerFullVolume);
  EXPECT_EQ(MixerVolumeOf(256), kMixerFullVolume);  // above 255 acts as 255
  EXPECT_EQ(MixerVolumeOf(100000), kMixerFullVolume);
  EXPECT_EQ(MixerVolumeOf(1), 1);  // quietest but not silent
}

TEST(MixerVolume, CurveRisesSlowerThanLinearAndKeepsOptionStepsApart) {
  // The options screen offers 0..100 in steps of ten: each must sound different.
  for (int v = 10; v <= 100; v += 10) EXPECT_GT(MixerVolumeOf(v), MixerVolumeOf(v - 10)) << v;
  for (int v = 1; v < 255; ++v) {
    EXPECT_GE(MixerVolumeOf(v + 1), MixerVolumeOf(v)) << v;
    EXPECT_LE(MixerVolumeOf(v), (v * kMixerFullVolume + 254) / 255) << v;
  }
  EXPECT_LT(MixerVolumeOf(128), kMixerFullVolume / 2);
}
