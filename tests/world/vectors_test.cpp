#include "world/vectors.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/case_names.h"

namespace {

struct PointTurn {
    Point start;
    double degrees;
    Point expected;
};
void PrintTo(const PointTurn& c, std::ostream* os) { *os << c.degrees << " degrees"; }

class PointRotation : public testing::TestWithParam<PointTurn> {};

TEST_P(PointRotation, TruncatesTowardZero) {
    Point p = GetParam().start;
    p.Rotate(GetParam().degrees);
    EXPECT_EQ(p.x, GetParam().expected.x);
    EXPECT_EQ(p.y, GetParam().expected.y);
}

INSTANTIATE_TEST_SUITE_P(Tail, PointRotation,
                         testing::Values(PointTurn{{0, 24}, 0, {0, 24}}, PointTurn{{0, 24}, 45, {-16, 16}},
                                         PointTurn{{0, 24}, 90, {-24, 0}}, PointTurn{{0, 24}, 180, {0, -24}},
                                         PointTurn{{0, 24}, -45, {16, 16}}),
                         ValueName());

TEST(Vector2Rotation, PositiveAngleTurnsClockwiseOnScreen) {
    Vector2 right = Vector2(0, -20).Rotate(90);
    EXPECT_NEAR(right.x, 20, 1e-5);
    EXPECT_NEAR(right.y, 0, 1e-5);
    Vector2 left = Vector2(0, -20).Rotate(-90);
    EXPECT_NEAR(left.x, -20, 1e-5);
    EXPECT_NEAR(left.y, 0, 1e-5);
}

TEST(Vector2Rotation, UsesTheOldComponentsForBoth) {
    Vector2 v = Vector2(1, 0).Rotate(90);
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_NEAR(v.y, 1, 1e-6);
}

TEST(PointDivision, TruncatesTowardZero) {
    const Point a = Point(7, -7) / 2;
    EXPECT_EQ(a.x, 3);
    EXPECT_EQ(a.y, -3);
    const Point b = Point(-1, -1) / 128;
    EXPECT_EQ(b.x, 0);
    EXPECT_EQ(b.y, 0);
}

TEST(PointOrder, XFirstThenY) {
    EXPECT_TRUE(Point(0, 5) < Point(1, 0));
    EXPECT_FALSE(Point(1, 0) < Point(0, 5));
    EXPECT_TRUE(Point(1, 2) < Point(1, 3));
    EXPECT_FALSE(Point(1, 3) < Point(1, 3));
}

TEST(Lengths, OfThreeFour) {
    EXPECT_EQ(Point(3, 4).Length(), 5.0f);
    EXPECT_EQ(Point(3, 4).LengthSquared(), 25);
    EXPECT_EQ(Vector2(3, 4).Length(), 5.0f);
}

TEST(CrossAndDot, ParallelAndAntisymmetric) {
    EXPECT_EQ(Vector2(2, 4).Cross(Vector2(1, 2)), 0.0f);
    const Vector2 a(3, -1), b(2, 5);
    EXPECT_EQ(a.Cross(b), -b.Cross(a));
    EXPECT_EQ(a.Dot(b), 1.0f);
}

TEST(Vector2Equality, NaNIsNeverEqual) {
    EXPECT_FALSE(Vector2(1, 2) != Vector2(1, 2));
    const Vector2 n(std::nanf(""), 0);
    EXPECT_FALSE(n == n);
    EXPECT_TRUE(n != n);
}

TEST(Vector2Arithmetic, InPlaceOperationsReturnTheVector) {
    Vector2 v(1, 2);
    (v += Vector2(1, 1)) *= 2;
    EXPECT_EQ(v, Vector2(4, 6));
    EXPECT_EQ(v - Vector2(1, 1), Vector2(3, 5));
    EXPECT_EQ(v * 0.5f, Vector2(2, 3));
    EXPECT_EQ(v.Clear(), Vector2(0, 0));
}

}  // namespace
