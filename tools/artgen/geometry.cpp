/*
 * Polygon tests and repeatable lattice noise for procedural shapes. Both polygon helpers walk the
 * edges from previous corner j to corner i, starting with the edge that closes the outline.
 */
#include "geometry.h"

#include <algorithm>
#include <cstdint>
#include <vector>

bool InPolygon(std::initializer_list<P2> polygon, float x, float y) {
    std::vector<P2> p(polygon);
    bool inside = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        // The first test passes only edges whose ends lie on different sides of y, so a horizontal
        // edge never reaches the division.
        if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            inside = !inside;
    }
    return inside;
}

float DistanceToEdges(std::initializer_list<P2> polygon, float x, float y) {
    std::vector<P2> p(polygon);
    float best = 1e9f;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        float ex = p[i].x - p[j].x, ey = p[i].y - p[j].y;
        // Clamping keeps the nearest point on the segment. Neighbouring corners must differ, since
        // the edge's squared length is the divisor.
        float t = std::clamp(((x - p[j].x) * ex + (y - p[j].y) * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        best = std::min(best, std::hypot(x - (p[j].x + t * ex), y - (p[j].y + t * ey)));
    }
    return best;
}

static float Hash(int x, int y, int z) {
    uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ uint32_t(z) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return float(h & 0xFFFF) / 65535.0f;
}

float ValueNoise(V3 p) {
    // Floor, unlike truncation, keeps the fractions within 0..1 for negative coordinates: -0.3
    // lies in cell -1 at 0.7.
    int ix = int(std::floor(p.x)), iy = int(std::floor(p.y)), iz = int(std::floor(p.z));
    auto fade = [](float t) { return t * t * (3 - 2 * t); };
    float fx = fade(p.x - ix), fy = fade(p.y - iy), fz = fade(p.z - iz);
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    float c[2][2];
    for (int dy = 0; dy < 2; ++dy)
        for (int dz = 0; dz < 2; ++dz) c[dy][dz] = lerp(Hash(ix, iy + dy, iz + dz), Hash(ix + 1, iy + dy, iz + dz), fx);
    return lerp(lerp(c[0][0], c[1][0], fy), lerp(c[0][1], c[1][1], fy), fz);
}
