// Sharp whole-multiple and bilinear scaling in 8.8 fixed point, two channels per multiply.
#include "platform/d3d8/scale.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace d3d8 {

namespace {

constexpr uint32_t Black = 0xFF000000u;

// (a * (256 - w) + b * w) / 256 per channel.
uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
    // Red and blue sit 16 bits apart, so each product has room: the weights sum to 256 and the
    // largest sum, 255 * 256 = 65280, never carries into the neighbour. With w = 0 the result is a
    // exactly.
    const uint32_t rb = (((a & 0x00FF00FFu) * (256 - w) + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    // Shifted down before the multiply, alpha and green come out with their whole parts already in
    // place, so the mask alone drops the fractions.
    const uint32_t ag = (((a >> 8) & 0x00FF00FFu) * (256 - w) + ((b >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
    return rb | ag;
}

// Where output pixel i of `to` samples a line of `from` pixels: the pixel left of (or above) its
// centre and the 8-bit weight of the next one, clamped at the edges.
struct Tap {
    int first, second;
    // 0 to 255, so the second pixel never fully replaces the first.
    uint32_t weight;
};

std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps(static_cast<size_t>(to));
    for (int i = 0; i < to; ++i) {
        // From 2 pixels to 4, at is -64, 64, 192 and 320: the first output is pixel 0 alone, the
        // next two blend pixels 0 and 1 by 64 and 192, and the last has both taps on pixel 1.
        const int64_t at = (2 * int64_t{i} + 1) * from * 128 / to - 128;  // centre in 1/256 source pixels
        // Left of the first centre, at >> 8 would be -1 and read before the line.
        const int first = at < 0 ? 0 : static_cast<int>(at >> 8);
        const uint32_t weight = at < 0 ? 0 : static_cast<uint32_t>(at & 0xFF);
        taps[static_cast<size_t>(i)] = {first, std::min(first + 1, from - 1), weight};
    }
    return taps;
}

void ScaleSharp(const uint32_t* source, int sourceWidth, int sourceHeight, const PixelImage& target,
                const letterbox::Rect& area) {
    // The width's factor also spaces the rows, so the area must be the same multiple of the source
    // in both directions.
    const int factor = area.width / sourceWidth;
    for (int y = 0; y < sourceHeight; ++y) {
        uint32_t* first = target.pixels + static_cast<size_t>(area.y + y * factor) * target.pitch + area.x;
        const uint32_t* row = source + static_cast<size_t>(y) * sourceWidth;
        if (factor == 1) {
            std::memcpy(first, row, static_cast<size_t>(sourceWidth) * sizeof(uint32_t));
            continue;
        }
        // Only the first output row of each block is built from pixels; the rest are copies of it.
        // At factor 3, source pixel 2 fills columns 6 to 8.
        for (int x = 0; x < sourceWidth; ++x) std::fill_n(first + x * factor, factor, row[x]);
        for (int copy = 1; copy < factor; ++copy)
            std::memcpy(first + static_cast<size_t>(copy) * target.pitch, first,
                        static_cast<size_t>(area.width) * sizeof(uint32_t));
    }
}

// Rows are filtered across once each into a cache of two, then blended down.
void ScaleSmooth(const uint32_t* source, int sourceWidth, int sourceHeight, const PixelImage& target,
                 const letterbox::Rect& area) {
    const std::vector<Tap> across = Taps(sourceWidth, area.width), down = Taps(sourceHeight, area.height);
    std::vector<uint32_t> cache[2] = {std::vector<uint32_t>(static_cast<size_t>(area.width)),
                                      std::vector<uint32_t>(static_cast<size_t>(area.width))};
    // No source row is -1, so neither slot matches before it is filled.
    int cached[2] = {-1, -1};
    auto filtered = [&](int row) -> const uint32_t* {
        for (int k = 0; k < 2; ++k)
            if (cached[k] == row) return cache[k].data();
        // Starting at row 0, the rows go to slots 1, 0, 1 and so on, as the initial -1 counts as
        // the row above.
        const int k = cached[0] == row - 1 ? 1 : 0;  // keep the row above, the one still needed
        const uint32_t* line = source + static_cast<size_t>(row) * sourceWidth;
        for (int x = 0; x < area.width; ++x) {
            const Tap& t = across[static_cast<size_t>(x)];
            cache[k][static_cast<size_t>(x)] = Lerp(line[t.first], line[t.second], t.weight);
        }
        cached[k] = row;
        return cache[k].data();
    };
    for (int y = 0; y < area.height; ++y) {
        const Tap& t = down[static_cast<size_t>(y)];
        // The top row must be fetched first: loading the bottom one then overwrites the other slot
        // and leaves this pointer's pixels intact.
        const uint32_t* top = filtered(t.first);
        const uint32_t* bottom = filtered(t.second);
        uint32_t* out = target.pixels + static_cast<size_t>(area.y + y) * target.pitch + area.x;
        for (int x = 0; x < area.width; ++x) out[x] = Lerp(top[x], bottom[x], t.weight);
    }
}

void FillRect(const PixelImage& target, int x, int y, int width, int height) {
    for (int row = y; row < y + height; ++row)
        std::fill_n(target.pixels + static_cast<size_t>(row) * target.pitch + x, width, Black);
}

}  // namespace

void ScaleInto(const uint32_t* source, int sourceWidth, int sourceHeight, const PixelImage& target,
               const letterbox::Rect& area) {
    // A negative size would become a huge vector length in Taps.
    if (area.width <= 0 || area.height <= 0) return;
    if (letterbox::WholeMultiple(area, sourceWidth, sourceHeight))
        ScaleSharp(source, sourceWidth, sourceHeight, target, area);
    else
        ScaleSmooth(source, sourceWidth, sourceHeight, target, area);
}

void FillBars(const PixelImage& target, const letterbox::Rect& area) {
    // The top and bottom bars take the full width and the side bars only the area's rows, so no
    // pixel is painted twice. A bar of zero size paints nothing.
    FillRect(target, 0, 0, target.width, area.y);
    FillRect(target, 0, area.y + area.height, target.width, target.height - area.y - area.height);
    FillRect(target, 0, area.y, area.x, area.height);
    FillRect(target, area.x + area.width, area.y, target.width - area.x - area.width, area.height);
}

}  // namespace d3d8
