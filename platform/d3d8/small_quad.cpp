// Small quads: edges relative to the bounding box, so every product and division fits in 32 bits.
#include "platform/d3d8/small_quad.h"

#include <algorithm>
#include <cstdlib>

namespace d3d8 {

namespace {

constexpr int32_t Sub = 1 << SubPixelBits;
// The largest bounding box served, in pixels: one row's written bits fit one 32-bit word, and
// every edge value stays far inside 32 bits.
constexpr int64_t MaxSize = 32;

int32_t FloorDiv(int32_t a, int32_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int32_t CeilDiv(int32_t a, int32_t b) { return -FloorDiv(-a, b); }
int32_t FloorSub(int32_t a) { return a >> SubPixelBits; }  // floor(a / Sub), arithmetic shift
int32_t CeilSub(int32_t a) { return -FloorSub(-a); }

// Each row's first and last covered column, relative to the bounding box; left > right when the
// row is empty.
struct RowBounds {
    int32_t left[MaxSize + 1], right[MaxSize + 1];
};

// The general rasterizer's edge (see Edge there) with the bounding box's top-left pixel as origin,
// walked over the rows whose centres it spans and no others: there it bounds the rows of a convex
// outline, elsewhere the other edges do.
void Bound(RowBounds& rows, int32_t count, int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    const int32_t first = std::max(0, CeilSub(std::min(ay, by))),
                  last = std::min(count - 1, FloorSub(std::max(ay, by)));
    if (first > last) return;
    const int32_t dx = bx - ax, dy = by - ay;
    const bool topLeft = dy < 0 || (dy == 0 && dx > 0);
    const int32_t step = -dy * Sub, rowStep = dx * Sub;
    const int32_t base = dx * (first * Sub - ay) + dy * ax - (topLeft ? 0 : 1);
    if (step == 0) {
        // Flat: it lies on one row's centres, which it either keeps or owns none of.
        if (base < 0) rows.right[first] = -1;
        return;
    }
    const int32_t size = std::abs(step);
    const int32_t whole = FloorDiv(rowStep, size), rest = rowStep - whole * size;
    int32_t x = step > 0 ? CeilDiv(-base, step) : FloorDiv(base, size);
    int32_t error = step * x + base;
    // E rising to the right makes x the first covered pixel, falling the last; x moves by whole
    // or whole + 1 pixels a row, the way the bound goes as E grows.
    const int32_t direction = step > 0 ? -1 : 1;
    int32_t* bound = step > 0 ? rows.left : rows.right;
    for (int32_t row = first; row <= last; ++row) {
        bound[row] = step > 0 ? std::max(bound[row], x) : std::min(bound[row], x);
        error += rest;
        const bool carry = error >= size;
        error -= carry ? size : 0;
        x += direction * (whole + carry);
    }
}

bool Fits(const PixelPipeline& p, const Interpolants& in, const int64_t X[4], const int64_t Y[4]) {
    if (!p.texels || !Modulated(p) || p.depthTest || p.depthWrite || in.gouraud) return false;
    const auto [x0, x1] = std::minmax({X[0], X[1], X[2], X[3]});
    const auto [y0, y1] = std::minmax({Y[0], Y[1], Y[2], Y[3]});
    return x1 - x0 < MaxSize * Sub && y1 - y0 < MaxSize * Sub;
}

// Shades one row: the general span of these states (SampleLinearPair for pixel pairs, the same
// modulation and alpha test), inline, with the row's written bits in one word.
template <bool Linear>
void ShadeRow(const PixelPipeline& p, const Sampler& sampler, uint32_t* colour, Depth* depth, int count, int64_t u,
              int64_t v, int64_t du, int64_t dv, uint32_t diffuse) {
    const bool white = diffuse == 0xFFFFFFFFu;
    uint32_t marks = 0;
    auto put = [&](int i, uint32_t out) {
        // No branch on the pass: keyed texels come and go too often to predict.
        const bool pass = p.alphaPass[out >> 24];
        const uint32_t keep = 0u - static_cast<uint32_t>(pass);
        colour[i] = (out & keep) | (colour[i] & ~keep);
        marks |= static_cast<uint32_t>(pass) << i;
    };
    int i = 0;
    if constexpr (Linear) {
        for (; i + 1 < count; i += 2, u += 2 * du, v += 2 * dv) {
            uint64_t texels = SampleLinearPair(sampler, u, v, du, dv);
            if (!white) texels = ModulatePair(texels, diffuse);
            put(i, static_cast<uint32_t>(texels));
            put(i + 1, static_cast<uint32_t>(texels >> 32));
        }
    }
    for (; i < count; ++i, u += du, v += dv) {
        const uint32_t texel = Linear ? SampleLinear(sampler, u, v) : SamplePoint(sampler, u, v);
        put(i, white ? texel : Modulate(texel, diffuse));
    }
    if (p.written) MarkWritten(p, depth, marks, count);
}

template <bool Linear>
void ShadeRows(const RenderTarget& target, const PixelPipeline& p, const Interpolants& in, const RowBounds& bounds,
               int32_t rows, int64_t minX, int64_t minY) {
    const Sampler sampler = {p.texels, p.texWidth, p.texHeight, p.texPow2};
    const int64_t du = in.steps.du, dv = in.steps.dv;
    for (int32_t row = 0; row < rows; ++row) {
        const int32_t left = bounds.left[row], right = bounds.right[row];
        if (left > right) continue;
        const double px = static_cast<double>(minX + left), py = static_cast<double>(minY + row);
        const int64_t u = Round(in.s.At(in.u, px, py) * Fixed), v = Round(in.s.At(in.v, px, py) * Fixed);
        const int64_t offset = (minY + row) * target.width + minX + left;
        ShadeRow<Linear>(p, sampler, target.colour + offset, target.depth + offset, right - left + 1, u, v, du, dv,
                         in.diffuse);
    }
}

}  // namespace

bool DrawSmallQuad(const RenderTarget& target, const PixelPipeline& p, const Interpolants& in, const int64_t X[4],
                   const int64_t Y[4], int64_t minX, int64_t maxX, int64_t minY, int64_t maxY) {
    if (!Fits(p, in, X, Y)) return false;
    const int64_t ox = minX * Sub, oy = minY * Sub;
    const auto width = static_cast<int32_t>(maxX - minX + 1), rows = static_cast<int32_t>(maxY - minY + 1);
    RowBounds bounds;
    std::fill_n(bounds.left, rows, 0);
    std::fill_n(bounds.right, rows, width - 1);
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        Bound(bounds, rows, static_cast<int32_t>(X[i] - ox), static_cast<int32_t>(Y[i] - oy),
              static_cast<int32_t>(X[j] - ox), static_cast<int32_t>(Y[j] - oy));
    }
    if (in.linear)
        ShadeRows<true>(target, p, in, bounds, rows, minX, minY);
    else
        ShadeRows<false>(target, p, in, bounds, rows, minX, minY);
    return true;
}

}  // namespace d3d8
