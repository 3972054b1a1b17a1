// Pairing one colour's planets: the fewest cables, each open planet in one, short in sum.
#include <gtest/gtest.h>

#include <set>

#include "autopilot/pilot_pairing.h"
#include "tests/support/case_names.h"

namespace {

using namespace pilot;
using Pairs = std::set<std::pair<int, int>>;

struct PairingCase {
    const char* name;
    std::vector<V> points;
    std::vector<bool> open;
    std::set<std::pair<int, int>> forbidden;
    Pairs expected;
};

void PrintTo(const PairingCase& c, std::ostream* os) { *os << c.name; }

class Pairing : public testing::TestWithParam<PairingCase> {};

TEST_P(Pairing, GivesTheFewestShortCables) {
    const PairingCase& c = GetParam();
    const auto pairs = PairPlanets(c.points, c.open, [&](int i, int j) {
        return !c.forbidden.count({std::min(i, j), std::max(i, j)});
    });
    EXPECT_EQ(Pairs(pairs.begin(), pairs.end()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Planner, Pairing,
    testing::Values(
        // Nearest first takes the middle two and leaves the ends to a long cable; exchanging partners
        // finds the two short ones.
        PairingCase{"FourInALineTakeTheirNeighbours",
                    {{0, 0}, {10, 0}, {11, 0}, {21, 0}},
                    {true, true, true, true},
                    {},
                    {{0, 1}, {2, 3}}},
        PairingCase{"TheOddOneJoinsItsNearest", {{0, 0}, {100, 0}, {130, 0}}, {true, true, true}, {}, {{1, 2}, {0, 1}}},
        PairingCase{"ConnectedPlanetsGetNoNewCableBetweenThem",
                    {{0, 0}, {50, 0}, {300, 0}},
                    {false, false, true},
                    {{0, 1}},
                    {{1, 2}}},
        PairingCase{"AJoinedPartnerIsPassedOver",
                    {{0, 0}, {50, 0}, {300, 0}, {320, 0}},
                    {true, false, false, false},
                    {{0, 1}, {2, 3}},
                    {{0, 2}}},
        PairingCase{"ALonePlanetHasNoPartner", {{0, 0}}, {true}, {}, {}},
        PairingCase{"AllConnectedNeedNothing", {{0, 0}, {50, 0}}, {false, false}, {{0, 1}}, {}}),
    CaseName());

}  // namespace
