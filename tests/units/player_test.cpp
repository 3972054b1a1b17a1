/*
 * Checks how the ship picks up, lays, connects and loses cables, and how it turns, thrusts and
 * leaves exhaust. The cable tests teleport the ship through CableField and run Update with zero
 * time, so the outcome depends on the positions and their order, and is then read from the ship,
 * the world's connections and the pieces left in its cells. The steering tests set the global key
 * flags instead: Update turns them into angle and thrust, and Step applies the thrust to the
 * velocity. Those flags outlive a test, so the fixture releases them on both construction and
 * destruction.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/case_names.h"
#include "tests/units/cable_fixture.h"
#include "units/fire.h"

namespace {

const Point Red0(200, 200), Red1(800, 200), Blue0(200, 600), Blue1(800, 600);

// CableField is a base, so its world and ship exist before the constructor body adds the planets.
// The ship starts at (500, 400), away from all four.
class Cables : public testing::Test, public CableField {
protected:
    Cables() {
        red0 = AddPlanetAt(world, Red0, 0, 0);
        red1 = AddPlanetAt(world, Red1, 0, 1);
        blue0 = AddPlanetAt(world, Blue0, 3, 2);
        blue1 = AddPlanetAt(world, Blue1, 3, 3);
    }
    Planet *red0, *red1, *blue0, *blue1;
};

const std::vector<Point> AlongY300 = {{300, 300}, {400, 300}, {500, 300}, {600, 300}, {700, 300}};

// Visit leaves ropeDistance alone, so the first piece comes from the pick-up itself. It runs from
// the planet's centre to the ship's tail, 24 pixels below at angle 0: (200, 200) to (200, 224).
TEST_F(Cables, PickUpLaysTheFirstPieceAtOnce) {
    Visit(Red0);
    EXPECT_TRUE(ship->dragging);
    EXPECT_EQ(ship->cableCount, 1);
    EXPECT_EQ(ship->sourcePlanet, red0);
    EXPECT_EQ(ship->cableColour, PlanetColours[0]);
    auto pieces = PiecesOfCable(world, 1);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]->pos, Red0);
    EXPECT_EQ(pieces[0]->end, Point(200, 224));
    EXPECT_TRUE(pieces[0]->endPiece);
    EXPECT_EQ(pieces[0]->index, 0);
    EXPECT_EQ(pieces[0]->colour, PlanetColours[0]);
    // The anchor is the end of the last piece and becomes the start of the next, which keeps the
    // cable unbroken.
    EXPECT_EQ(ship->anchor, Point(200, 224));

    Lay(Point(300, 300));
    pieces = PiecesOfCable(world, 1);
    ASSERT_EQ(pieces.size(), 2u);
    // PiecesOfCable goes through the world's cells, so its order need not be the order of laying;
    // the piece is picked by its index.
    const RopePiece* second = pieces[0]->index == 1 ? pieces[0] : pieces[1];
    EXPECT_EQ(second->pos, Point(200, 224));
    EXPECT_EQ(second->end, Point(300, 300));
    EXPECT_FALSE(second->endPiece);
    EXPECT_EQ(ship->pieceIndex, 2);
}

TEST_F(Cables, SameColourConnects) {
    Cable(Red0, AlongY300, Red1);
    EXPECT_FALSE(ship->dragging);
    EXPECT_EQ(ship->sourcePlanet, nullptr);
    EXPECT_EQ(world.connectedPlanets, (std::set<int>{0, 1}));
    EXPECT_EQ(world.connections, (std::set<uint32_t>{1}));
    const auto pieces = PiecesOfCable(world, 1);
    // One piece from the pick-up, five from the tails and one closing piece that ends on the
    // target's centre.
    ASSERT_EQ(pieces.size(), 7u);
    EXPECT_TRUE(NoneDead(pieces));
    // The last element is only a fallback to avoid a null pointer; the loop looks for the piece
    // that ends on Red1.
    const RopePiece* closing = pieces.back();
    for (RopePiece* piece : pieces) {
        if (piece->end == Red1) closing = piece;
    }
    EXPECT_TRUE(closing->endPiece);
    EXPECT_EQ(closing->pos, Point(700, 300));
    EXPECT_EQ(closing->index, ship->pieceIndex + 1);
}

TEST_F(Cables, StayingOverAPlanetDoesNothingUntilLeftAndEntered) {
    Cable(Red0, AlongY300, Red1);
    // Ten pixels off the centre is still over the planet, so this is no new entry. The later stop
    // 45 pixels below counts as leaving, and only then does Red1 start cable 2.
    Visit(Red1 + Point(10, 0));
    EXPECT_FALSE(ship->dragging);
    EXPECT_EQ(ship->cableCount, 1);
    Visit(Red1 + Point(0, 45));
    Visit(Red1);
    EXPECT_TRUE(ship->dragging);
    EXPECT_EQ(ship->cableCount, 2);
}

// The source planet neither connects nor loses its own cable, although the ship has left it and
// come back.
TEST_F(Cables, ReenteringTheSourcePlanetDoesNothing) {
    Visit(Red0);
    Lay(Point(300, 300));
    Visit(Red0);
    EXPECT_TRUE(ship->dragging);
    EXPECT_TRUE(NoneDead(PiecesOfCable(world, 1)));
}

TEST_F(Cables, DuplicateConnectionLosesTheNewCable) {
    Cable(Red0, AlongY300, Red1);
    Visit(Point(500, 500));
    Cable(Red1, {{700, 450}, {500, 450}, {300, 450}}, Red0);
    EXPECT_FALSE(ship->dragging);
    EXPECT_TRUE(AllDead(PiecesOfCable(world, 2)));
    // The count is 1 from the pick-up, 3 from the tails and 1 closing piece. A wrong colour, in
    // contrast, loses the cable before a closing piece is laid.
    EXPECT_EQ(PiecesOfCable(world, 2).size(), 5u) << "the closing piece dies with its cable";
    EXPECT_TRUE(NoneDead(PiecesOfCable(world, 1)));
    // Red1 to Red0 is the same pair as Red0 to Red1, so flying it backwards is still a duplicate.
    EXPECT_EQ(world.connections.size(), 1u);
}

TEST_F(Cables, WrongColourLosesTheCable) {
    Cable(Red0, {{250, 350}, {250, 450}}, Blue0);
    EXPECT_FALSE(ship->dragging);
    EXPECT_TRUE(AllDead(PiecesOfCable(world, 1)));
    EXPECT_EQ(PiecesOfCable(world, 1).size(), 3u) << "no closing piece";
    EXPECT_TRUE(world.connectedPlanets.empty());
    EXPECT_TRUE(world.connections.empty());
}

// Neighbouring pieces share an end and would otherwise count as crossing, so the earliest piece
// that can be hit is two back. Here the fifth piece, index 4, cuts the third, index 2, near (327,
// 300).
TEST_F(Cables, CrossingItsOwnPieceTwoBackLosesTheCable) {
    Visit(Red0);
    Lay(Point(300, 300));
    Lay(Point(340, 300));
    Lay(Point(340, 340));  // meets its predecessor at an end: never tested
    EXPECT_TRUE(ship->dragging);
    EXPECT_TRUE(NoneDead(PiecesOfCable(world, 1)));
    Lay(Point(320, 280));  // back across the piece (300,300)-(340,300)
    EXPECT_FALSE(ship->dragging);
    EXPECT_TRUE(AllDead(PiecesOfCable(world, 1)));
    // The anchor has already moved to the new tail: the crossing piece is laid first and then dies
    // with the rest.
    EXPECT_EQ(ship->anchor, Point(320, 280));
}

TEST_F(Cables, CrossingAnotherCableLosesOnlyTheNewOne) {
    Cable(Red0, AlongY300, Red1);
    Visit(Blue0);
    Lay(Point(450, 350));
    EXPECT_TRUE(ship->dragging);
    Lay(Point(450, 250));
    EXPECT_FALSE(ship->dragging);
    EXPECT_TRUE(AllDead(PiecesOfCable(world, 2)));
    EXPECT_TRUE(NoneDead(PiecesOfCable(world, 1)));
    RopePiece* probe = PiecesOfCable(world, 2).front();
    RopePiece* other = nullptr;
    for (RopePiece* piece : PiecesOfCable(world, 2)) {
        // The probe is the piece that crossed, (450, 350)-(450, 250). It is dead by now, and the
        // search must still find the first cable's piece starting at (400, 300).
        if (piece->end == Point(450, 250)) probe = piece;
    }
    EXPECT_TRUE(world.FindCrossingPiece(*probe, other)) << "dead pieces are still looked at";
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->cableId, 1);
    EXPECT_EQ(other->pos, Point(400, 300));
}

TEST_F(Cables, CrossingTheClosingPieceOfAnotherCableIsAllowed) {
    Cable(Red0, AlongY300, Red1);
    Visit(Blue1);
    Lay(Point(760, 300));
    // The ship ends at (760, 176), about 47 pixels from Red1's centre, so it stays off that
    // planet, where a blue cable would be lost. The pieces meet at (760, 240), which would be
    // fatal if the one being crossed were not an end piece.
    Lay(Point(760, 200));  // across the closing piece (700,300)-(800,200)
    EXPECT_TRUE(ship->dragging);
    EXPECT_TRUE(NoneDead(PiecesOfCable(world, 2)));
}

// The same contact is tried without and with a cable: the tint changes both times and returns to
// white once the ship is off the bar, but only a dragged cable is lost.
TEST_F(Cables, ObstacleContact) {
    auto* obstacle = new Obstacle();
    obstacle->size = Point(122, 20);
    obstacle->angle = 0;
    world.AddUnit(obstacle, 500, 450);

    Visit(Point(500, 450));
    EXPECT_EQ(ship->tint, 0xFFFF00FFu) << "idle: only turns magenta";
    Visit(Point(500, 520));
    EXPECT_EQ(ship->tint, 0xFFFFFFFFu);

    Visit(Red0);
    Lay(Point(400, 400));
    Visit(Point(500, 450));
    EXPECT_FALSE(ship->dragging);
    EXPECT_TRUE(AllDead(PiecesOfCable(world, 1)));
    EXPECT_EQ(ship->tint, 0xFFFF00FFu);
}

TEST_F(Cables, LastConnectionCompletesTheLevelAndPlanetsGoQuiet) {
    Cable(Red0, AlongY300, Red1);
    Visit(Point(500, 500));
    Cable(Blue0, {{300, 620}, {500, 640}, {700, 640}}, Blue1);
    EXPECT_TRUE(world.AllPlanetsConnected());
    Visit(Point(500, 500));
    // Leaving a planet and entering it again normally starts a cable. With all planets connected
    // it must not, so cableCount stays at 2.
    Visit(Blue1);
    EXPECT_FALSE(ship->dragging);
    EXPECT_EQ(ship->cableCount, 2);
}

TEST(PairKey, LowerIndexInTheHighHalfWhicheverIsTheSource) {
    for (bool fromThree : {true, false}) {
        CableField field;
        const Point p3(200, 200), p1(800, 200);
        AddPlanetAt(field.world, p3, 1, 3);
        AddPlanetAt(field.world, p1, 1, 1);
        // AddPlanetAt has counted two planets, but their indices are 1 and 3; a count of five
        // covers both.
        field.world.planetCount = 5;
        if (fromThree) {
            field.Cable(p3, {{400, 300}, {600, 300}}, p1);
        } else {
            field.Cable(p1, {{600, 300}, {400, 300}}, p3);
        }
        // The key is the lower index times 65536 plus the higher: 1 * 65536 + 3 = 65539. Ordering
        // by source instead would give 3 * 65536 + 1 = 196609 when flying from planet 3.
        EXPECT_EQ(field.world.connections, (std::set<uint32_t>{65539}));
    }
}

TEST(ThreeOfAColour, AnyNewPairCounts) {
    CableField field;
    const Point p(200, 200), q(800, 200), r(500, 600);
    AddPlanetAt(field.world, p, 2, 0);
    AddPlanetAt(field.world, q, 2, 1);
    AddPlanetAt(field.world, r, 2, 2);
    field.Cable(p, {{400, 300}, {600, 300}}, q);
    field.Visit(Point(500, 450));
    // Planet 0 is already linked to planet 1, but the pair of 0 and 2 is new. Two cables are thus
    // enough to connect three planets.
    field.Cable(r, {{450, 500}, {300, 350}}, p);
    EXPECT_EQ(field.world.connections.size(), 2u);
    EXPECT_TRUE(field.world.AllPlanetsConnected());
}

struct TailCase {
    float angle;
    Point offset;
};
void PrintTo(const TailCase& c, std::ostream* os) { *os << c.angle << " degrees"; }

class TailPoint : public testing::TestWithParam<TailCase> {};

TEST_P(TailPoint, BehindTheShip) {
    Player ship;
    ship.pos = Point(500, 300);
    ship.angle = GetParam().angle;
    EXPECT_EQ(ship.TailPoint(), Point(500, 300) + GetParam().offset);
}

INSTANTIATE_TEST_SUITE_P(Angles, TailPoint,
                         testing::Values(TailCase{0, {0, 24}}, TailCase{90, {-24, 0}}, TailCase{180, {0, -24}},
                                         TailCase{45, {-16, 16}}, TailCase{450, {-24, 0}}),
                         ValueName());

class Steering : public testing::Test, public CableField {};

TEST_F(Steering, TurningBothWaysCancelsAndAngleIsNotWrapped) {
    g_App.keyDown[VK_LEFT] = g_App.keyDown[VK_RIGHT] = true;
    ship->Update(world, 0.5f);
    EXPECT_EQ(ship->angle, 0.0f);
    g_App.keyDown[VK_LEFT] = false;
    // Four seconds at 120 degrees per second give 480; a wrapped angle would read 120.
    for (int i = 0; i < 4; ++i) ship->Update(world, 1.0f);
    EXPECT_EQ(ship->angle, 480.0f);
}

TEST_F(Steering, ThrustApproachesFourHundredAndDecaysWhenReleased) {
    g_App.keyDown[VK_UP] = true;
    ship->Update(world, 0);
    EXPECT_TRUE(ship->engineSound);
    ship->Step(world);
    // Each Step keeps 0.95 of the velocity and then adds the thrust of 20, so the first gives
    // exactly 20. The speed settles where 0.05 * v = 20, at 400, and 300 steps come well within
    // the tolerance.
    EXPECT_FLOAT_EQ(ship->velocity.Length(), 20.0f);
    EXPECT_LT(ship->velocity.y, 0) << "forward is nose up at angle 0";
    for (int i = 0; i < 300; ++i) ship->Step(world);
    EXPECT_NEAR(ship->velocity.Length(), 400.0f, 0.5f);
    g_App.keyDown[VK_UP] = false;
    // Step works with the thrust that the last Update stored, so the released key has no effect
    // until Update runs again.
    ship->Update(world, 0);
    EXPECT_FALSE(ship->engineSound);
    const float before = ship->velocity.Length();
    const size_t particles = world.decorations.size();
    ship->Step(world);
    EXPECT_FLOAT_EQ(ship->velocity.Length(), before * 0.95f);
    EXPECT_EQ(world.decorations.size(), particles) << "no exhaust without thrust";
}

TEST_F(Steering, BackwardThrustAlsoStartsTheEngine) {
    g_App.keyDown[VK_DOWN] = true;
    ship->Update(world, 0);
    EXPECT_TRUE(ship->engineSound);
    EXPECT_EQ(ship->thrust, Vector2(0, 20));
    g_App.keyDown[VK_UP] = true;
    ship->Update(world, 0);
    EXPECT_EQ(ship->thrust, Vector2(0, -20)) << "forward wins";
}

TEST_F(Steering, ExhaustLeavesTheTail) {
    ship->angle = 90;
    g_App.keyDown[VK_UP] = true;
    ship->Update(world, 0);
    for (int i = 0; i < 50; ++i) ship->Step(world);
    // Each Step under thrust adds one particle. The count is asserted first because the loop below
    // would pass on an empty list.
    ASSERT_EQ(world.decorations.size(), 50u);
    for (const Unit* unit : world.decorations) {
        const auto* fire = static_cast<const Fire*>(unit);
        // Step changes the ship's velocity but not its position, and the world is not updated
        // here, so all the particles still lie at the same tail point.
        EXPECT_EQ(fire->pos, ship->TailPoint() - Point(8, 8));
        EXPECT_GE(fire->lifetime, 0.75f);
        EXPECT_LE(fire->lifetime, 1.74f + 1e-6f);
        EXPECT_NEAR(fire->velocity.Length(), 40.0f, 1e-3);
        // The heading enters the exhaust direction negated: (0, 40) turned by -90 +- 30 points right.
        EXPECT_GT(fire->velocity.x, 34.0f);
    }
}

}  // namespace
