#include "platform/present/changed_rows.h"

#include <algorithm>
#include <cstring>

#include "platform/d3d8/cleared_area.h"
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace d3d8 {

namespace {

// Compares and takes in one row of a tile, `count` pixels; true when they differed. Inline, since
// a call of the C library's comparison costs more than comparing eight pixels.
bool TakeIn(const uint32_t* now, uint32_t* before, int count) {
#if defined(__SSE2__)
    static_assert(TileSide == 8);
    if (count == TileSide) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(now));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(now + 4));
        __m128i* kept = reinterpret_cast<__m128i*>(before);
        const __m128i same =
            _mm_and_si128(_mm_cmpeq_epi32(a, _mm_loadu_si128(kept)), _mm_cmpeq_epi32(b, _mm_loadu_si128(kept + 1)));
        if (_mm_movemask_epi8(same) == 0xFFFF) return false;
        _mm_storeu_si128(kept, a);
        _mm_storeu_si128(kept + 1, b);
        return true;
    }
#endif
    if (std::equal(now, now + count, before)) return false;
    std::copy(now, now + count, before);
    return true;
}

// True when a whole tile (`now`, rows `width` apart) equals its kept copy (rows one after the
// other), found without a branch per row: most written tiles were drawn again as they were.
bool SameTile([[maybe_unused]] const uint32_t* now, [[maybe_unused]] int width, [[maybe_unused]] const uint32_t* kept) {
#if defined(__SSE2__)
    const auto* before = reinterpret_cast<const __m128i*>(kept);
    __m128i same = _mm_set1_epi32(-1);
    for (int y = 0; y < TileSide; ++y, now += width, before += 2) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(now));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(now + 4));
        same = _mm_and_si128(same, _mm_and_si128(_mm_cmpeq_epi32(a, _mm_loadu_si128(before)),
                                                 _mm_cmpeq_epi32(b, _mm_loadu_si128(before + 1))));
    }
    return _mm_movemask_epi8(same) == 0xFFFF;
#else
    return false;
#endif
}

// The kept tile of the written tile this many ahead is asked for while one is compared.
constexpr size_t Ahead = 3;

void Prefetch([[maybe_unused]] const uint32_t* tile) {
#if defined(__SSE2__)
    for (int line = 0; line < TileSide * TileSide; line += 16)
        _mm_prefetch(reinterpret_cast<const char*>(tile + line), _MM_HINT_T0);
#endif
}

}  // namespace

const std::vector<letterbox::Rect>* ChangedRows::Compare(const uint32_t* pixels, int width, int height,
                                                         const uint8_t* written) {
    const int columns = TileCount(width), rowsOfTiles = TileCount(height);
    // Kept a tile after another, each row of a tile in 32 bytes of its own: a tile's rows lie
    // together, where a picture's lie a page apart.
    const size_t size = static_cast<size_t>(columns) * rowsOfTiles * TileSide * TileSide;
    auto keptRow = [&](int column, int y) {
        return kept.data() +
               ((static_cast<size_t>(y / TileSide) * columns + column) * TileSide + y % TileSide) * TileSide;
    };
    const bool fresh = kept.size() != size || keptWidth != width || keptHeight != height;
    if (fresh) {
        kept.assign(size, 0);
        keptWidth = width;
        keptHeight = height;
        written = nullptr;
    }
    changed.Clear();
    for (int row = 0; row < rowsOfTiles; ++row) {
        const uint8_t* flags = written ? written + static_cast<size_t>(row) * columns : nullptr;
        if (flags && !std::memchr(flags, 1, static_cast<size_t>(columns))) continue;  // nothing wrote to these rows
        differs.assign(static_cast<size_t>(columns), 0);
        const int top = row * TileSide, bottom = std::min(top + TileSide, height);
        int first = bottom, last = top;  // the rows that changed
        marked.clear();
        if (flags)
            ForEachTileRun(flags, columns, width, [&](int left, int right) {
                for (int column = left / TileSide; column * TileSide < right; ++column) marked.push_back(column);
            });
        else
            for (int column = 0; column < columns; ++column) marked.push_back(column);
        for (size_t i = 0; i < marked.size(); ++i) {
            // The kept tiles are read once a frame, long after the last: asked for ahead.
            if (i + Ahead < marked.size()) Prefetch(keptRow(marked[i + Ahead], top));
            const int column = marked[i];
            const int left = column * TileSide, count = std::min(TileSide, width - left);
            if (count == TileSide && bottom - top == TileSide &&
                SameTile(pixels + static_cast<size_t>(top) * width + left, width, keptRow(column, top)))
                continue;
            for (int y = top; y < bottom; ++y) {
                if (!TakeIn(pixels + static_cast<size_t>(y) * width + left, keptRow(column, y), count)) continue;
                differs[static_cast<size_t>(column)] = 1;
                first = std::min(first, y);
                last = std::max(last, y + 1);
            }
        }
        ForEachTileRun(differs.data(), columns, width, [&](int left, int right) {
            changed.Add({left, first, right - left, last - first});
        });
    }
    return fresh ? nullptr : &changed.Rects();
}

}  // namespace d3d8
