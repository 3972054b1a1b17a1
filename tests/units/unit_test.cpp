/*
 * Checks what units share, namely moving by whole pixels and ending by lifetime, and where single
 * kinds differ. The movement cases form a table: each sets position, fraction and velocity, calls
 * NormalizePosition once and compares all three. The other tests update units directly or through
 * a World, which also removes dead decorations. Times and speeds are mostly values a float holds
 * exactly, so many results can be compared without a tolerance.
 */
#include "units/unit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/case_names.h"
#include "units/fire.h"
#include "units/obstacle.h"
#include "units/planet.h"
#include "units/rope_piece.h"
#include "world/world.h"

namespace {

// The first fields are the state before the call, the expected ones the state after it. The
// fraction is the part of the position smaller than a pixel once whole pixels have been carried
// into pos.
struct MoveCase {
    const char* name;
    Point pos;
    Vector2 fraction;
    Vector2 velocity;
    bool bounce;
    Point expectedPos;
    Vector2 expectedFraction;
    Vector2 expectedVelocity;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class NormalizePosition : public testing::TestWithParam<MoveCase> {};

TEST_P(NormalizePosition, CarriesWholePixels) {
    const MoveCase& c = GetParam();
    Unit unit;
    unit.pos = c.pos;
    unit.fraction = c.fraction;
    unit.velocity = c.velocity;
    unit.NormalizePosition(c.bounce);
    EXPECT_EQ(unit.pos, c.expectedPos);
    EXPECT_NEAR(unit.fraction.x, c.expectedFraction.x, 1e-6);
    EXPECT_NEAR(unit.fraction.y, c.expectedFraction.y, 1e-6);
    // The velocity is compared exactly because a bounce only flips the sign of one component.
    EXPECT_EQ(unit.velocity, c.expectedVelocity);
}

const float Inf = std::numeric_limits<float>::infinity();

// The fraction ends up from 0 to below 1, so -0.25 at x 100 becomes 99 and 0.75. With bounce, x is
// held at 32 and 992 and y at 32 and 736: the velocity on that axis turns round and the rest of
// the move is dropped, so 991 plus 3.2 stops at 992 with fraction 0. A unit already outside is not
// stopped: 20 minus 1.5 gives 18 and 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizePosition,
    testing::Values(
        MoveCase{"BackOnePixel", {100, 100}, {-0.25f, 0}, {}, false, {99, 100}, {0.75f, 0}, {}},
        MoveCase{"ForwardFive", {100, 100}, {5.5f, 0}, {}, false, {105, 100}, {0.5f, 0}, {}},
        MoveCase{"BothAxes", {100, 100}, {-2.5f, 3.25f}, {}, false, {97, 103}, {0.5f, 0.25f}, {}},
        MoveCase{"BounceLeft", {32, 100}, {-0.1f, 0}, {-50, 7}, true, {32, 100}, {0, 0}, {50, 7}},
        MoveCase{"BounceRight", {992, 100}, {1.5f, 0}, {50, 7}, true, {992, 100}, {0, 0}, {-50, 7}},
        MoveCase{"BounceTop", {100, 32}, {0, -0.5f}, {7, -50}, true, {100, 32}, {0, 0}, {7, 50}},
        MoveCase{"BounceBottom", {100, 736}, {0, 2}, {7, 50}, true, {100, 736}, {0, 0}, {7, -50}},
        MoveCase{"OvershootIsLost", {991, 100}, {3.2f, 0}, {50, 0}, true, {992, 100}, {0, 0}, {-50, 0}},
        MoveCase{"OutsideMovesFreely", {20, 100}, {-1.5f, 0}, {-50, 0}, true, {18, 100}, {0.5f, 0}, {-50, 0}},
        MoveCase{"NoBounceCrossesTheBorder", {32, 100}, {-1.5f, 0}, {-50, 0}, false, {30, 100}, {0.5f, 0}, {-50, 0}},
        // A remainder that cannot be walked off pixel by pixel is dropped instead of hanging.
        MoveCase{"InfiniteFraction", {100, 100}, {Inf, -Inf}, {1, 1}, false, {100, 100}, {0, 0}, {1, 1}},
        MoveCase{"HugeFraction", {100, 100}, {1e30f, 0.5f}, {1, 1}, true, {100, 100}, {0, 0.5f}, {1, 1}}),
    CaseName());

TEST(NormalizePosition, NaNFractionIsDropped) {
    Unit unit;
    unit.pos = Point(5, 5);
    // Comparisons with NaN are false, so range checks alone can let it through; it must become 0
    // and leave the position unchanged.
    unit.fraction = Vector2(std::nanf(""), 0.5f);
    unit.NormalizePosition(true);
    EXPECT_EQ(unit.pos, Point(5, 5));
    EXPECT_EQ(unit.fraction.x, 0.0f);
}

TEST(Lifetime, EndsAtZeroAndZeroNeverEnds) {
    World world;
    Unit unit;
    unit.lifetime = 0.5f;
    unit.Update(world, 0.25f);
    EXPECT_FALSE(unit.dead);
    unit.Update(world, 0.25f);
    // 0.5 minus 0.25 twice is exact in binary, so the lifetime lands on 0 itself. A unit that
    // starts at 0, the default, has no time limit.
    EXPECT_EQ(unit.lifetime, 0.0f);
    EXPECT_TRUE(unit.dead);
    Unit forever;
    forever.Update(world, 1000);
    EXPECT_FALSE(forever.dead);
}

// The kinds are compared with plain numbers, so renumbering the constants makes this test fail.
TEST(Kinds, InitialValues) {
    const Unit plain;
    EXPECT_EQ(plain.kind, KindPlain);
    EXPECT_EQ(plain.tint, 0xFFFFFFFFu);
    const Planet planet;
    EXPECT_EQ(planet.kind, 1);
    EXPECT_EQ(planet.sprite, 1);
    EXPECT_EQ(planet.colour, 0xFFFF00FFu);
    EXPECT_EQ(planet.index, -1);
    const Obstacle obstacle;
    EXPECT_EQ(obstacle.kind, 4);
    EXPECT_EQ(obstacle.angle, 90.0f);
    EXPECT_EQ(obstacle.size, Point(0, 0));
    const Fire fire;
    EXPECT_EQ(fire.kind, -1);
    EXPECT_EQ(fire.sprite, 11);
    EXPECT_EQ(fire.tint, 0xFFFFFF00u);
    const RopePiece piece(Point(3, 4));
    EXPECT_EQ(piece.kind, 2);
    // A new piece has no length: its end equals its start until it is set.
    EXPECT_EQ(piece.end, Point(3, 4));
    EXPECT_FALSE(piece.endPiece);
}

TEST(Fire, CrossesTheBorderAndDiesByLifetime) {
    World world;
    auto* fire = new Fire();
    fire->velocity = Vector2(-100, 0);
    fire->lifetime = 0.5f;
    world.AddDecoration(fire, Point(33, 100));
    world.Update(0.25f);
    // 100 pixels per second for 0.25 seconds is 25, so x goes from 33 to 8. A bounce would have
    // stopped it at 32.
    EXPECT_EQ(fire->pos, Point(8, 100));
    EXPECT_FALSE(fire->dead);
    world.Update(0.25f);
    EXPECT_TRUE(fire->dead);
    // A dead decoration stays in the list through the Update that ends it, which is why fire->dead
    // can still be read above; the next Update removes it.
    world.Update(0.01f);
    EXPECT_TRUE(world.decorations.empty());
}

TEST(RopePiece, NeverExpires) {
    World world;
    RopePiece piece(Point(1, 1));
    // One second against a lifetime of 0.1 would end a plain Unit; a piece must ignore it, or
    // cables would vanish by themselves.
    piece.lifetime = 0.1f;
    piece.Update(world, 1.0f);
    EXPECT_FALSE(piece.dead);
}

}  // namespace
