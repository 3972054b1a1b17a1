#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/level_files.h"
#include "tests/support/case_names.h"
#include "units/obstacle.h"
#include "units/planet.h"
#include "units/player.h"
#include "world/level_grammar.h"
#include "world/planet_colours.h"
#include "world/world.h"

namespace {

template <typename Kind>
std::vector<Kind*> UnitsOfKind(World& world, int kind) {
    std::vector<Kind*> found;
    for (auto& [cell, list] : world.cells) {
        for (Unit* unit : list) {
            if (unit->kind == kind) found.push_back(static_cast<Kind*>(unit));
        }
    }
    return found;
}

Planet* PlanetWithIndex(World& world, int index) {
    for (Planet* planet : UnitsOfKind<Planet>(world, KindPlanet)) {
        if (planet->index == index) return planet;
    }
    return nullptr;
}

class LevelLoader : public testing::Test {
protected:
    void Load(const std::string& bytes) {
        levels.Write(1, bytes);
        world.LoadLevel(1);
    }
    ScratchLevelDir levels;
    World world;
};

const char* const WorkedExampleText =
    "#first level\n"
    "\n"
    "Name=First Contact\n"
    "Planet=200,384,0\n"
    "Planet=824,384,0\n"
    "Planet=512,150,3\n"
    "Planet=512,650,3\n"
    "Obstacle=544,416,90\n"
    "Player=100,700\n"
    "Planet=1,2\n"
    "planet=1,2,3\n";

TEST_F(LevelLoader, WorkedExample) {
    Load(WorkedExampleText);
    EXPECT_EQ(world.name, "First Contact");
    EXPECT_EQ(world.planetCount, 4);
    EXPECT_EQ(world.nameTime, 3.0f);

    struct Expected {
        Point pos;
        int sprite;
        uint32_t colour;
    };
    const Expected planets[] = {{{168, 352}, 1, 0xFFFF0000},
                                {{792, 352}, 1, 0xFFFF0000},
                                {{480, 118}, 4, 0xFF0000FF},
                                {{480, 618}, 4, 0xFF0000FF}};
    ASSERT_EQ(UnitsOfKind<Planet>(world, KindPlanet).size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Planet* planet = PlanetWithIndex(world, i);
        ASSERT_NE(planet, nullptr);
        EXPECT_EQ(planet->pos, planets[i].pos);
        EXPECT_EQ(planet->sprite, planets[i].sprite);
        EXPECT_EQ(planet->colour, planets[i].colour);
    }
    EXPECT_EQ(world.cells.at(Point(1, 2)).front(), PlanetWithIndex(world, 0));
    EXPECT_EQ(world.cells.at(Point(6, 2)).front(), PlanetWithIndex(world, 1));

    const auto obstacles = UnitsOfKind<Obstacle>(world, KindObstacle);
    ASSERT_EQ(obstacles.size(), 1u);
    EXPECT_EQ(obstacles[0]->pos, Point(512, 384));
    EXPECT_EQ(obstacles[0]->angle, 90.0f);
    EXPECT_EQ(obstacles[0]->size, Point(122, 20));

    const auto ships = UnitsOfKind<Player>(world, KindPlayer);
    ASSERT_EQ(ships.size(), 1u);
    EXPECT_EQ(ships[0]->pos, Point(100, 700));
    EXPECT_EQ(ships[0]->anchor, Point(100, 700));
    EXPECT_EQ(world.cells.at(Point(0, 5)).front(), ships[0]);
}

TEST_F(LevelLoader, CrlfAndMissingFinalLineFeedReadAlike) {
    std::string crlf;
    for (const char* c = WorkedExampleText; *c; ++c) crlf += *c == '\n' ? std::string("\r\n") : std::string(1, *c);
    crlf.pop_back();
    crlf.pop_back();  // no line end after the last line
    Load(crlf);
    EXPECT_EQ(world.name, "First Contact");
    EXPECT_EQ(world.planetCount, 4);
    EXPECT_EQ(UnitsOfKind<Player>(world, KindPlayer).size(), 1u);
    Load("Name=x\nPlanet=10,20,2");
    EXPECT_EQ(world.planetCount, 1);
}

TEST_F(LevelLoader, ResetsTheBookkeepingButKeepsTheStepClock) {
    world.connectedPlanets = {1, 2};
    world.connections = {7};
    world.completeTime = 4;
    world.stepClock = 0.011f;
    Load("Planet=1,1,1\n");
    EXPECT_TRUE(world.connectedPlanets.empty());
    EXPECT_TRUE(world.connections.empty());
    EXPECT_EQ(world.completeTime, 0.0f);
    EXPECT_EQ(world.stepClock, 0.011f);
    EXPECT_GE(world.decorations.size(), 70u);
}

TEST_F(LevelLoader, MissingFileGivesAnEmptyLevelThatCountsAsSolved) {
    world.name = "old";
    world.planetCount = 5;
    world.LoadLevel(42);
    EXPECT_EQ(world.name, "");
    EXPECT_EQ(world.planetCount, 0);
    EXPECT_TRUE(world.cells.empty());
    EXPECT_GE(world.decorations.size(), 70u);
    world.Update(1.5f);
    world.Update(1.49f);
    EXPECT_FALSE(world.IsLevelComplete());
    world.Update(0.01f);
    EXPECT_TRUE(world.IsLevelComplete());
}

struct GrammarCase {
    const char* name;
    const char* file;
    const char* levelName;
    int planets;
    int obstacles;
    int ships;
};
void PrintTo(const GrammarCase& c, std::ostream* os) { *os << c.name; }

class LevelGrammar : public LevelLoader, public testing::WithParamInterface<GrammarCase> {};

TEST_P(LevelGrammar, CountsWhatTheLinesBuild) {
    Load(GetParam().file);
    EXPECT_EQ(world.name, GetParam().levelName);
    EXPECT_EQ(world.planetCount, GetParam().planets);
    EXPECT_EQ(static_cast<int>(UnitsOfKind<Planet>(world, KindPlanet).size()), GetParam().planets);
    EXPECT_EQ(static_cast<int>(UnitsOfKind<Obstacle>(world, KindObstacle).size()), GetParam().obstacles);
    EXPECT_EQ(static_cast<int>(UnitsOfKind<Player>(world, KindPlayer).size()), GetParam().ships);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LevelGrammar,
    testing::Values(GrammarCase{"EqualsInName", "Name=A=B\n", "A=B", 0, 0, 0},
                    GrammarCase{"EmptyName", "Name=x\nName=\n", "", 0, 0, 0},
                    GrammarCase{"NameKeepsCommasAndBlanks", "Name= a, b \n", " a, b ", 0, 0, 0},
                    GrammarCase{"CarriageReturnsAnywhere", "Na\rme=X\r\rY\r\n", "XY", 0, 0, 0},
                    GrammarCase{"CommentAndNoEquals", "#Name=X\nPlanet\nName\n", "", 0, 0, 0},
                    GrammarCase{"BlanksBeforeNumbers", "Planet=1, 2, 3\n", "", 1, 0, 0},
                    GrammarCase{"BlankAfterKey", "Planet =1,2,3\nPlanet = 1,2,3\n", "", 0, 0, 0},
                    GrammarCase{"BlankBeforeKey", " Planet=1,2,3\n", "", 0, 0, 0},
                    GrammarCase{"KeyCase", "planet=1,2,3\nPLAYER=1,2\n", "", 0, 0, 0},
                    GrammarCase{"TrailingCommaIsAFourthField", "Planet=1,2,3,\n", "", 0, 0, 0},
                    GrammarCase{"TwoFields", "Planet=1,2\nObstacle=1,2\n", "", 0, 0, 0},
                    GrammarCase{"LoneCommaIsTwoEmptyFields", "Player=,\nPlanet=,\n", "", 0, 0, 1},
                    GrammarCase{"EmptyFieldsReadAsZero", "Obstacle=,,\nPlanet=,,\n", "", 1, 1, 0},
                    GrammarCase{"EmptyValueHasNoFields", "Player=\nPlanet=\n", "", 0, 0, 0},
                    GrammarCase{"ColourOutsideThePalette", "Planet=1,2,8\nPlanet=1,2,-1\nPlanet=1,2,7\n", "", 1, 0, 0},
                    GrammarCase{"EveryPlayerLineAddsAShip", "Player=5,6\nPlayer=7,8\nPlayer=1,2,3\n", "", 0, 0, 2},
                    GrammarCase{"UnknownKeys", "Star=1,2\nRandom\n=5\n", "", 0, 0, 0},
                    GrammarCase{"RandomEmptyOrText", "Random=\nRandom=x\n", "", 0, 0, 0}),
    CaseName());

struct NumberCase {
    const char* line;
    Point pos;
    int sprite;
};
void PrintTo(const NumberCase& c, std::ostream* os) { *os << "planet \"" << c.line + 7 << '"'; }

class LenientNumbers : public LevelLoader, public testing::WithParamInterface<NumberCase> {};

TEST_P(LenientNumbers, PlanetPlacement) {
    Load(GetParam().line);
    const auto planets = UnitsOfKind<Planet>(world, KindPlanet);
    ASSERT_EQ(planets.size(), 1u);
    EXPECT_EQ(planets[0]->pos, GetParam().pos);
    EXPECT_EQ(planets[0]->sprite, GetParam().sprite);
}

// Coordinates beyond 10000 px are brought back to it, so distances stay within int when squared.
INSTANTIATE_TEST_SUITE_P(Fields, LenientNumbers,
                         testing::Values(NumberCase{"Planet=100.7,200x,+3", {68, 168}, 4},
                                         NumberCase{"Planet=abc,-5,0", {-32, -37}, 1},
                                         NumberCase{"Planet=\t 40,  -0050,2.9", {8, -82}, 3},
                                         NumberCase{"Planet=--4,+-4,1", {-32, -32}, 2},
                                         NumberCase{"Planet=99999999999999999999,-99999999999,6", {9968, -10032}, 7},
                                         NumberCase{"Planet=10001,-10000,5", {9968, -10032}, 6}),
                         ValueName());

struct AngleCase {
    const char* line;
    float angle;
};
void PrintTo(const AngleCase& c, std::ostream* os) { *os << "angle \"" << c.line + 13 << '"'; }

class ObstacleAngle : public LevelLoader, public testing::WithParamInterface<AngleCase> {};

TEST_P(ObstacleAngle, ReadsADecimalNumber) {
    Load(GetParam().line);
    const auto obstacles = UnitsOfKind<Obstacle>(world, KindObstacle);
    ASSERT_EQ(obstacles.size(), 1u);
    EXPECT_EQ(obstacles[0]->angle, GetParam().angle);
}

// Numbers a float cannot hold, and the words nan and inf, read as no number at all.
INSTANTIATE_TEST_SUITE_P(Fields, ObstacleAngle,
                         testing::Values(AngleCase{"Obstacle=1,2,45", 45}, AngleCase{"Obstacle=1,2, -2.5e1x", -25},
                                         AngleCase{"Obstacle=1,2,.5", 0.5f}, AngleCase{"Obstacle=1,2,7.", 7},
                                         AngleCase{"Obstacle=1,2,3e", 3}, AngleCase{"Obstacle=1,2,3e+", 3},
                                         AngleCase{"Obstacle=1,2,1e999", 0}, AngleCase{"Obstacle=1,2,nan", 0},
                                         AngleCase{"Obstacle=1,2,inf", 0}, AngleCase{"Obstacle=1,2,0x10", 0},
                                         AngleCase{"Obstacle=1,2,.", 0}, AngleCase{"Obstacle=1,2,", 0}),
                         ValueName());

TEST_F(LevelLoader, PlanetLinesAfterRandomCountFromZeroAgain) {
    Load("Random=4\nPlanet=1000,700,7\nPlanet=1000,100,7\n");
    EXPECT_EQ(world.planetCount, 6);
    int zeros = 0;
    for (Planet* planet : UnitsOfKind<Planet>(world, KindPlanet)) zeros += planet->index == 0;
    EXPECT_EQ(zeros, 2);
}

TEST_F(LevelLoader, SkippedColourTakesNoIndex) {
    Load("Planet=1,2,9\nPlanet=300,300,1\n");
    ASSERT_NE(PlanetWithIndex(world, 0), nullptr);
    EXPECT_EQ(PlanetWithIndex(world, 0)->pos, Point(268, 268));
}

TEST_F(LevelLoader, ReloadGivesTheSameLevelWithFreshStars) {
    Load(WorkedExampleText);
    const size_t cells = world.cells.size();
    world.LoadLevel(1);
    EXPECT_EQ(world.planetCount, 4);
    EXPECT_EQ(world.cells.size(), cells);
    EXPECT_EQ(UnitsOfKind<Player>(world, KindPlayer).size(), 1u);
}

TEST_F(LevelLoader, NulBytesAreOrdinaryCharacters) {
    Load(
        std::string("Name=a\0b\nPlanet=1,2,\0"
                    "3\n",
                    23));
    EXPECT_EQ(world.name, std::string("a\0b", 3));
    EXPECT_EQ(world.planetCount, 1);
}

TEST_F(LevelLoader, LongLinesLoad) {
    Load("Name=" + std::string(100000, 'x') + "\nPlanet=1," + std::string(50000, '9') + ",0\n");
    EXPECT_EQ(world.name, std::string(MaxLevelNameBytes, 'x')) << "a name is cut to what can be shown";
    EXPECT_EQ(world.planetCount, 1);
}

}  // namespace
