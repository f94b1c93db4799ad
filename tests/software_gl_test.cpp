// Which GL drivers the window gives up for SDL's software renderer.
#include <gtest/gtest.h>

#include "platform/sdl/software_gl.h"

// Each case pairs a GL driver name with the expected verdict; the hardware names that also contain
// "Mesa" or "LLVM" expect false, so neither word alone marks a driver as software.
TEST(SoftwareGl, DriversThatRasteriseOnTheProcessorAreKnownByName) {
  struct Case {
    const char* driver;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa swrast", true},
      {"Software Rasterizer", true},
      {"Google SwiftShader", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
      {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
      {"", false},
  };
  // The driver name goes into the failure message, so a mismatch shows which case failed.
  for (const Case& c : cases) EXPECT_EQ(IsSoftwareGlDriver(c.driver), c.software) << c.driver;
}
