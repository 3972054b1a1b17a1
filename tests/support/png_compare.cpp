/*
 * Decodes image files into one fixed pixel layout, so that two pictures can be compared channel by
 * channel whatever format they were stored in. A file that cannot be decoded gives an empty
 * Picture, and two empty ones count as equal, so Valid() has to be checked separately.
 */
#include "tests/support/png_compare.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

Picture LoadPicture(const std::string& file) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return picture;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return picture;
    picture.width = argb->w;
    picture.height = argb->h;
    picture.pixels.resize(static_cast<size_t>(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are `pitch` bytes apart, which may be more than 4 × width.
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        std::copy(row, row + argb->w, picture.pixels.begin() + static_cast<long>(y) * argb->w);
    }
    SDL_FreeSurface(argb);
    return picture;
}

long CountDifferentPixels(const Picture& a, const Picture& b, int tolerance) {
    // -1 tells a size mismatch from a count.
    if (a.width != b.width || a.height != b.height) return -1;
    long different = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            const int ca = (a.pixels[i] >> shift) & 0xFF, cb = (b.pixels[i] >> shift) & 0xFF;
            // The limit is inclusive, alpha too: with tolerance 2, 100 against 102 passes and 103
            // differs. The break counts a pixel once.
            if (std::abs(ca - cb) > tolerance) {
                ++different;
                break;
            }
        }
    }
    return different;
}
