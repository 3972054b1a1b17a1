// Test helpers: image files written with SDL2_image, and a scratch directory to run in.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/scratch_directory.h"

namespace testing_support {

// Writes 0xAARRGGBB pixels as a PNG with alpha.
inline bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(argb.data()), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_ARGB8888);
    const bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// Writes the pixels as a 24-bit BMP (alpha dropped, as in the game's font sheet).
inline bool WriteBmp(const std::string& path, int width, int height, const std::vector<uint32_t>& argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) return false;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < width; ++x) {
            const uint32_t c = argb[y * width + x];
            row[3 * x] = static_cast<uint8_t>(c >> 16);
            row[3 * x + 1] = static_cast<uint8_t>(c >> 8);
            row[3 * x + 2] = static_cast<uint8_t>(c);
        }
    }
    const bool ok = SDL_SaveBMP(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace testing_support
