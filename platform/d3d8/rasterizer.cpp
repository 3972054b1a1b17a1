// Edge-function triangle setup with exact integer coverage and incremental span bounds.
#include "platform/d3d8/rasterizer.h"

#include <algorithm>
#include <cmath>

namespace d3d8 {

namespace {

// Vertices snap to 1/256 pixel. With positions inside the guard band every edge product stays
// far inside 64 bits.
constexpr int SubPixelBits = 8;
constexpr int64_t Sub = 1 << SubPixelBits;
constexpr double SubPixel = Sub;
constexpr float GuardBand = 1 << 21;
// Texture coordinates beyond this many repeats of the texture are dropped like bad positions.
constexpr float MaxTexCoord = 1 << 20;

bool Usable(const RasterVertex& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::fabs(v.x) <= GuardBand &&
           std::fabs(v.y) <= GuardBand && std::isfinite(v.u) && std::isfinite(v.v) && std::fabs(v.u) <= MaxTexCoord &&
           std::fabs(v.v) <= MaxTexCoord;
}

int64_t Snap(float value) { return std::llround(static_cast<double>(value) * SubPixel); }

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

// One edge a→b of a clockwise triangle: E >= 0 inside. E steps by `step` per pixel to the right
// and by `rowStep` per row down. Edges that are not top or left edges own no pixel centre lying
// exactly on them, which is the bias of 1.
struct Edge {
    int64_t step;
    int64_t rowStep;
    int64_t bound;  // the span bound this edge gives on the current row
    int64_t value;  // E at (bound, current row)

    Edge(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t minX, int64_t maxX, int64_t row) {
        const int64_t dx = bx - ax;
        const int64_t dy = by - ay;
        const bool topLeft = dy < 0 || (dy == 0 && dx > 0);
        step = -dy * Sub;
        rowStep = dx * Sub;
        bound = step >= 0 ? minX : maxX;
        value = dx * (row * Sub - ay) - dy * (bound * Sub - ax) - (topLeft ? 0 : 1);
    }

    // Moves the bound to this row's first (left edges) or last (right edges) covered pixel,
    // kept within [minX - 1, maxX + 1] so far-away crossings cost nothing.
    void Advance(int64_t minX, int64_t maxX) {
        if (step > 0) {
            while (value < 0 && bound <= maxX) bound++, value += step;
            while (bound > minX && value - step >= 0) bound--, value -= step;
        } else if (step < 0) {
            while (value < 0 && bound >= minX) bound--, value -= step;
            while (bound < maxX && value + step >= 0) bound++, value += step;
        }
    }
};

// An attribute as a plane over the screen: value = origin + dx * (x - x0) + dy * (y - y0).
struct Plane {
    double origin, dx, dy;
};

struct TriangleSetup {
    double x0, y0;
    double det;
    double ex1, ey1, ex2, ey2;

    Plane Make(double a0, double a1, double a2) const {
        const double d1 = a1 - a0;
        const double d2 = a2 - a0;
        return {a0, (d1 * ey2 - d2 * ey1) / det, (d2 * ex1 - d1 * ex2) / det};
    }
    double At(const Plane& p, double x, double y) const { return p.origin + p.dx * (x - x0) + p.dy * (y - y0); }
};

constexpr double Fixed = 65536.0;

double ChannelOf(uint32_t colour, int shift) { return static_cast<double>((colour >> shift) & 0xFF); }

}  // namespace

void DrawTriangle(const RenderTarget& target, const PixelPipeline& p, D3DCULL cull, const RasterVertex& a,
                  const RasterVertex& b, const RasterVertex& c) {
    if (!Usable(a) || !Usable(b) || !Usable(c)) return;
    const RasterVertex* v[3] = {&a, &b, &c};
    int64_t X[3], Y[3];
    for (int i = 0; i < 3; ++i) X[i] = Snap(v[i]->x), Y[i] = Snap(v[i]->y);
    const int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    if (area == 0) return;
    // With y pointing down a positive area is clockwise on screen.
    if ((cull == D3DCULL_CCW && area < 0) || (cull == D3DCULL_CW && area > 0)) return;
    if (area < 0) {
        std::swap(v[1], v[2]);
        std::swap(X[1], X[2]);
        std::swap(Y[1], Y[2]);
    }

    const int64_t minX = std::max<int64_t>(0, CeilDiv(std::min({X[0], X[1], X[2]}), Sub));
    const int64_t maxX = std::min<int64_t>(target.width - 1, FloorDiv(std::max({X[0], X[1], X[2]}), Sub));
    const int64_t minY = std::max<int64_t>(0, CeilDiv(std::min({Y[0], Y[1], Y[2]}), Sub));
    const int64_t maxY = std::min<int64_t>(target.height - 1, FloorDiv(std::max({Y[0], Y[1], Y[2]}), Sub));
    if (minX > maxX || minY > maxY) return;

    Edge edges[3] = {Edge(X[0], Y[0], X[1], Y[1], minX, maxX, minY), Edge(X[1], Y[1], X[2], Y[2], minX, maxX, minY),
                     Edge(X[2], Y[2], X[0], Y[0], minX, maxX, minY)};

    TriangleSetup s;
    s.x0 = X[0] / SubPixel;
    s.y0 = Y[0] / SubPixel;
    s.ex1 = X[1] / SubPixel - s.x0;
    s.ey1 = Y[1] / SubPixel - s.y0;
    s.ex2 = X[2] / SubPixel - s.x0;
    s.ey2 = Y[2] / SubPixel - s.y0;
    s.det = s.ex1 * s.ey2 - s.ex2 * s.ey1;

    const double tw = p.texWidth, th = p.texHeight;
    const Plane u = s.Make(v[0]->u * tw, v[1]->u * tw, v[2]->u * tw);
    const Plane vv = s.Make(v[0]->v * th, v[1]->v * th, v[2]->v * th);
    const Plane z = s.Make(v[0]->z, v[1]->z, v[2]->z);
    const bool gouraud = v[0]->diffuse != v[1]->diffuse || v[0]->diffuse != v[2]->diffuse;
    Plane colour[4];
    for (int k = 0; k < 4; ++k) {
        const int shift = 24 - 8 * k;  // a, r, g, b
        colour[k] = s.Make(ChannelOf(v[0]->diffuse, shift), ChannelOf(v[1]->diffuse, shift),
                           ChannelOf(v[2]->diffuse, shift));
    }
    // More than one texel per pixel is minification.
    const bool linear = std::fabs(u.dx * vv.dy - u.dy * vv.dx) > 1.0 ? p.minLinear : p.magLinear;
    const SpanFunction shade = PickSpanFunction(p, linear, gouraud);

    SpanAttributes attr{};
    attr.du = std::llround(u.dx * Fixed);
    attr.dv = std::llround(vv.dx * Fixed);
    attr.dz = static_cast<float>(z.dx);
    attr.da = static_cast<int32_t>(std::lround(colour[0].dx * Fixed));
    attr.dr = static_cast<int32_t>(std::lround(colour[1].dx * Fixed));
    attr.dg = static_cast<int32_t>(std::lround(colour[2].dx * Fixed));
    attr.db = static_cast<int32_t>(std::lround(colour[3].dx * Fixed));

    for (int64_t row = minY; row <= maxY; ++row) {
        int64_t left = minX, right = maxX;
        bool empty = false;
        for (Edge& e : edges) {
            e.Advance(minX, maxX);
            if (e.step > 0) left = std::max(left, e.bound);
            else if (e.step < 0) right = std::min(right, e.bound);
            else if (e.value < 0) empty = true;
        }
        if (!empty && left <= right) {
            const double px = static_cast<double>(left), py = static_cast<double>(row);
            attr.u = std::llround(s.At(u, px, py) * Fixed);
            attr.v = std::llround(s.At(vv, px, py) * Fixed);
            attr.z = static_cast<float>(s.At(z, px, py));
            attr.a = static_cast<int32_t>(std::lround(s.At(colour[0], px, py) * Fixed));
            attr.r = static_cast<int32_t>(std::lround(s.At(colour[1], px, py) * Fixed));
            attr.g = static_cast<int32_t>(std::lround(s.At(colour[2], px, py) * Fixed));
            attr.b = static_cast<int32_t>(std::lround(s.At(colour[3], px, py) * Fixed));
            const int64_t offset = row * target.width + left;
            shade(p, target.colour + offset, target.depth + offset, static_cast<int>(right - left + 1), attr,
                  v[0]->diffuse);
        }
        for (Edge& e : edges) e.value += e.rowStep;
    }
}

void DrawLine(const RenderTarget& target, const PixelPipeline& p, const RasterVertex& a, const RasterVertex& b) {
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
    const SpanFunction shade = PickSpanFunction(p, p.magLinear, true);
    for (int64_t i = lo; i <= hi; ++i) {
        const double t = std::clamp((static_cast<double>(i) - a0) / (a1 - a0), 0.0, 1.0);
        const int64_t minor = static_cast<int64_t>(std::floor(m0 + t * (m1 - m0) + 0.5));
        if (minor < 0 || minor >= minorSize) continue;
        auto lerp = [t](double from, double to) { return from + t * (to - from); };
        SpanAttributes attr{};
        attr.u = std::llround(lerp(a.u, b.u) * p.texWidth * Fixed);
        attr.v = std::llround(lerp(a.v, b.v) * p.texHeight * Fixed);
        attr.z = static_cast<float>(lerp(a.z, b.z));
        attr.a = static_cast<int32_t>(std::lround(lerp(ChannelOf(a.diffuse, 24), ChannelOf(b.diffuse, 24)) * Fixed));
        attr.r = static_cast<int32_t>(std::lround(lerp(ChannelOf(a.diffuse, 16), ChannelOf(b.diffuse, 16)) * Fixed));
        attr.g = static_cast<int32_t>(std::lround(lerp(ChannelOf(a.diffuse, 8), ChannelOf(b.diffuse, 8)) * Fixed));
        attr.b = static_cast<int32_t>(std::lround(lerp(ChannelOf(a.diffuse, 0), ChannelOf(b.diffuse, 0)) * Fixed));
        const int64_t x = xMajor ? i : minor, y = xMajor ? minor : i;
        const int64_t offset = y * target.width + x;
        shade(p, target.colour + offset, target.depth + offset, 1, attr, a.diffuse);
    }
}

}  // namespace d3d8
