// Small plane and sphere helpers for the procedural art.
#pragma once

#include <cmath>
#include <initializer_list>

struct P2 {
    float x, y;
};

// Whether (x, y) lies inside the polygon (even-odd rule).
bool InPolygon(std::initializer_list<P2> polygon, float x, float y);

// Distance from (x, y) to the nearest edge of the closed polygon.
float DistanceToEdges(std::initializer_list<P2> polygon, float x, float y);

struct V3 {
    float x, y, z;
};

inline float Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 Normalised(V3 v) {
    float l = std::sqrt(Dot(v, v));
    return {v.x / l, v.y / l, v.z / l};
}

// Smooth value noise in three dimensions from a fixed hash: the same on every run.
float ValueNoise(V3 p);
