// The primitive tests of the cable game, on float points.
#pragma once

#include <vector>

#include "world/vectors.h"

// How two segments meet.
enum SegmentContact {
    SegmentsApart = 0,
    SegmentsMeetInPoint = 1,
    SegmentsOverlapCollinear = 2,
};

// The segment a1-a2 against b1-b2; ends count as contact.
int SegmentsIntersect(const Vector2& a1, const Vector2& a2, const Vector2& b1, const Vector2& b2);
// p lies between q and r, ends included, judged on x (on y when q and r share x); for collinear points.
bool IsPointBetween(const Vector2& p, const Vector2& q, const Vector2& r);
// Separating-axis test of two convex polygons given as corner offsets around their centres;
// polygons that only touch overlap.
bool PolygonsOverlap(const std::vector<Vector2>& cornersA, const Vector2& centreA, const std::vector<Vector2>& cornersB,
                     const Vector2& centreB);
