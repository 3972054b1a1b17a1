// Test helpers: image files written with SDL2_image, and a scratch directory to run in.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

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

// A fresh directory made the working directory for the object's life.
class ScratchDirectory {
public:
    ScratchDirectory() : previous(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tetherlink-test-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
        std::filesystem::current_path(path);
        std::filesystem::create_directories("images");
    }
    ~ScratchDirectory() {
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    std::filesystem::path path;

private:
    std::filesystem::path previous;
};

}  // namespace testing_support
