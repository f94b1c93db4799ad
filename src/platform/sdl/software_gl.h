// Platform-internal: whether a GL driver, by the name it gives (GL_RENDERER),
// rasterises on the processor. Mesa's llvmpipe, softpipe and swrast, its
// older "Software Rasterizer", and other drivers that say "software" in their
// name (SwiftShader too) are; any GPU's driver is not.
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

constexpr std::string_view kSoftwareGlNames[] = {"llvmpipe", "softpipe", "swrast", "software",
                                                 "swiftshader"};

inline bool IsSoftwareGlDriver(std::string_view driver) {
  const auto sameLetter = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  for (std::string_view name : kSoftwareGlNames)
    if (std::search(driver.begin(), driver.end(), name.begin(), name.end(), sameLetter) != driver.end())
      return true;
  return false;
}
