// Reading screenshots back for comparisons.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB
    bool Valid() const { return width > 0 && height > 0; }
};

Picture LoadPicture(const std::string& file);
// How many pixels differ in any channel by more than `tolerance`.
long CountDifferentPixels(const Picture& a, const Picture& b, int tolerance);
