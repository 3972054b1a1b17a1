// Small outlines: edges relative to the bounding box, so every product and division fits in 32 bits.
#include "platform/d3d8/small_quad.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <type_traits>

#include "platform/d3d8/blit.h"
#include "platform/d3d8/wide_spans.h"

namespace d3d8 {

namespace {

constexpr int32_t Sub = 1 << SubPixelBits;

// Each row's first and last covered column, relative to the bounding box, as the edges have them;
// held to the box, left > right when the row is empty.
struct RowBounds {
    int32_t left[SmallOutlineSize + 1], right[SmallOutlineSize + 1];
    int32_t width;  // of the box

    int32_t Left(int32_t row) const { return std::max(left[row], 0); }
    int32_t Right(int32_t row) const { return std::min(right[row], width - 1); }
};

// The general rasterizer's edge (see Edge there) with the bounding box's top-left pixel as origin,
// walked over the rows whose centres it spans and no others.
// With the corners clockwise an edge going up bounds its rows on the left, one going down on the
// right; each row of a convex outline is spanned by one edge of each side, or by two that meet on
// its centre, where both give it the same bound. A flat edge on a row's centres either keeps them
// or owns none of them: returns that row when it is empty, else -1.
int32_t Bound(RowBounds& rows, int32_t count, int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    const int32_t first = std::max(0, CeilSub(std::min(ay, by))),
                  last = std::min(count - 1, FloorSub(std::max(ay, by)));
    if (first > last) return -1;
    const int32_t dx = bx - ax, dy = by - ay;
    const bool topLeft = dy < 0 || (dy == 0 && dx > 0);
    const int32_t step = -dy * Sub, rowStep = dx * Sub;
    const int32_t base = dx * (first * Sub - ay) + dy * ax - (topLeft ? 0 : 1);
    if (step == 0) return base < 0 ? first : -1;
    // Column x of a row is covered where step * x + E >= 0 for the row's E: the bound is
    // floor(E / size) on the right, -floor(E / size) on the left, and E / size grows by
    // rowStep / size a row. Both in 32.32 fixed point, each rounded up: the excess over the exact
    // value stays below (rows + 1) / 2^32, less than the 1 / size the exact value keeps from
    // the next whole number, so the whole part is exact (|E| < 2^31, so E * 2^32 fits).
    static_assert((SmallOutlineSize + 2) * (SmallOutlineSize + 2) * Sub * Sub < (int64_t{1} << 32));
    constexpr int64_t One = int64_t{1} << 32;
    const int64_t size = std::abs(step), advance = CeilDiv(rowStep * One, size);
    int64_t at = CeilDiv(base * One, size);
    auto walk = [&](int32_t* bound, auto direction) {
        int32_t row = first;
#if defined(__SSE2__)
        // Two rows a store: their bounds are the high halves of two accumulators a row apart.
        const __m128i twice = _mm_set1_epi64x(2 * advance);
        __m128i pair = _mm_set_epi64x(at + advance, at);
        for (; row < last; row += 2, pair = _mm_add_epi64(pair, twice)) {
            __m128i high = _mm_shuffle_epi32(pair, 0x0D);
            if (direction < 0) high = _mm_sub_epi32(_mm_setzero_si128(), high);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(bound + row), high);
        }
        if (row == last) bound[row] = direction * static_cast<int32_t>(_mm_cvtsi128_si64(pair) >> 32);
#else
        for (; row <= last; ++row, at += advance) bound[row] = direction * static_cast<int32_t>(at >> 32);
#endif
    };
    if (step > 0)
        walk(rows.left, std::integral_constant<int32_t, -1>());
    else
        walk(rows.right, std::integral_constant<int32_t, 1>());
    return -1;
}

// Where a row of the bounds starts in the target, and its first sample.
struct RowStart {
    int64_t offset;
    int64_t u, v;
};

// The starts of the rows of one outline: its first samples as the general rows have them, u and
// v rounded to 16.16 from their planes (TriangleSetup::At, then Round), side by side. The set-up
// and planes are copied in, so that they stay in registers while the rows are written.
class RowStarts {
public:
    RowStarts(const RenderTarget& target, const Interpolants& in, int64_t minX, int64_t minY)
        : width(target.width), minX(minX), minY(minY), s(in.s), uv(in.uv) {}

    // The row `row` of the bounds from column `left` of them.
    RowStart At(int32_t row, int32_t left) const {
        const int64_t x = minX + left, y = minY + row;
        RowStart start{y * width + x, 0, 0};
        RoundPair(s.At(uv, static_cast<double>(x), static_cast<double>(y)) * Fixed, start.u, start.v);
        return start;
    }

private:
    int64_t width, minX, minY;
    TriangleSetup s;
    PlaneOf<Pair> uv;
};

// Shades each row of the bounds that is not empty with shade(colour, count, u, v, marks), from
// the row's first sample, then marks the pixels it wrote.
template <typename Shade>
void ForEachRow(const RenderTarget& target, const PixelPipeline& p, const Interpolants& in, const RowBounds& bounds,
                int32_t rows, int64_t minX, int64_t minY, Shade shade) {
    const RowStarts starts(target, in, minX, minY);
    for (int32_t row = 0; row < rows; ++row) {
        const int32_t left = bounds.Left(row), right = bounds.Right(row);
        if (left > right) continue;
        const RowStart start = starts.At(row, left);
        SpanMarks marks;
        shade(target.colour + start.offset, right - left + 1, start.u, start.v, marks);
        marks.Hand(p, target.depth + start.offset);
    }
}

// Shades one row: the general span of these states (SampleLinearPair for pixel pairs, the same
// modulation and alpha test), inline.
template <bool Linear>
void ShadeRow(const PixelPipeline& p, const Sampler& sampler, uint32_t* colour, int count, int64_t u, int64_t v,
              int64_t du, int64_t dv, uint32_t diffuse, SpanMarks& marks) {
    const bool white = diffuse == 0xFFFFFFFFu;
    auto put = [&](int i, uint32_t out) {
        // No branch on the pass: keyed texels come and go too often to predict.
        const bool pass = p.alphaPass[out >> 24];
        const uint32_t keep = 0u - static_cast<uint32_t>(pass);
        colour[i] = (out & keep) | (colour[i] & ~keep);
        return static_cast<uint64_t>(pass);
    };
    marks.Fill(count, [&](int from, int to) {
        uint64_t written = 0;
        int i = from;
        if constexpr (Linear) {
            for (; i + 1 < to; i += 2, u += 2 * du, v += 2 * dv) {
                uint64_t texels = SampleLinearPair(sampler, u, v, du, dv);
                if (!white) texels = ModulatePair(texels, diffuse);
                written |= put(i, static_cast<uint32_t>(texels)) << (i - from);
                written |= put(i + 1, static_cast<uint32_t>(texels >> 32)) << (i + 1 - from);
            }
        }
        for (; i < to; ++i, u += du, v += dv) {
            const uint32_t texel = Linear ? SampleLinear(sampler, u, v) : SamplePoint(sampler, u, v);
            written |= put(i, white ? texel : Modulate(texel, diffuse)) << (i - from);
        }
        return written;
    });
}

template <bool Linear>
void ShadeRows(const RenderTarget& target, const PixelPipeline& p, const Interpolants& in, const RowBounds& bounds,
               int32_t rows, int64_t minX, int64_t minY) {
    const Sampler sampler = {p.texels, p.texWidth, p.texHeight, p.texPow2};
    const int64_t du = in.steps.du, dv = in.steps.dv;
    ForEachRow(target, p, in, bounds, rows, minX, minY,
               [&](uint32_t* colour, int count, int64_t u, int64_t v, SpanMarks& marks) {
                   ShadeRow<Linear>(p, sampler, colour, count, u, v, du, dv, in.diffuse, marks);
               });
}

#if defined(__SSE2__)
// The rows of the bounds cut into pieces of at most four pixels, their first samples from the
// footprint's corner (see PaddedShading), handed to shade(pieces, count) a batch at a time; a
// copy of its last piece follows each batch (see ShadeWidePaddedPieces).
template <typename Shade>
void CutPieces(const RenderTarget& target, const Interpolants& in, const PaddedFootprint& f, const RowBounds& bounds,
               int32_t rows, int64_t minX, int64_t minY, Shade shade) {
    constexpr int Batch = 128, MostInRow = (SmallOutlineSize + 3) / 4;
    // The half texel of the filter, and a texel more from the corner.
    const int64_t shiftU = (f.shiftU << 16) - 0x8000, shiftV = (f.shiftV << 16) - 0x8000;
    // From a piece to the next of its row.
    const __m128i next =
        _mm_setr_epi32(static_cast<int32_t>(4 * in.steps.du), static_cast<int32_t>(4 * in.steps.dv), -4, 4);
    PaddedPiece pieces[Batch + 1];
    int count = 0;
    auto hand = [&] {
        pieces[count] = pieces[count - 1];
        shade(pieces, count);
        count = 0;
    };
    const RowStarts starts(target, in, minX, minY);
    for (int32_t row = 0; row < rows; ++row) {
        const int32_t left = bounds.Left(row), right = bounds.Right(row);
        if (left > right) continue;
        const RowStart start = starts.At(row, left);
        __m128i piece = _mm_setr_epi32(static_cast<int32_t>(start.u - shiftU), static_cast<int32_t>(start.v - shiftV),
                                       right - left, static_cast<int32_t>(start.offset));
        for (int32_t after = right - left;; after -= 4) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pieces + count++), piece);
            if (after < 4) break;
            piece = _mm_add_epi32(piece, next);
        }
        if (count > Batch - MostInRow) hand();
    }
    if (count > 0) hand();
}

PaddedShading Shading(const RenderTarget& target, const PixelPipeline& p, const Interpolants& in,
                      const PaddedFootprint& f) {
    return {f.origin - f.pitch - 1,
            f.pitch,
            static_cast<int32_t>(in.steps.du),
            static_cast<int32_t>(in.steps.dv),
            in.diffuse,
            p.alphaTest ? CompareMask(p.alphaFunc) : 7,
            p.alphaRef,
            target.colour,
            static_cast<uint32_t>(target.width * target.height),
            p.written,
            p.written ? static_cast<size_t>(target.depth - p.depthBase) : 0};
}

// The pieces of a bilinear outline on the padded texels, one at a time.
class PaddedPieces {
public:
    explicit PaddedPieces(const PaddedShading& s)
        : s(s),
          strides(_mm_set1_epi32(1 | s.pitch << 16)),
          white(s.diffuse == 0xFFFFFFFFu),
          diffuse16(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(s.diffuse)), _mm_setzero_si128())),
          passing(Lanes(PassingAlphas(s.alphaMask, s.alphaRef))) {
        // The steps to the four pixels of a piece whose last is `last`; past it they repeat the
        // last, so that no lane samples past the row.
        for (int last = 0; last < 4; ++last) {
            int32_t ku[4], kv[4];
            for (int k = 0; k < 4; ++k) ku[k] = std::min(k, last) * s.du, kv[k] = std::min(k, last) * s.dv;
            stepsU[last] = _mm_setr_epi32(ku[0], ku[1], ku[2], ku[3]);
            stepsV[last] = _mm_setr_epi32(kv[0], kv[1], kv[2], kv[3]);
            inPiece[last] = _mm_cmplt_epi32(_mm_setr_epi32(0, 1, 2, 3), _mm_set1_epi32(last + 1));
        }
    }

    void Shade(const PaddedPiece* pieces, int count) const {
        for (int i = 0; i < count; ++i) {
            const PaddedPiece& piece = pieces[i];
            const int last = std::min(piece.after, 3);
            __m128i out = Sample(_mm_add_epi32(_mm_set1_epi32(static_cast<int>(piece.u)), stepsU[last]),
                                 _mm_add_epi32(_mm_set1_epi32(static_cast<int>(piece.v)), stepsV[last]));
            if (!white) out = Modulate4(out, diffuse16);
            const __m128i pass = _mm_and_si128(Passing4(passing, out), inPiece[last]);
            const auto bits = static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(pass)));
            Merge(piece.offset, out, pass, bits, last + 1);
            if (s.written) SpanMarks::MarkShort(s.written, s.firstMark + piece.offset, bits);
        }
    }

private:
    // Four bilinear samples, the same bits as SampleLinear: each pixel's first texel found from
    // (u >> 16, v >> 16) at once for all four, its weights from the next eight bits.
    __m128i Sample(__m128i u, __m128i v) const {
        const __m128i high16 = _mm_set1_epi32(static_cast<int>(0xFFFF0000u));
        const __m128i column = _mm_srli_epi32(u, 16), row = _mm_and_si128(v, high16);
        alignas(16) uint32_t first[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(first), _mm_madd_epi16(_mm_or_si128(column, row), strides));
        // Each weight in both halves of its lane, so that one unpack spreads it over a pixel.
        auto weights = [&](__m128i t) {
            const __m128i w = _mm_and_si128(_mm_srli_epi32(t, 8), _mm_set1_epi32(0xFF));
            return _mm_or_si128(w, _mm_slli_epi32(w, 16));
        };
        const __m128i fx = weights(u), fy = weights(v);
        auto pair = [](const uint32_t* at) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)); };
        auto blend = [&](int a, int b, __m128i fx2, __m128i fy2) {
            const uint32_t* ta = s.corner + first[a];
            const uint32_t* tb = s.corner + first[b];
            const __m128i zero = _mm_setzero_si128();
            const __m128i top = _mm_unpacklo_epi32(pair(ta), pair(tb));
            const __m128i bottom = _mm_unpacklo_epi32(pair(ta + s.pitch), pair(tb + s.pitch));
            const __m128i left = Lerp(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero), fy2);
            const __m128i right = Lerp(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero), fy2);
            return Lerp(left, right, fx2);
        };
        const __m128i first2 = blend(0, 1, _mm_unpacklo_epi32(fx, fx), _mm_unpacklo_epi32(fy, fy));
        const __m128i second2 = blend(2, 3, _mm_unpackhi_epi32(fx, fx), _mm_unpackhi_epi32(fy, fy));
        return _mm_packus_epi16(first2, second2);
    }

    // The passing lanes into the target; past the piece's end the target keeps its pixels. A
    // piece that would reach past the end of the target is written pixel by pixel.
    void Merge(uint32_t offset, __m128i out, __m128i pass, uint32_t bits, int n) const {
        uint32_t* at = s.colour + offset;
        if (offset + 4 <= s.pixels) {
            const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(at),
                             _mm_or_si128(_mm_and_si128(pass, out), _mm_andnot_si128(pass, old)));
            return;
        }
        alignas(16) uint32_t texels[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(texels), out);
        for (int k = 0; k < n; ++k)
            if ((bits >> k) & 1) at[k] = texels[k];
    }

    const PaddedShading& s;
    __m128i strides;  // 1 for the column, the pitch for the row, as 16-bit pairs
    bool white;
    __m128i diffuse16;
    LaneRange passing;
    __m128i stepsU[4], stepsV[4], inPiece[4];  // by the piece's last pixel
};
#endif

}  // namespace

void DrawSmallOutline(const RenderTarget& target, const PixelPipeline& p, const Interpolants& in,
                      [[maybe_unused]] const ShadingPlan& plan, const int64_t X[], const int64_t Y[], int corners,
                      int64_t minX, int64_t maxX, int64_t minY, int64_t maxY) {
    const int64_t ox = minX * Sub, oy = minY * Sub;
    const auto width = static_cast<int32_t>(maxX - minX + 1), rows = static_cast<int32_t>(maxY - minY + 1);
    RowBounds bounds;
    bounds.width = width;
    // The corners from the box's corner, the first again after the last.
    int32_t x[5], y[5];
    for (int i = 0; i < corners; ++i) x[i] = static_cast<int32_t>(X[i] - ox), y[i] = static_cast<int32_t>(Y[i] - oy);
    x[corners] = x[0], y[corners] = y[0];
    int32_t empty = -1;
    for (int i = 0; i < corners; ++i) empty = std::max(empty, Bound(bounds, rows, x[i], y[i], x[i + 1], y[i + 1]));
    if (empty >= 0) bounds.right[empty] = -1;
#if defined(__SSE2__)
    if (plan.outline == Outline::Padded) {
        const PaddedShading shading = Shading(target, p, in, plan.padded);
#if defined(D3D8_WIDE_SPANS)
        if (plan.wide) {
            CutPieces(target, in, plan.padded, bounds, rows, minX, minY,
                      [&](const PaddedPiece* pieces, int count) { ShadeWidePaddedPieces(shading, pieces, count); });
            return;
        }
#endif
        const PaddedPieces padded(shading);
        CutPieces(target, in, plan.padded, bounds, rows, minX, minY,
                  [&](const PaddedPiece* pieces, int count) { padded.Shade(pieces, count); });
        return;
    }
#endif
    if (in.linear)
        ShadeRows<true>(target, p, in, bounds, rows, minX, minY);
    else
        ShadeRows<false>(target, p, in, bounds, rows, minX, minY);
}

}  // namespace d3d8
