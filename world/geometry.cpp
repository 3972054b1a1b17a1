/*
 * Decides whether segments or convex polygons touch. SegmentsIntersect solves crossing lines
 * directly and sends parallel ones through a same-line test, then point cases, and last
 * CollinearOverlap, which relies on those earlier exits. PolygonsOverlap looks for an axis on
 * which the two shadows lie apart, trying the edge normals of both shapes.
 */
#include "world/geometry.h"

#include <cmath>
#include <limits>

namespace {

// Where the collinear segment a1-a2 lies on b1-b2 (0 at b1, 1 at b2), with w = a1 - b1 and d2 = b2 - b1.
int CollinearOverlap(const Vector2& a2, const Vector2& b1, const Vector2& d2, const Vector2& w) {
    const Vector2 e = a2 - b1;
    float t1, t2;
    // d2 is not zero here, so one of its components can divide. For a from x = 2 to 6 and b from 0
    // to 4 this gives 0.5 and 1.5, clipped below to 0.5 and 1: an overlap. With a starting at 4
    // both ends become 1, a single point.
    if (d2.x != 0) {
        t1 = w.x / d2.x;
        t2 = e.x / d2.x;
    } else {
        t1 = w.y / d2.y;
        t2 = e.y / d2.y;
    }
    float lo = t1 < t2 ? t1 : t2;
    float hi = t1 < t2 ? t2 : t1;
    if (lo > 1 || hi < 0) return SegmentsApart;
    if (lo < 0) lo = 0;
    if (hi > 1) hi = 1;
    return lo == hi ? SegmentsMeetInPoint : SegmentsOverlapCollinear;
}

struct Interval {
    float min;
    float max;
};

Interval Project(const std::vector<Vector2>& corners, const Vector2& centre, const Vector2& axis) {
    // Corners are offsets from the centre, so the centre's own projection is added to each.
    const float offset = centre.Dot(axis);
    Interval span{std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (const Vector2& corner : corners) {
        const float value = corner.Dot(axis) + offset;
        if (value < span.min) span.min = value;
        if (value > span.max) span.max = value;
    }
    return span;
}

// True when one of the polygon's edge normals separates A from B.
bool HasSeparatingAxis(const std::vector<Vector2>& polygon, const std::vector<Vector2>& a, const Vector2& centreA,
                       const std::vector<Vector2>& b, const Vector2& centreB) {
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2& prev = polygon[i == 0 ? n - 1 : i - 1];
        // The edge from prev turned by a right angle. Neighbouring corners must differ, as the
        // normal is divided by its length.
        Vector2 axis(prev.y - polygon[i].y, polygon[i].x - prev.x);
        const float length = axis.Length();
        axis = Vector2(axis.x / length, axis.y / length);
        const Interval projectedA = Project(a, centreA, axis);
        const Interval projectedB = Project(b, centreB, axis);
        if (projectedB.min > projectedA.max || projectedB.max < projectedA.min) return true;
    }
    return false;
}

}  // namespace

int SegmentsIntersect(const Vector2& a1, const Vector2& a2, const Vector2& b1, const Vector2& b2) {
    const Vector2 d1 = a2 - a1;
    const Vector2 d2 = b2 - b1;
    const Vector2 w = a1 - b1;
    const float den = d1.Cross(d2);
    if (!(std::fabs(den) < 0.000001f)) {
        // t and u are the fractions along a and b where the lines cross. For (0,0)-(4,4) and
        // (0,4)-(4,0), den is -32 and both numerators are -16, so both are 0.5.
        const float t = d2.Cross(w) / den;
        if (t < 0 || t > 1) return SegmentsApart;
        const float u = d1.Cross(w) / den;
        if (u < 0 || u > 1) return SegmentsApart;
        return SegmentsMeetInPoint;
    }
    // Both products are needed: a segment of zero length gives 0 with anything, and only the other
    // one's direction shows whether the point is off the line.
    if (d1.Cross(w) != 0 || d2.Cross(w) != 0) return SegmentsApart;
    const float l1 = d1.Dot(d1);
    const float l2 = d2.Dot(d2);
    if (l1 == 0 && l2 == 0) return a1 == b1 ? SegmentsMeetInPoint : SegmentsApart;
    if (l1 == 0) return IsPointBetween(a1, b1, b2) ? SegmentsMeetInPoint : SegmentsApart;
    if (l2 == 0) return IsPointBetween(b1, a1, a2) ? SegmentsMeetInPoint : SegmentsApart;
    return CollinearOverlap(a2, b1, d2, w);
}

bool IsPointBetween(const Vector2& p, const Vector2& q, const Vector2& r) {
    if (q.x == r.x) return (q.y <= p.y && p.y <= r.y) || (r.y <= p.y && p.y <= q.y);
    return (q.x <= p.x && p.x <= r.x) || (r.x <= p.x && p.x <= q.x);
}

bool PolygonsOverlap(const std::vector<Vector2>& cornersA, const Vector2& centreA, const std::vector<Vector2>& cornersB,
                     const Vector2& centreB) {
    // Each shape's normals must be tried, since the separating line may run along an edge of
    // either one.
    return !HasSeparatingAxis(cornersA, cornersA, centreA, cornersB, centreB) &&
           !HasSeparatingAxis(cornersB, cornersA, centreA, cornersB, centreB);
}
