// Edge-function triangle setup with exact integer coverage and incremental span bounds.
#include "platform/d3d8/rasterizer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "platform/d3d8/blit.h"
#include "platform/d3d8/raster_setup.h"
#include "platform/d3d8/small_quad.h"

namespace d3d8 {

namespace {

// With positions inside the guard band every edge product stays far inside 64 bits.
constexpr int64_t Sub = 1 << SubPixelBits;
constexpr double SubPixel = Sub;
constexpr float GuardBand = 1 << 21;
// Texture coordinates beyond this many repeats of the texture are dropped like bad positions.
constexpr float MaxTexCoord = 1 << 20;

// A NaN or an infinity fails each bound, so only depth, which has none, is asked whether it is finite.
bool Usable(const RasterVertex& v) {
    return std::fabs(v.x) <= GuardBand && std::fabs(v.y) <= GuardBand && std::isfinite(v.z) &&
           std::fabs(v.u) <= MaxTexCoord && std::fabs(v.v) <= MaxTexCoord;
}

// Usable for a quad's four corners at once. Each corner is read as x, y, z and the colour, then
// as z, the colour, u and v, every lane against its bound; the colour's lanes are not asked.
bool AllUsable(const RasterVertex q[4]) {
    using Floats = float __attribute__((vector_size(16)));
    using Masks = int32_t __attribute__((vector_size(16)));
    static_assert(sizeof(RasterVertex) == 24 && offsetof(RasterVertex, u) == 16);
    constexpr Floats frontBound = {GuardBand, GuardBand, FLT_MAX, 0};
    constexpr Floats backBound = {FLT_MAX, 0, MaxTexCoord, MaxTexCoord};
    auto magnitude = [](Floats f) { return reinterpret_cast<Floats>(reinterpret_cast<Masks>(f) & 0x7FFFFFFF); };
    Masks front = ~Masks{}, back = ~Masks{};
    for (int i = 0; i < 4; ++i) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&q[i]);
        Floats a, b;
        std::memcpy(&a, bytes, sizeof a);
        std::memcpy(&b, bytes + 8, sizeof b);
        front &= magnitude(a) <= frontBound;
        back &= magnitude(b) <= backBound;
    }
    // The lanes not asked pass; then every lane of both must pass, taken as two 64-bit halves.
    using Halves = int64_t __attribute__((vector_size(16)));
    const auto all = reinterpret_cast<Halves>((front | Masks{0, 0, 0, -1}) & (back | Masks{-1, -1, 0, 0}));
    return (all[0] & all[1]) == -1;
}

int64_t Snap(float value) { return Round(static_cast<double>(value) * SubPixel); }

// Snap for a corner's x and y side by side.
void SnapCorner(const RasterVertex& v, int64_t& X, int64_t& Y) { RoundPair(Pair{v.x, v.y} * SubPixel, X, Y); }

// One edge a→b of a clockwise triangle: E >= 0 inside. On a row, E = step * x + base; base
// grows by rowStep from row to row. Edges that are not top or left edges own no pixel centre
// lying exactly on them, which is the bias of 1.
//
// A sloped edge carries its bound from row to row in exact integers: x is the first covered
// pixel (E rising to the right) or the last (E falling), and error = E(x), which stays in
// [0, |step|). A row's rowStep moves the bound by whole or whole + 1 pixels, decided by rest.
struct Edge {
    int64_t step;
    int64_t rowStep;
    int64_t base;  // only kept up for flat edges, which have no bound
    // The rows whose centres the edge spans. On other rows a convex outline is bounded by its
    // other edges alone, so this one need not be asked.
    int64_t firstRow, lastRow;
    int64_t x = 0, error = 0;
    int64_t size = 0, whole = 0, rest = 0;  // rowStep = whole * size + rest, size = |step|
    int64_t direction = 0;                  // the way the bound moves as E grows: -1 left, 1 right

    Edge(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t row)
        : firstRow(CeilSub(std::min(ay, by))), lastRow(FloorSub(std::max(ay, by))) {
        const int64_t dx = bx - ax;
        const int64_t dy = by - ay;
        const bool topLeft = dy < 0 || (dy == 0 && dx > 0);
        step = -dy * Sub;
        rowStep = dx * Sub;
        base = dx * (row * Sub - ay) + dy * ax - (topLeft ? 0 : 1);
        if (step == 0) return;
        size = std::abs(step);
        direction = step > 0 ? -1 : 1;
        whole = FloorDiv(rowStep, size);
        rest = rowStep - whole * size;
        x = step > 0 ? CeilDiv(-base, step) : FloorDiv(base, size);
        error = step * x + base;
    }

    void NextRow() {
        if (step == 0) {
            base += rowStep;
            return;
        }
        error += rest;
        const bool carry = error >= size;
        error -= carry ? size : 0;
        x += direction * (whole + carry);
    }
};

double ChannelOf(uint32_t colour, int shift) { return static_cast<double>((colour >> shift) & 0xFF); }

// A corner's texture coordinates in texels.
Pair TexelsOf(const PixelPipeline& p, const RasterVertex& v) {
    return Pair{v.u, v.v} * Pair{static_cast<double>(p.texWidth), static_cast<double>(p.texHeight)};
}

// The set-up of a triangle's corners, snapped.
TriangleSetup SetupOf(const int64_t X[3], const int64_t Y[3]) {
    TriangleSetup s;
    s.x0 = X[0] * PerSubPixel;
    s.y0 = Y[0] * PerSubPixel;
    s.ex1 = X[1] * PerSubPixel - s.x0;
    s.ey1 = Y[1] * PerSubPixel - s.y0;
    s.ex2 = X[2] * PerSubPixel - s.x0;
    s.ey2 = Y[2] * PerSubPixel - s.y0;
    s.inverseDet = 1.0 / (s.ex1 * s.ey2 - s.ex2 * s.ey1);
    return s;
}

// SetupOf for the first three corners of an upright quad, (x0, y0), (x1, y0) and (x0, y2): the
// same operations less those whose results are known. ey1 and ex2 are a value less itself, +0
// exactly, so the determinant's ex2 * ey1 is +0, whose subtraction changes no value.
TriangleSetup UprightSetup(int64_t x0, int64_t y0, int64_t x1, int64_t y2) {
    TriangleSetup s;
    s.x0 = x0 * PerSubPixel;
    s.y0 = y0 * PerSubPixel;
    s.ex1 = x1 * PerSubPixel - s.x0;
    s.ey1 = 0.0;
    s.ex2 = 0.0;
    s.ey2 = y2 * PerSubPixel - s.y0;
    s.inverseDet = 1.0 / (s.ex1 * s.ey2);
    return s;
}

// The planes of a triangle of one colour, that of its first corner.
// Inline: the set-up stays in registers on its way in.
[[gnu::always_inline]] inline Interpolants FlatPlanes(const PixelPipeline& p, const TriangleSetup& s,
                                                      const RasterVertex& a, const RasterVertex& b,
                                                      const RasterVertex& c) {
    Interpolants in;
    in.s = s;
    in.uv = s.Make(TexelsOf(p, a), TexelsOf(p, b), TexelsOf(p, c));
    in.u = {in.uv.origin[0], in.uv.dx[0], in.uv.dy[0]};
    in.v = {in.uv.origin[1], in.uv.dx[1], in.uv.dy[1]};
    in.z = s.Make<double>(a.z, b.z, c.z);
    in.gouraud = false;
    in.diffuse = a.diffuse;
    // More than one texel per pixel is minification.
    in.linear = std::fabs(in.u.dx * in.v.dy - in.u.dy * in.v.dx) > 1.0 ? p.minLinear : p.magLinear;
    in.steps = {};
    in.steps.du = Round(in.u.dx * Fixed);
    in.steps.dv = Round(in.v.dx * Fixed);
    in.steps.dz = static_cast<float>(in.z.dx);
    return in;
}

Interpolants MakeInterpolants(const PixelPipeline& p, const RasterVertex& a, const RasterVertex& b,
                              const RasterVertex& c, const int64_t X[3], const int64_t Y[3]) {
    Interpolants in = FlatPlanes(p, SetupOf(X, Y), a, b, c);
    in.gouraud = a.diffuse != b.diffuse || a.diffuse != c.diffuse;
    if (!in.gouraud) return in;
    for (int k = 0; k < 4; ++k) {
        const int shift = 24 - 8 * k;
        in.colour[k] = in.s.Make(ChannelOf(a.diffuse, shift), ChannelOf(b.diffuse, shift), ChannelOf(c.diffuse, shift));
    }
    in.steps.da = RoundFixed(in.colour[0].dx);
    in.steps.dr = RoundFixed(in.colour[1].dx);
    in.steps.dg = RoundFixed(in.colour[2].dx);
    in.steps.db = RoundFixed(in.colour[3].dx);
    return in;
}

const uint32_t* TexelsAt(const PixelPipeline& p, int64_t u, int64_t v) {
    return p.texels + (v >> 16) * p.texWidth + (u >> 16);
}

// Shades the pixels left..right of one row as the plan says, then marks the ones written.
void ShadeRow(const RenderTarget& target, const PixelPipeline& p, const ShadingPlan& plan, const Interpolants& in,
              int64_t row, int64_t left, int64_t right) {
    const double px = static_cast<double>(left), py = static_cast<double>(row);
    SpanAttributes attr = in.steps;
    attr.u = Round(in.s.At(in.u, px, py) * Fixed);
    attr.v = Round(in.s.At(in.v, px, py) * Fixed);
    attr.z = static_cast<float>(in.s.At(in.z, px, py));
    if (in.gouraud) {
        attr.a = RoundFixed(in.s.At(in.colour[0], px, py));
        attr.r = RoundFixed(in.s.At(in.colour[1], px, py));
        attr.g = RoundFixed(in.s.At(in.colour[2], px, py));
        attr.b = RoundFixed(in.s.At(in.colour[3], px, py));
    }
    const int64_t offset = row * target.width + left;
    uint32_t* colour = target.colour + offset;
    Depth* depth = target.depth + offset;
    const int count = static_cast<int>(right - left + 1);
    if (plan.copy && CopiedColumns(p, attr.u, count) && CopiedRow(p, attr.v)) {
        plan.copy(p, {colour, depth, target.width, TexelsAt(p, attr.u, attr.v), p.texWidth, count, 1}, in.diffuse,
                  ToDepth(attr.z));
        return;
    }
    SpanMarks marks;
    if (plan.centred && OnTexelCentres(attr.u, attr.v, attr.du, attr.dv))
        plan.centred(p, colour, depth, count, attr, in.diffuse, marks);
    else
        plan.span(p, colour, depth, count, attr, in.diffuse, marks);
    marks.Hand(p, depth);
}

// True when v's plane makes every row of an upright quad one texel below the last, exactly: with
// no slope across and a slope of exactly 1 down, a row's v is the origin plus its distance from
// y0, a multiple of 1/256 below 2^22 (the guard band). With the origin a multiple of 2^-24 below
// 2^24, that sum, its scaling to 16.16 and Round's half are all exact, so a row's Round is the
// last one's plus one texel wherever v is positive.
bool OneTexelARow(const Plane& v) {
    constexpr double Grain = 1 << 24;
    const double scaled = v.origin * Grain;
    return v.dx == 0.0 && v.dy == 1.0 && std::fabs(v.origin) < Grain &&
           static_cast<double>(static_cast<int64_t>(scaled)) == scaled;
}

// The rows of an upright quad. When its columns map one to one onto texels, u is the same on
// every row (its plane has no slope down the screen), so only v and depth are found per row and
// each row whose samples sit on texel centres goes to the copy: at one depth, rows reading one
// texel row after another are copied in one call.
void ShadeUprightRows(const RenderTarget& target, const PixelPipeline& p, const ShadingPlan& plan,
                      const Interpolants& in, int64_t top, int64_t bottom, int64_t left, int64_t right) {
    const double px = static_cast<double>(left);
    const int64_t u = Round(in.s.At(in.u, px, static_cast<double>(top)) * Fixed);
    const int count = static_cast<int>(right - left + 1);
    const bool copies = plan.copy && in.u.dy == 0.0 && CopiedColumns(p, u, count);
    // Depth too is the same on every row when its plane has no slope down the screen (a zero
    // slope adds only a signed zero, which ToDepth treats alike).
    auto depthAt = [&](int64_t row) {
        return ToDepth(static_cast<float>(in.s.At(in.z, px, static_cast<double>(row))));
    };
    const bool flat = in.z.dy == 0.0;
    const Depth flatZ = depthAt(top);
    // The rows runTop up to the one at hand are still to be copied, the first from texel row runV.
    int64_t runTop = top, runV = 0;
    auto copyRun = [&](int64_t end) {
        if (end <= runTop) return;
        const int64_t offset = runTop * target.width + left;
        plan.copy(p,
                  {target.colour + offset, target.depth + offset, target.width, TexelsAt(p, u, runV), p.texWidth, count,
                   static_cast<int>(end - runTop)},
                  in.diffuse, flat ? flatZ : depthAt(runTop));
    };
    if (copies && flat && OneTexelARow(in.v)) {
        // From a copied first row, every row down to the texture's last is copied; the rest read
        // past it and are shaded one by one below.
        const int64_t v = Round(in.s.At(in.v, px, static_cast<double>(top)) * Fixed);
        if (CopiedRow(p, v)) {
            runV = v;
            top = std::min(bottom + 1, top + p.texHeight - (v >> 16));
            copyRun(top);
            runTop = top;
        }
    }
    for (int64_t row = top; row <= bottom; ++row) {
        const int64_t v = copies ? Round(in.s.At(in.v, px, static_cast<double>(row)) * Fixed) : 0;
        const bool copied = copies && CopiedRow(p, v);
        if (copied && flat && row > runTop && v == runV + ((row - runTop) << 16)) continue;
        copyRun(row);
        runTop = copied ? row : row + 1;
        runV = v;
        if (!copied) ShadeRow(target, p, plan, in, row, left, right);
    }
    copyRun(bottom + 1);
}

// Shades the rows of a convex outline, each from its left to its right bound.
template <size_t N>
void ShadeOutline(const RenderTarget& target, const PixelPipeline& p, const ShadingPlan& plan, const Interpolants& in,
                  Edge (&edges)[N], int64_t minX, int64_t maxX, int64_t minY, int64_t maxY) {
    for (int64_t row = minY; row <= maxY; ++row) {
        int64_t left = minX, right = maxX;
        bool empty = false;
        for (const Edge& e : edges) {
            if (row < e.firstRow || row > e.lastRow) continue;
            if (e.step > 0)
                left = std::max(left, e.x);
            else if (e.step < 0)
                right = std::min(right, e.x);
            else if (e.base < 0)
                empty = true;
        }
        if (!empty && left <= right) ShadeRow(target, p, plan, in, row, left, right);
        for (Edge& e : edges) e.NextRow();
    }
}

// Snaps the corners; false when a coordinate is unusable.
bool SnapAll(const RasterVertex* const v[], int n, int64_t X[], int64_t Y[]) {
    for (int i = 0; i < n; ++i) {
        if (!Usable(*v[i])) return false;
        X[i] = Snap(v[i]->x);
        Y[i] = Snap(v[i]->y);
    }
    return true;
}

bool Culled(D3DCULL cull, int64_t area) {
    // With y pointing down a positive area is clockwise on screen.
    return area == 0 || (cull == D3DCULL_CCW && area < 0) || (cull == D3DCULL_CW && area > 0);
}

}  // namespace

void DrawTriangle(const RenderTarget& target, const PixelPipeline& p, D3DCULL cull, const RasterVertex& a,
                  const RasterVertex& b, const RasterVertex& c, ShadingPaths paths) {
    const RasterVertex* v[3] = {&a, &b, &c};
    int64_t X[3], Y[3];
    if (!SnapAll(v, 3, X, Y)) return;
    const int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    if (Culled(cull, area)) return;
    if (area < 0) {
        std::swap(v[1], v[2]);
        std::swap(X[1], X[2]);
        std::swap(Y[1], Y[2]);
    }

    const auto [left, right] = std::minmax({X[0], X[1], X[2]});
    const auto [top, bottom] = std::minmax({Y[0], Y[1], Y[2]});
    const int64_t minX = std::max<int64_t>(0, CeilSub(left));
    const int64_t maxX = std::min<int64_t>(target.width - 1, FloorSub(right));
    const int64_t minY = std::max<int64_t>(0, CeilSub(top));
    const int64_t maxY = std::min<int64_t>(target.height - 1, FloorSub(bottom));
    if (minX > maxX || minY > maxY) return;

    const Interpolants in = MakeInterpolants(p, *v[0], *v[1], *v[2], X, Y);
    const ShadingPlan plan = PlanShading(p, in, {X, Y, 3, right - left, bottom - top, false}, paths);
    if (plan.outline != Outline::Edges) {
        DrawSmallOutline(target, p, in, plan, X, Y, 3, minX, maxX, minY, maxY);
        return;
    }
    Edge edges[3] = {Edge(X[0], Y[0], X[1], Y[1], minY), Edge(X[1], Y[1], X[2], Y[2], minY),
                     Edge(X[2], Y[2], X[0], Y[0], minY)};
    ShadeOutline(target, p, plan, in, edges, minX, maxX, minY, maxY);
}

namespace {

int64_t Cross(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t cx, int64_t cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// The plane of the first triangle must give the fourth corner its own values, or the second
// triangle would interpolate differently; rotated quads pass up to float rounding. The corner's
// own texel coordinates are taken in float, as they always were.
bool OnePlane(const Interpolants& in, const PixelPipeline& p, const RasterVertex& corner, int64_t X, int64_t Y) {
    const double x = X * PerSubPixel, y = Y * PerSubPixel;
    const Pair miss = in.s.At(in.uv, x, y) - Pair{corner.u * p.texWidth, corner.v * p.texHeight};
    return std::fabs(miss[0]) < 1.0 / 512 && std::fabs(miss[1]) < 1.0 / 512 &&
           std::fabs(in.s.At(in.z, x, y) - corner.z) < 1e-6;
}

// The rows of an upright quad of the given bounds. Left and top edges own the centres on them,
// right and bottom ones do not, so every row is the same half-open run of columns.
void ShadeUprightQuad(const RenderTarget& target, const PixelPipeline& p, const ShadingPlan& plan,
                      const Interpolants& in, int64_t left, int64_t right, int64_t top, int64_t bottom) {
    const int64_t first = std::max<int64_t>(0, CeilSub(left));
    const int64_t last = std::min<int64_t>(target.width - 1, CeilSub(right) - 1);
    const int64_t firstRow = std::max<int64_t>(0, CeilSub(top));
    const int64_t lastRow = std::min<int64_t>(target.height - 1, CeilSub(bottom) - 1);
    if (first <= last) ShadeUprightRows(target, p, plan, in, firstRow, lastRow, first, last);
}

// An upright quad whose corners run clockwise, as every sprite's do: with area > 0 it is convex,
// its first triangle's edges from corner 0 run along the axes, and it needs no reordering.
bool DrawClockwiseUpright(const RenderTarget& target, const PixelPipeline& p, D3DCULL cull, const RasterVertex q[4],
                          const int64_t X[4], const int64_t Y[4], int64_t area, ShadingPaths paths) {
    if (Culled(cull, area)) return true;
    const Interpolants in = FlatPlanes(p, UprightSetup(X[0], Y[0], X[1], Y[2]), q[0], q[1], q[2]);
    if (!OnePlane(in, p, q[3], X[3], Y[3])) return false;
    const auto [left, right] = std::minmax(X[0], X[1]);
    const auto [top, bottom] = std::minmax(Y[0], Y[2]);
    ShadeUprightQuad(target, p, PlanRows(p, in, Outline::Upright, paths), in, left, right, top, bottom);
    return true;
}

}  // namespace

bool DrawQuad(const RenderTarget& target, const PixelPipeline& p, D3DCULL cull, const RasterVertex q[4],
              ShadingPaths paths) {
    const uint32_t diffuse = q[0].diffuse;
    if (((q[1].diffuse ^ diffuse) | (q[2].diffuse ^ diffuse) | (q[3].diffuse ^ diffuse)) != 0 || !AllUsable(q))
        return false;
    int64_t X[4], Y[4];
    for (int i = 0; i < 4; ++i) SnapCorner(q[i], X[i], Y[i]);
    const bool upright = X[0] == X[2] && X[1] == X[3] && Y[0] == Y[1] && Y[2] == Y[3];
    if (upright && paths != ShadingPaths::General) {
        const int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]);
        if (area > 0) return DrawClockwiseUpright(target, p, cull, q, X, Y, area, paths);
    }
    // Around the outline the corners run 0, 1, 3, 2; all four turns must agree for a convex quad.
    const int64_t turns[4] = {Cross(X[0], Y[0], X[1], Y[1], X[3], Y[3]), Cross(X[1], Y[1], X[3], Y[3], X[2], Y[2]),
                              Cross(X[3], Y[3], X[2], Y[2], X[0], Y[0]), Cross(X[2], Y[2], X[0], Y[0], X[1], Y[1])};
    const bool clockwise = turns[0] > 0;
    const bool convex = clockwise ? std::min({turns[1], turns[2], turns[3]}) > 0
                                  : std::max({turns[0], turns[1], turns[2], turns[3]}) < 0;
    if (!convex) return false;
    if (Culled(cull, turns[0])) return true;

    const auto [left, right] = std::minmax({X[0], X[1], X[2], X[3]});
    const auto [top, bottom] = std::minmax({Y[0], Y[1], Y[2], Y[3]});
    const int64_t minX = std::max<int64_t>(0, CeilSub(left));
    const int64_t maxX = std::min<int64_t>(target.width - 1, FloorSub(right));
    const int64_t minY = std::max<int64_t>(0, CeilSub(top));
    const int64_t maxY = std::min<int64_t>(target.height - 1, FloorSub(bottom));

    // The corners clockwise on screen, so that every edge function is positive inside.
    const int second = clockwise ? 1 : 2, fourth = clockwise ? 2 : 1;
    const int64_t cx[4] = {X[0], X[second], X[3], X[fourth]};
    const int64_t cy[4] = {Y[0], Y[second], Y[3], Y[fourth]};
    const int64_t fx[3] = {X[0], X[second], X[fourth]};
    const int64_t fy[3] = {Y[0], Y[second], Y[fourth]};
    const Interpolants in = FlatPlanes(p, SetupOf(fx, fy), q[0], q[second], q[fourth]);
    if (!OnePlane(in, p, q[3], X[3], Y[3])) return false;
    const ShadingPlan plan = PlanShading(p, in, {cx, cy, 4, right - left, bottom - top, upright}, paths);
    if (plan.outline == Outline::Upright) {
        ShadeUprightQuad(target, p, plan, in, left, right, top, bottom);
        return true;
    }
    if (minX > maxX || minY > maxY) return true;
    if (plan.outline != Outline::Edges) {
        DrawSmallOutline(target, p, in, plan, cx, cy, 4, minX, maxX, minY, maxY);
        return true;
    }
    Edge edges[4] = {Edge(cx[0], cy[0], cx[1], cy[1], minY), Edge(cx[1], cy[1], cx[2], cy[2], minY),
                     Edge(cx[2], cy[2], cx[3], cy[3], minY), Edge(cx[3], cy[3], cx[0], cy[0], minY)};
    ShadeOutline(target, p, plan, in, edges, minX, maxX, minY, maxY);
    return true;
}

void DrawLine(const RenderTarget& target, const PixelPipeline& p, const RasterVertex& a, const RasterVertex& b,
              ShadingPaths paths) {
    if (!Usable(a) || !Usable(b)) return;
    const bool xMajor = std::fabs(b.x - a.x) >= std::fabs(b.y - a.y);
    const double a0 = xMajor ? a.x : a.y, a1 = xMajor ? b.x : b.y;  // major axis
    const double m0 = xMajor ? a.y : a.x, m1 = xMajor ? b.y : b.x;  // minor axis
    const int64_t majorSize = xMajor ? target.width : target.height;
    const int64_t minorSize = xMajor ? target.height : target.width;
    const int64_t first = static_cast<int64_t>(std::floor(a0 + 0.5));
    const int64_t end = static_cast<int64_t>(std::floor(a1 + 0.5));
    if (first == end) return;
    const int64_t dir = end > first ? 1 : -1;
    // Only the stretch of the major axis that lies on the buffer is walked.
    const int64_t lo = dir > 0 ? std::max<int64_t>(first, 0) : std::max<int64_t>(end + 1, 0);
    const int64_t hi = dir > 0 ? std::min<int64_t>(end - 1, majorSize - 1) : std::min<int64_t>(first, majorSize - 1);
    const SpanFunction shade = LineSpan(p, paths);
    for (int64_t i = lo; i <= hi; ++i) {
        const double t = std::clamp((static_cast<double>(i) - a0) / (a1 - a0), 0.0, 1.0);
        const int64_t minor = static_cast<int64_t>(std::floor(m0 + t * (m1 - m0) + 0.5));
        if (minor < 0 || minor >= minorSize) continue;
        auto lerp = [t](double from, double to) { return from + t * (to - from); };
        SpanAttributes attr{};
        attr.u = Round(lerp(a.u, b.u) * p.texWidth * Fixed);
        attr.v = Round(lerp(a.v, b.v) * p.texHeight * Fixed);
        attr.z = static_cast<float>(lerp(a.z, b.z));
        attr.a = RoundFixed(lerp(ChannelOf(a.diffuse, 24), ChannelOf(b.diffuse, 24)));
        attr.r = RoundFixed(lerp(ChannelOf(a.diffuse, 16), ChannelOf(b.diffuse, 16)));
        attr.g = RoundFixed(lerp(ChannelOf(a.diffuse, 8), ChannelOf(b.diffuse, 8)));
        attr.b = RoundFixed(lerp(ChannelOf(a.diffuse, 0), ChannelOf(b.diffuse, 0)));
        const int64_t x = xMajor ? i : minor, y = xMajor ? minor : i;
        const int64_t offset = y * target.width + x;
        SpanMarks marks;
        shade(p, target.colour + offset, target.depth + offset, 1, attr, a.diffuse, marks);
        marks.Hand(p, target.depth + offset);
    }
}

}  // namespace d3d8
