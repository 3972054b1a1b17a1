/*
 * Generates levels and starfields from fixed random seeds and checks rules that must hold whatever
 * the random numbers are: counts, colours, positions and distances. Each round calls srand, builds
 * a new World and runs the generator. The planets are then gathered by walking the cells, so
 * planetCount is checked against what is really stored. Colours are turned back into palette
 * numbers to see how planets were paired. The crowded cases first place planets by hand, and these
 * must survive generation without being counted as generated.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <map>
#include <vector>

#include "app/field_size.h"
#include "tests/support/case_names.h"
#include "units/planet.h"
#include "world/planet_colours.h"
#include "world/world.h"

namespace {

// The pointers are borrowed from the world and are good only while it keeps those units, so gather
// them again after anything that may delete some.
std::vector<Planet*> Planets(World& world) {
    std::vector<Planet*> found;
    for (auto& [cell, list] : world.cells) {
        for (Unit* unit : list) {
            if (unit->kind == KindPlanet) found.push_back(static_cast<Planet*>(unit));
        }
    }
    return found;
}

// Returns -1 for a colour outside the palette, which the callers' checks for 0 or more turn into a
// failure.
int ColourNumber(uint32_t colour) {
    for (int k = 0; k < PlanetColourCount; ++k) {
        if (PlanetColours[k] == colour) return k;
    }
    return -1;
}

// The number asked for and the number expected after the generator has brought it into range.
struct CountCase {
    int asked;
    int placed;
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.asked << " asked"; }

class ColourPlan : public testing::TestWithParam<CountCase> {};

// Pair p takes colour p; an odd count puts its last planet into one of the pairs.
TEST_P(ColourPlan, PairsTakeTheColoursInTurn) {
    // One seed could satisfy the rules by luck. The trace names the seed that failed, and running
    // it again gives the same level.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        srand(seed);
        World world;
        // Leftovers from an earlier game, planted so that the two empty checks below prove that
        // generating clears them.
        world.connectedPlanets = {3};
        world.connections = {4};
        world.GenerateLevel(GetParam().asked);
        const int n = GetParam().placed;
        EXPECT_EQ(world.planetCount, n);
        EXPECT_TRUE(world.connectedPlanets.empty());
        EXPECT_TRUE(world.connections.empty());
        const auto planets = Planets(world);
        // Must stop here on a mismatch, as seen is sized by n.
        ASSERT_EQ(static_cast<int>(planets.size()), n);
        std::map<int, int> perColour;
        // With n planets, indices within 0 to n - 1 and none seen twice, each index is used
        // exactly once.
        std::vector<bool> seen(n, false);
        for (const Planet* planet : planets) {
            const int k = ColourNumber(planet->colour);
            ASSERT_GE(k, 0);
            // Sprites are numbered from 1 and palette colours from 0, so the two must move
            // together.
            EXPECT_EQ(planet->sprite, k + 1);
            ASSERT_GE(planet->index, 0);
            ASSERT_LT(planet->index, n);
            EXPECT_FALSE(seen[planet->index]);
            seen[planet->index] = true;
            ++perColour[k];
            EXPECT_GE(planet->pos.x, 68);
            EXPECT_LE(planet->pos.x, 891);
            EXPECT_GE(planet->pos.y, 68);
            EXPECT_LE(planet->pos.y, 635);
        }
        // Integer division leaves out the odd planet. Seventeen gives 8 pairs, hence colours 0 to
        // 7, with seven colours used twice and one three times: 14 + 3 = 17.
        const int pairs = n / 2;
        EXPECT_EQ(static_cast<int>(perColour.size()), pairs);
        int triples = 0;
        for (const auto& [k, planetsOfColour] : perColour) {
            EXPECT_LT(k, pairs);
            EXPECT_TRUE(planetsOfColour == 2 || planetsOfColour == 3);
            triples += planetsOfColour == 3;
        }
        EXPECT_EQ(triples, n % 2);
    }
}

// 1 becomes a pair, below 0 none, above 17 the seventeen the eight colours carry.
INSTANTIATE_TEST_SUITE_P(Counts, ColourPlan,
                         testing::Values(CountCase{INT_MIN, 0}, CountCase{-1, 0}, CountCase{0, 0}, CountCase{1, 2},
                                         CountCase{2, 2}, CountCase{3, 3}, CountCase{4, 4}, CountCase{5, 5},
                                         CountCase{6, 6}, CountCase{7, 7}, CountCase{8, 8}, CountCase{9, 9},
                                         CountCase{10, 10}, CountCase{11, 11}, CountCase{12, 12}, CountCase{13, 13},
                                         CountCase{14, 14}, CountCase{15, 15}, CountCase{16, 16}, CountCase{17, 17},
                                         CountCase{18, 17}, CountCase{1000, 17}, CountCase{INT_MAX, 17}),
                         ValueName());

TEST(GenerateLevel, NeighbouringPlanetsKeepTheirDistance) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        srand(seed);
        World world;
        world.GenerateLevel(17);
        const auto planets = Planets(world);
        for (const Planet* a : planets) {
            for (const Planet* b : planets) {
                const Point ca = World::CellOf(a->pos), cb = World::CellOf(b->pos);
                // Only planets in the same or touching cells are compared, because the distance
                // rule reaches no further; planets two cells apart may lie closer than 130.
                const bool neighbours = std::abs(ca.x - cb.x) <= 1 && std::abs(ca.y - cb.y) <= 1;
                // A planet is 0 px from itself and has to be skipped.
                if (a != b && neighbours) {
                    EXPECT_GE((a->pos - b->pos).Length(), 130.0f);
                }
            }
        }
    }
}

// Planets of a level file every 100 px leave no room for any generated planet.
TEST(GenerateLevel, FullFieldGivesUpWithNoPlanets) {
    World world;
    for (int x = 0; x < FieldWidth; x += 100) {
        for (int y = 0; y < FieldHeight; y += 100) world.AddUnit(new Planet(), x, y);
    }
    // The equal count afterwards shows that failed attempts took their own planets out again and
    // left the ones placed by hand.
    const size_t before = Planets(world).size();
    world.GenerateLevel(12);
    // planetCount covers generated planets only, so it is 0 although the field is full.
    EXPECT_EQ(world.planetCount, 0);
    EXPECT_EQ(Planets(world).size(), before);
}

// A crowded field keeps what fits: every kept planet has a partner and planetCount counts them.
TEST(GenerateLevel, CrowdedFieldKeepsSolvablePairs) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        srand(seed);
        World world;
        for (int x = 0; x < FieldWidth; x += 100) {
            // The crowd starts at y = 300, leaving the strip above free for some of the planets
            // but not for all.
            for (int y = 300; y < FieldHeight; y += 100) world.AddUnit(new Planet(), x, y);
        }
        world.GenerateLevel(17);
        std::map<uint32_t, int> perColour;
        int generated = 0;
        for (const Planet* planet : Planets(world)) {
            // Planets placed by hand never get an index, which tells them from generated ones.
            if (planet->index < 0) continue;  // the crowd
            ++generated;
            ++perColour[planet->colour];
        }
        EXPECT_EQ(world.planetCount, generated);
        // Proves that the field really was too crowded; with all 17 placed the test would not
        // reach the case it is for.
        EXPECT_LT(generated, 17);
        for (const auto& [colour, count] : perColour) EXPECT_GE(count, 2);
    }
}

TEST(IsTooCloseToPlanet, StrictlyBelow130InTheNineCells) {
    World world;
    world.AddUnit(new Planet(), 300, 300);
    EXPECT_TRUE(world.IsTooCloseToPlanet(Point(300, 300)));
    // 129 px is too close and exactly 130 is not, either to the right or above.
    EXPECT_TRUE(world.IsTooCloseToPlanet(Point(429, 300)));
    EXPECT_FALSE(world.IsTooCloseToPlanet(Point(430, 300)));
    EXPECT_FALSE(world.IsTooCloseToPlanet(Point(300, 170)));
    // Two cells away is not looked at, even at 129 px.
    World edge;
    edge.AddUnit(new Planet(), 127, 0);
    // The distance alone would say too close, but the planet lies outside the nine cells searched,
    // so the answer is no.
    EXPECT_FALSE(edge.IsTooCloseToPlanet(Point(256, 0)));
}

TEST(AddStars, SeventyToNinetyEightOnTheField) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        srand(seed);
        World world;
        world.AddStars();
        const size_t n = world.decorations.size();
        EXPECT_GE(n, 70u);
        EXPECT_LE(n, 98u);
        // Turns true at the first large star and stays so; a small star after that fails the
        // sprite check.
        bool large = false;
        int small = 0, big = 0;
        for (const Unit* star : world.decorations) {
            EXPECT_GE(star->pos.x, 0);
            EXPECT_LT(star->pos.x, 1024);
            EXPECT_GE(star->pos.y, 0);
            EXPECT_LT(star->pos.y, 768);
            EXPECT_GE(ColourNumber(star->tint), 0);
            EXPECT_EQ(star->lifetime, 0.0f);
            if (star->sprite == 15) large = true;
            EXPECT_TRUE(star->sprite == (large ? 15 : 14)) << "small stars come first";
            (star->sprite == 14 ? small : big)++;
        }
        // The two ranges add up to the total above: 50 + 20 = 70 and 74 + 24 = 98.
        EXPECT_GE(small, 50);
        EXPECT_LE(small, 74);
        EXPECT_GE(big, 20);
        EXPECT_LE(big, 24);
    }
}

}  // namespace
