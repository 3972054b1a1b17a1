// Sharp whole-multiple and bilinear scaling in 8.8 fixed point, two channels per multiply.
#include "platform/present/scale.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/present/picture_edge.h"
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace d3d8 {

namespace {

constexpr uint32_t Black = 0xFF000000u;

// (a * (256 - w) + b * w) / 256 per channel.
uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t rb = (((a & 0x00FF00FFu) * (256 - w) + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    const uint32_t ag = (((a >> 8) & 0x00FF00FFu) * (256 - w) + ((b >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
    return rb | ag;
}

// Where output pixel i of `to` samples a line of `from` pixels: the pixel left of (or above) its
// centre and the 8-bit weight of the next one, clamped at the edges.
struct Tap {
    int first, second;
    uint32_t weight;
};

Tap TapAt(int i, int from, int to) {
    const int64_t at = (2 * int64_t{i} + 1) * from * 128 / to - 128;  // centre in 1/256 source pixels
    const int first = at < 0 ? 0 : static_cast<int>(at >> 8);
    const uint32_t weight = at < 0 ? 0 : static_cast<uint32_t>(at & 0xFF);
    return {first, std::min(first + 1, from - 1), weight};
}

// The taps of output pixels [begin, end).
std::vector<Tap> Taps(int from, int to, int begin, int end) {
    std::vector<Tap> taps(static_cast<size_t>(end - begin));
    for (int i = begin; i < end; ++i) taps[static_cast<size_t>(i - begin)] = TapAt(i, from, to);
    return taps;
}

// The first output pixel whose tap lies past `reads`; taps only move on along a line.
template <typename Reads>
int FirstPast(int from, int to, Reads reads) {
    int low = 0, high = to;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (reads(TapAt(middle, from, to)))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// The output pixels [first, second) whose taps read any of the source pixels [begin, end).
std::pair<int, int> Reached(int from, int to, int begin, int end) {
    return {FirstPast(from, to, [&](const Tap& t) { return t.second < begin; }),
            FirstPast(from, to, [&](const Tap& t) { return t.first < end; })};
}

// A loop of our own: the C library's copy slows to a crawl when source and target rows share
// their offset within a page (4K aliasing), as a 1024-pixel back buffer and window always do.
// The target is the window's memory, read next by the display server, so the stores go around
// the cache.
void CopyRow(const uint32_t* from, uint32_t* to, int count) {
    int i = 0;
#if defined(__SSE2__)
    for (; i < count && reinterpret_cast<uintptr_t>(to + i) % 16 != 0; ++i) to[i] = from[i];
    for (; i + 8 <= count; i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i + 4));
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + i), a);
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + i + 4), b);
    }
#endif
    for (; i < count; ++i) to[i] = from[i];
}

letterbox::Rect ScaleSharp(const uint32_t* source, int sourceWidth, const PixelImage& target,
                           const letterbox::Rect& area, const letterbox::Rect& part) {
    const int factor = area.width / sourceWidth, width = part.width * factor;
    const letterbox::Rect drawn = {area.x + part.x * factor, area.y + part.y * factor, width, part.height * factor};
    for (int y = part.y; y < part.y + part.height; ++y) {
        uint32_t* first = target.pixels + static_cast<size_t>(area.y + y * factor) * target.pitch + drawn.x;
        const uint32_t* row = source + static_cast<size_t>(y) * sourceWidth + part.x;
        if (factor == 1) {
            CopyRow(row, first, part.width);
            continue;
        }
        for (int x = 0; x < part.width; ++x) std::fill_n(first + x * factor, factor, row[x]);
        for (int copy = 1; copy < factor; ++copy)
            CopyRow(first, first + static_cast<size_t>(copy) * target.pitch, width);
    }
    return drawn;
}

#if defined(__SSE2__)
__m128i Widen(__m128i pixels, bool high) {
    return high ? _mm_unpackhi_epi8(pixels, _mm_setzero_si128()) : _mm_unpacklo_epi8(pixels, _mm_setzero_si128());
}

// The same sum as Lerp, per 16-bit lane: (a << 8) + (b - a) * w wraps in between but ends exact.
__m128i Lerp16(__m128i a, __m128i b, __m128i w) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_slli_epi16(a, 8), _mm_mullo_epi16(_mm_sub_epi16(b, a), w)), 8);
}

// The two texels of a tap in the low 64 bits; one read unless the edge repeats a pixel.
__m128i Pair(const uint32_t* line, const Tap& t) {
    if (t.second == t.first + 1) return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(line + t.first));
    return _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(line[t.first])),
                              _mm_cvtsi32_si128(static_cast<int>(line[t.second])));
}
#endif

// One source row filtered across into `out`, two output pixels at a time.
void FilterAcross(const uint32_t* line, const std::vector<Tap>& taps, uint32_t* out) {
    const int width = static_cast<int>(taps.size());
    int x = 0;
#if defined(__SSE2__)
    for (; x + 2 <= width; x += 2) {
        const Tap &a = taps[static_cast<size_t>(x)], &b = taps[static_cast<size_t>(x) + 1];
        const __m128i both = _mm_unpacklo_epi32(Pair(line, a), Pair(line, b));  // a0 b0 a1 b1
        const __m128i w = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(a.weight)),
                                             _mm_set1_epi16(static_cast<short>(b.weight)));
        const __m128i sum = Lerp16(Widen(both, false), Widen(both, true), w);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(sum, sum));
    }
#endif
    for (; x < width; ++x) {
        const Tap& t = taps[static_cast<size_t>(x)];
        out[x] = Lerp(line[t.first], line[t.second], t.weight);
    }
}

void BlendDown(const uint32_t* top, const uint32_t* bottom, uint32_t weight, uint32_t* out, int width) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i w = _mm_set1_epi16(static_cast<short>(weight));
    for (; x + 4 <= width; x += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + x));
        const __m128i low = Lerp16(Widen(a, false), Widen(b, false), w);
        const __m128i high = Lerp16(Widen(a, true), Widen(b, true), w);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
    }
#endif
    for (; x < width; ++x) out[x] = Lerp(top[x], bottom[x], weight);
}

// Rows are filtered across once each into a cache of two, then blended down.
letterbox::Rect ScaleSmooth(const uint32_t* source, int sourceWidth, int sourceHeight, const PixelImage& target,
                            const letterbox::Rect& area, const letterbox::Rect& part) {
    const auto [left, right] = Reached(sourceWidth, area.width, part.x, part.x + part.width);
    const auto [top, bottom] = Reached(sourceHeight, area.height, part.y, part.y + part.height);
    if (left >= right || top >= bottom) return {area.x, area.y, 0, 0};
    const std::vector<Tap> across = Taps(sourceWidth, area.width, left, right);
    const std::vector<Tap> down = Taps(sourceHeight, area.height, top, bottom);
    const size_t width = across.size();
    std::vector<uint32_t> cache[2] = {std::vector<uint32_t>(width), std::vector<uint32_t>(width)};
    int cached[2] = {-1, -1};
    auto filtered = [&](int row) -> const uint32_t* {
        for (int k = 0; k < 2; ++k)
            if (cached[k] == row) return cache[k].data();
        const int k = cached[0] == row - 1 ? 1 : 0;  // keep the row above, the one still needed
        FilterAcross(source + static_cast<size_t>(row) * sourceWidth, across, cache[k].data());
        cached[k] = row;
        return cache[k].data();
    };
    for (int y = top; y < bottom; ++y) {
        const Tap& t = down[static_cast<size_t>(y - top)];
        const uint32_t* upper = filtered(t.first);
        const uint32_t* lower = filtered(t.second);
        uint32_t* out = target.pixels + static_cast<size_t>(area.y + y) * target.pitch + area.x + left;
        BlendDown(upper, lower, t.weight, out, static_cast<int>(width));
    }
    return {area.x + left, area.y + top, right - left, bottom - top};
}

void FillRect(const PixelImage& target, int x, int y, int width, int height, uint32_t colour = Black) {
    for (int row = y; row < y + height; ++row)
        std::fill_n(target.pixels + static_cast<size_t>(row) * target.pitch + x, width, colour);
}

}  // namespace

letterbox::Rect ScaleInto(const uint32_t* source, int sourceWidth, int sourceHeight, const PixelImage& target,
                          const letterbox::Rect& area, const letterbox::Rect& part) {
    if (area.width <= 0 || area.height <= 0 || part.width <= 0 || part.height <= 0) return {area.x, area.y, 0, 0};
    const letterbox::Rect drawn = letterbox::WholeMultiple(area, sourceWidth, sourceHeight)
                                      ? ScaleSharp(source, sourceWidth, target, area, part)
                                      : ScaleSmooth(source, sourceWidth, sourceHeight, target, area, part);
#if defined(__SSE2__)
    _mm_sfence();  // the streamed stores are done before the display server is told
#endif
    return drawn;
}

void ScaleInto(const uint32_t* source, int sourceWidth, int sourceHeight, const PixelImage& target,
               const letterbox::Rect& area) {
    ScaleInto(source, sourceWidth, sourceHeight, target, area, {0, 0, sourceWidth, sourceHeight});
}

void FillBars(const PixelImage& target, const letterbox::Rect& area, bool edged) {
    FillRect(target, 0, 0, target.width, area.y);
    FillRect(target, 0, area.y + area.height, target.width, target.height - area.y - area.height);
    FillRect(target, 0, area.y, area.x, area.height);
    FillRect(target, area.x + area.width, area.y, target.width - area.x - area.width, area.height);
    if (!edged) return;
    for (const letterbox::Rect& side : letterbox::EdgeFrame(area, target.width, target.height, PictureEdgeWidth))
        FillRect(target, side.x, side.y, side.width, side.height, PictureEdgeColour);
}

void SwapRedBlue(const PixelImage& image, const letterbox::Rect& rect) {
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        uint32_t* row = image.pixels + static_cast<size_t>(y) * image.pitch;
        for (int x = rect.x; x < rect.x + rect.width; ++x)
            row[x] = (row[x] & 0xFF00FF00u) | ((row[x] >> 16) & 0xFFu) | ((row[x] & 0xFFu) << 16);
    }
}

}  // namespace d3d8
