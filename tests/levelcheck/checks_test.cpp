/*
 * Feeds whole level texts to CheckLevel and compares the findings with a table, in number and in
 * order. Many rows add a line or two to Good, which is clean by itself, so a finding can only come
 * from what was added; the others spell out a full level. Rows on either side of a limit pin that
 * limit down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levelcheck/level_checks.h"
#include "tests/support/case_names.h"

namespace {

// A level that is fine, to which each case adds one line.
const std::string Good = "Name=Test\nPlanet=200,384,0\nPlanet=824,384,0\nPlayer=100,700\n";

struct Expected {
    int line;
    // A fragment is enough, so the wording around it may change without breaking the case.
    const char* contains;
};

struct CheckCase {
    const char* name;
    std::string text;
    // In the order CheckLevel returns them, and complete: an empty list demands a clean level. One
    // line can yield several, as Planet=824,,0 does: its empty y has no number, and read as 0 it
    // also puts the planet off the field.
    std::vector<Expected> findings;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CheckCase.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class Checks : public testing::TestWithParam<CheckCase> {};

TEST_P(Checks, ReportExactlyTheseFindings) {
    std::vector<Finding> found = CheckLevel(GetParam().text);
    const std::vector<Expected>& expected = GetParam().findings;
    // Must end the test on a mismatch, since the loop indexes both vectors with one counter. The
    // empty check keeps found[0] from being read when there is no finding.
    ASSERT_EQ(found.size(), expected.size()) << (found.empty() ? "" : found[0].message);
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].line, expected[i].line) << found[i].message;
        EXPECT_NE(found[i].message.find(expected[i].contains), std::string::npos) << found[i].message;
    }
}

// Planet centres pass from 32 to 992 across and from 32 to 736 down, so 31 and 737 are reported.
// Planets at x 200 and 329 are 129 px apart and too close; 330 passes. In ClockwiseTurn the planet
// lies 48 px right of and 48 px below the bar's centre, on its axis only if 45 degrees turn
// clockwise with y pointing down. The extra planet at (512,650) gives colour 3 a partner, which
// keeps the finding about an only planet out.
INSTANTIATE_TEST_SUITE_P(
    Level, Checks,
    testing::Values(
        CheckCase{"Clean", Good, {}}, CheckCase{"CleanWithObstacleBetween", Good + "Obstacle=544,416,90\n", {}},
        CheckCase{"LowerCaseKey", Good + "planet=1,2,3\n", {{5, "did you mean \"Planet\"? keys are case-sensitive"}}},
        CheckCase{"BlankAfterKey", Good + "Planet =1,2,3\n", {{5, "did you mean \"Planet\"? keys are not trimmed"}}},
        CheckCase{"Misspelt", Good + "Obstacel=1,2,3\n", {{5, "did you mean \"Obstacle\"?"}}},
        CheckCase{"Unrelated", Good + "Colour=1\n", {{5, "unknown key \"Colour\", the game skips this line"}}},
        CheckCase{"FourFields", Good + "Planet=1,2,3,\n", {{5, "needs 3 fields (x,y,colour), found 4"}}},
        CheckCase{"PlayerOneField", Good + "Player=5\n", {{5, "\"Player\" needs 2 fields (x,y), found 1"}}},
        CheckCase{"NoNumber",
                  "Planet=200,384,0\nPlanet=824,,0\nPlayer=1,2\n",
                  {{2, "field 2 of \"Planet\" \"\" has no number"}, {2, "off the field"}}},
        CheckCase{"TrailingText", "Planet=200,384,0\nPlanet=824.5,384,0\nPlayer=1,2\n", {{2, "trailing text \".5\""}}},
        CheckCase{"ObstacleAngleIsDecimal", Good + "Obstacle=544,700,22.5\n", {}},
        CheckCase{"ColourOutOfRange", Good + "Planet=512,150,8\n", {{5, "colour 8 is outside 0..7"}}},
        CheckCase{"OffTheField",
                  "Planet=31,384,0\nPlanet=824,737,0\nPlayer=1,2\n",
                  {{1, "off the field"}, {2, "off the field"}}},
        CheckCase{"EdgeOfTheField", "Planet=32,384,0\nPlanet=992,736,0\nPlayer=1,2\n", {}},
        CheckCase{
            "TooClose", "Planet=200,384,0\nPlanet=329,384,0\nPlayer=1,2\n", {{2, "129 px from the planet on line 1"}}},
        CheckCase{"JustFarEnough", "Planet=200,384,0\nPlanet=330,384,0\nPlayer=1,2\n", {}},
        // The obstacle's centre is 32 px up and left of its file position: (512, 384) here.
        CheckCase{"OnTheObstacle",
                  Good + "Obstacle=544,416,0\nPlanet=512,420,3\nPlanet=512,650,3\n",
                  {{6, "overlaps the obstacle on line 5"}}},
        CheckCase{"BesideTheTurnedObstacle", Good + "Obstacle=544,416,90\nPlanet=560,384,3\nPlanet=512,650,3\n", {}},
        CheckCase{"ClockwiseTurn",
                  Good + "Obstacle=544,416,45\nPlanet=560,432,3\nPlanet=512,650,3\n",
                  {{6, "overlaps the obstacle"}}},
        CheckCase{"Unpaired", Good + "Planet=512,150,3\n", {{5, "the only blue planet"}}},
        CheckCase{"NoPlayer", "Planet=200,384,0\nPlanet=824,384,0\n", {{1, "no \"Player\" line"}}},
        CheckCase{"RandomOne", "Random=1\nPlayer=1,2\n", {{1, "count 1 cannot be served"}}},
        CheckCase{"RandomTooMany", "Random=18\nPlayer=1,2\n", {{1, "count 18 cannot be served"}}},
        CheckCase{"RandomNegative", "Random=-2\nPlayer=1,2\n", {{1, "count -2 cannot be served"}}},
        CheckCase{"RandomFine", "Random=17\nPlayer=1,2\n", {}},
        CheckCase{"RandomWithPlanets", "Random=4\n" + Good, {{3, "reuse the planet numbers"}}},
        CheckCase{"RandomNotACount", "Random=x\nPlayer=1,2\n", {{1, "is not a plain count: the game reads 0"}}},
        // Numbers as the game reads them: a float angle too large is 0, ints stop at their limits,
        // coordinates come back to within 10000 of 0.
        // Read as a double, 1e39 degrees turns the bar by 32 degrees, away from the planet at its end.
        CheckCase{"AngleTooLargeForAFloatIsZero",
                  Good + "Obstacle=544,416,1e39\nPlanet=597,384,3\nPlanet=512,650,3\n",
                  {{6, "overlaps the obstacle on line 5"}}},
        CheckCase{"AngleTooLargeForADoubleIsZero", Good + "Obstacle=544,416,1e309\n", {}},
        CheckCase{
            "ColourTooLargeForAnInt", Good + "Planet=512,150,99999999999\n", {{5, "colour 2147483647 is outside"}}},
        CheckCase{
            "ColourTooSmallForAnInt", Good + "Planet=512,150,-99999999999\n", {{5, "colour -2147483648 is outside"}}},
        CheckCase{
            "RandomTooLargeForAnInt", "Random=99999999999\nPlayer=1,2\n", {{1, "count 2147483647 cannot be served"}}},
        CheckCase{"CoordinatesBeyondTheReach",
                  "Planet=99999,384,0\nPlanet=10000,384,0\nPlayer=1,2\n",
                  {{1, "planet at (10000,384) is off the field"},
                   {2, "off the field"},
                   {2, "0 px from the planet on line 1"}}},
        CheckCase{"CrLfLikeLf", "Planet=200,384,0\r\nPlanet=824,384,0\r\nPlayer=100,700\r\n", {}}),
    CaseName());

}  // namespace
