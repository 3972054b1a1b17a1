// Every way of losing a cable tells the listener why and where, once; a cable that connects tells nothing.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "tests/support/case_names.h"
#include "tests/units/cable_fixture.h"

namespace {

// The two pairs stand 600 pixels apart across and 400 down, which leaves the band between the rows
// open for tails at y 300 to 450.
const Point Red0(200, 200), Red1(800, 200), Blue0(200, 600), Blue1(800, 600);
// These are tail points, not ship positions: Lay puts the ship 24 pixels higher, at y 276. With
// the pick-up piece and the closing piece they make a cable of seven pieces.
const std::vector<Point> AlongY300 = {{300, 300}, {400, 300}, {500, 300}, {600, 300}, {700, 300}};

// A default Obstacle has size (0, 0) and angle 90, so both are set here. The position goes to
// AddUnit unshifted, whereas AddPlanetAt takes 32 off each coordinate.
void AddBar(World& world, Point centre) {
    auto* obstacle = new Obstacle();
    obstacle->size = Point(122, 20);
    obstacle->angle = 0;
    world.AddUnit(obstacle, centre.x, centre.y);
}

struct LossCase {
    const char* name;
    // Runs on a fresh field with the four planets placed and the ship idle at (500, 400).
    std::function<void(CableField&)> play;
    std::optional<CableLoss> expected;  // the one loss the play ends with; none for a kept cable
};
// gtest finds this overload by the argument's type and shows the case's name in failures instead
// of the struct's raw bytes.
void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

class CableLosses : public testing::TestWithParam<LossCase> {};

TEST_P(CableLosses, AreReportedWithTheirReasonAndPlace) {
    CableField field;
    AddPlanetAt(field.world, Red0, 0, 0);
    AddPlanetAt(field.world, Red1, 0, 1);
    AddPlanetAt(field.world, Blue0, 3, 2);
    AddPlanetAt(field.world, Blue1, 3, 3);
    GetParam().play(field);
    const std::optional<CableLoss>& expected = GetParam().expected;
    // The exact count makes a loss reported twice fail. ASSERT also stops the test before
    // lostCables[0] is read from an empty list.
    ASSERT_EQ(field.world.lostCables.size(), expected ? 1u : 0u);
    if (!expected) return;
    const CableLoss& loss = field.world.lostCables[0];
    EXPECT_EQ(static_cast<int>(loss.reason), static_cast<int>(expected->reason));
    EXPECT_EQ(std::make_pair(loss.place.x, loss.place.y), std::make_pair(expected->place.x, expected->place.y));
}

INSTANTIATE_TEST_SUITE_P(Cases, CableLosses,
                         testing::Values(LossCase{"connected", [](CableField& f) { f.Cable(Red0, AlongY300, Red1); },
                                                  std::nullopt},
                                         LossCase{"wrong colour",
                                                  [](CableField& f) {
                                                      // Cable ends with the ship on the target's centre,
                                                      // so the expected place is both the planet's centre
                                                      // and the ship's position.
                                                      f.Cable(Red0, {{250, 350}, {250, 450}}, Blue0);
                                                  },
                                                  CableLoss{CableLossReason::WrongColour, Blue0}},
                                         LossCase{"joined twice",
                                                  [](CableField& f) {
                                                      f.Cable(Red0, AlongY300, Red1);
                                                      // Red1 must be left before it can be entered again.
                                                      // Without this stop the ship would still be over the
                                                      // planet and no second cable would start.
                                                      f.Visit(Point(500, 500));
                                                      f.Cable(Red1, {{700, 450}, {500, 450}, {300, 450}}, Red0);
                                                  },
                                                  CableLoss{CableLossReason::AlreadyLinked, Red0}},
                                         LossCase{"across another cable",
                                                  [](CableField& f) {
                                                      f.Cable(Red0, AlongY300, Red1);
                                                      f.Visit(Blue0);
                                                      f.Lay(Point(450, 350));
                                                      // The piece (450, 350)-(450, 250) cuts the first
                                                      // cable's piece (400, 300)-(500, 300). Its middle
                                                      // and the crossing point coincide here; the next
                                                      // case tells them apart.
                                                      f.Lay(Point(450, 250));
                                                  },
                                                  // the middle of the piece that crossed
                                                  CableLoss{CableLossReason::CrossedCable, Point(450, 300)}},
                                         LossCase{"across its own trail",
                                                  [](CableField& f) {
                                                      f.Visit(Red0);
                                                      f.Lay(Point(300, 300));
                                                      f.Lay(Point(340, 300));
                                                      f.Lay(Point(340, 340));
                                                      // The piece (340, 340)-(320, 280) cuts (300,
                                                      // 300)-(340, 300) near x 327, y 300, yet the place
                                                      // is the new piece's middle: (340 + 320) / 2 = 330
                                                      // and (340 + 280) / 2 = 310.
                                                      f.Lay(Point(320, 280));
                                                  },
                                                  CableLoss{CableLossReason::CrossedItself, Point(330, 310)}},
                                         LossCase{"into a bar",
                                                  [](CableField& f) {
                                                      AddBar(f.world, Point(500, 450));
                                                      f.Visit(Red0);
                                                      f.Lay(Point(400, 400));
                                                      // Visit instead of Lay, because the ship itself has
                                                      // to be on the bar and its position is the place
                                                      // reported.
                                                      f.Visit(Point(500, 450));
                                                  },
                                                  // where the ship was
                                                  CableLoss{CableLossReason::HitBar, Point(500, 450)}},
                                         LossCase{"a bar touched without a cable",
                                                  [](CableField& f) {
                                                      AddBar(f.world, Point(500, 450));
                                                      // No planet was visited, so there is no cable to
                                                      // lose and the contact must add nothing to
                                                      // lostCables.
                                                      f.Visit(Point(500, 450));
                                                  },
                                                  std::nullopt}),
                         CaseName());

}  // namespace
