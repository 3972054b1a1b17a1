/*
 * Checks the collision geometry from the bottom up: segments, then a point on a segment, then
 * whole polygons, and last a ship against an obstacle in a World. Most cases come in pairs that
 * lie just on either side of a limit, so a changed comparison or a lost rounding step shows at
 * once. Touching counts as contact at each level. The ship cases go through
 * World::ShipHitsObstacle and so cover the turning and placing of the shapes as well.
 */
#include "world/geometry.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"
#include "units/obstacle.h"
#include "units/player.h"
#include "world/world.h"

namespace {

// The expected answer is 0 for no common point, 1 for a single one and 2 for a shared stretch.
struct SegmentCase {
    const char* name;
    Vector2 a1, a2, b1, b2;
    int expected;
};
void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.name; }

class Segments : public testing::TestWithParam<SegmentCase> {};

TEST_P(Segments, Intersect) {
    const SegmentCase& c = GetParam();
    EXPECT_EQ(SegmentsIntersect(c.a1, c.a2, c.b1, c.b2), c.expected);
}

const Vector2 O(0, 0), X10(10, 0);

// Segments on one line need care. From 0 to 10 and from 5 to 15 share the stretch 5 to 10 and give
// 2, but 0 to 10 and 10 to 20 meet only at 10 and give 1. A segment whose ends are equal is a
// point: it gives 1 when it lies on the other and 0 when it does not, and two equal points give 1,
// not 2.
INSTANTIATE_TEST_SUITE_P(Cases, Segments,
                         testing::Values(SegmentCase{"Crossing", O, X10, {5, -5}, {5, 5}, 1},
                                         SegmentCase{"TouchingAtAnEnd", O, X10, {10, 0}, {10, 10}, 1},
                                         SegmentCase{"TJunction", O, X10, {5, 0}, {5, 10}, 1},
                                         SegmentCase{"Parallel", O, X10, {0, 1}, {10, 1}, 0},
                                         SegmentCase{"PastTheEnd", O, X10, {10.5f, -5}, {10.5f, 5}, 0},
                                         SegmentCase{"BesideTheOther", O, X10, {5, 1}, {5, 10}, 0},
                                         SegmentCase{"CollinearOverlap", O, X10, {5, 0}, {15, 0}, 2},
                                         SegmentCase{"CollinearReversed", O, X10, {20, 0}, {5, 0}, 2},
                                         SegmentCase{"CollinearEndToEnd", O, X10, {10, 0}, {20, 0}, 1},
                                         SegmentCase{"CollinearApart", O, X10, {11, 0}, {20, 0}, 0},
                                         SegmentCase{"CollinearInside", O, X10, {2, 0}, {3, 0}, 2},
                                         SegmentCase{"CollinearVertical", O, {0, 10}, {0, 5}, {0, 20}, 2},
                                         SegmentCase{"PointOnSegment", {5, 0}, {5, 0}, O, X10, 1},
                                         SegmentCase{"SegmentThroughPoint", O, X10, {5, 0}, {5, 0}, 1},
                                         SegmentCase{"PointOffTheEnd", {12, 0}, {12, 0}, O, X10, 0},
                                         SegmentCase{"EqualPoints", {3, 3}, {3, 3}, {3, 3}, {3, 3}, 1},
                                         SegmentCase{"DifferentPoints", {3, 3}, {3, 3}, {4, 3}, {4, 3}, 0}),
                         CaseName());

// The ends may come in either order. On a vertical segment x is the same everywhere, so y has to
// decide: 7 lies between 10 and 5, and 4 does not. The points tried all lie on the segment's line.
TEST(IsPointBetween, EndsIncludedOnOneCoordinate) {
    EXPECT_TRUE(IsPointBetween({5, 0}, {0, 0}, {10, 0}));
    EXPECT_TRUE(IsPointBetween({10, 0}, {10, 0}, {0, 0}));
    EXPECT_FALSE(IsPointBetween({11, 0}, {0, 0}, {10, 0}));
    EXPECT_TRUE(IsPointBetween({0, 7}, {0, 10}, {0, 5}));
    EXPECT_FALSE(IsPointBetween({0, 4}, {0, 10}, {0, 5}));
}

// Centred on the origin with the corners in order round the edge; half = 5 gives a 10 by 10
// square.
std::vector<Vector2> Square(float half) { return {{-half, -half}, {half, -half}, {half, half}, {-half, half}}; }

TEST(PolygonsOverlap, TouchingCountsAndAGapSeparates) {
    // The first square ends at x = 5 and the second begins at 10 - 5 = 5, so they share an edge.
    // At 10.01 a gap of 0.01 parts them.
    EXPECT_TRUE(PolygonsOverlap(Square(5), {0, 0}, Square(5), {10, 0}));
    EXPECT_FALSE(PolygonsOverlap(Square(5), {0, 0}, Square(5), {10.01f, 0}));
    // The small square lies wholly inside the large one. No edges cross, so a test of edges alone
    // would miss it.
    EXPECT_TRUE(PolygonsOverlap(Square(5), {0, 0}, Square(1), {0, 0}));
    // Diagonal neighbours whose boxes overlap but whose turned shapes do not.
    std::vector<Vector2> diamond = {{0, -5}, {5, 0}, {0, 5}, {-5, 0}};
    // Both boxes cover 3 to 5 on each axis, so x and y alone find no gap. Along the diagonal x + y
    // the first diamond ends at 5 and the second starts at 16 - 5 = 11, which separates them.
    EXPECT_FALSE(PolygonsOverlap(diamond, {0, 0}, diamond, {8, 8}));
}

struct ShipCase {
    const char* name;
    float obstacleAngle;
    Point ship;
    float shipAngle;
    bool hits;
};
void PrintTo(const ShipCase& c, std::ostream* os) { *os << c.name; }

class ShipAndObstacle : public testing::TestWithParam<ShipCase> {};

// The bar is 122 by 20 around (100, 100), so lying flat it covers y from 90 to 110.
TEST_P(ShipAndObstacle, Overlap) {
    World world;
    auto* obstacle = new Obstacle();
    obstacle->size = Point(122, 20);
    obstacle->angle = GetParam().obstacleAngle;
    world.AddUnit(obstacle, 100, 100);
    auto* ship = new Player();
    ship->angle = GetParam().shipAngle;
    world.AddUnit(ship, GetParam().ship.x, GetParam().ship.y);
    EXPECT_EQ(world.ShipHitsObstacle(*ship), GetParam().hits);
}

// The limits follow from a reach of 23 px from the ship's centre: 133 - 23 = 110 touches the flat
// bar's lower edge and 134 misses it; from above, 67 + 23 = 90 touches and 66 misses. Turned by 90
// degrees the bar covers x from 90 to 110, and the same numbers apply sideways. Its end is at 100
// + 61 = 161, which a ship at 185 does not reach.
INSTANTIATE_TEST_SUITE_P(Cases, ShipAndObstacle,
                         testing::Values(ShipCase{"NoseTouches", 0, {100, 133}, 0, true},
                                         ShipCase{"NoseClear", 0, {100, 134}, 0, false},
                                         ShipCase{"UprightCornerTouches", 90, {133, 100}, 0, true},
                                         ShipCase{"UprightCornerClear", 90, {134, 100}, 0, false},
                                         ShipCase{"TailTouchesFromAbove", 0, {100, 67}, 0, true},
                                         ShipCase{"TailClearFromAbove", 0, {100, 66}, 0, false},
                                         ShipCase{"TurnedShipBackTouches", 0, {100, 133}, 180, true},
                                         ShipCase{"TurnedShipBackClear", 0, {100, 134}, 180, false},
                                         ShipCase{"BeyondTheEnd", 0, {185, 100}, 0, false},
                                         ShipCase{"AlongTheBar", 0, {150, 100}, 37, true}),
                         CaseName());

// The search looks at the ship's present position, not at the cell it was filed in.
TEST(ShipAndObstacle, UsesTheShipsCurrentPosition) {
    World world;
    auto* obstacle = new Obstacle();
    obstacle->size = Point(122, 20);
    obstacle->angle = 0;
    world.AddUnit(obstacle, 800, 600);
    auto* ship = new Player();
    world.AddUnit(ship, 100, 100);
    EXPECT_FALSE(world.ShipHitsObstacle(*ship));
    // Setting pos directly skips AddUnit, so the ship stays filed in the cell of (100, 100) while
    // it now stands 20 px below the obstacle's centre.
    ship->pos = Point(800, 620);
    EXPECT_TRUE(world.ShipHitsObstacle(*ship));
}

}  // namespace
