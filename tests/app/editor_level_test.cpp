// The editor's level and its file: what is saved reads back as the same level, in the editor and in
// play.
#include "app/editor/editor_level.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"
#include "world/world.h"

namespace {

using Kind = EditorUnit::Kind;

struct RoundTripCase {
    const char* name;
    EditorLevel level;
};
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

const RoundTripCase RoundTripCases[] = {
    {"Empty", {"", {}}},
    {"EveryKind",
     {"Two",
      {{Kind::Planet, 300, 384, 0, 0},
       {Kind::Planet, 700, 384, 7, 0},
       {Kind::Bar, 512, 200, 0, 345},
       {Kind::Ship, 512, 600, 0, 0}}}},
    {"NameWithSigns", {"a=b # c, d", {{Kind::Planet, 64, 64, 3, 0}}}},
    {"NameWithSpaces", {"  far  apart ", {}}},
    {"AtTheEdges", {"Edges", {{Kind::Planet, 0, 0, 1, 0}, {Kind::Bar, 1024, 768, 0, 90}, {Kind::Ship, 1024, 0, 0, 0}}}},
};

class LevelFile : public testing::TestWithParam<RoundTripCase> {};

TEST_P(LevelFile, ReadsBackAsTheSameLevel) {
    const EditorLevel& level = GetParam().level;
    EXPECT_EQ(EditorLevel::FromText(level.Text()), level) << level.Text();
}

// Play reads the same name and every planet.
TEST_P(LevelFile, IsReadByPlayWithItsNameAndEveryPlanet) {
    const EditorLevel& level = GetParam().level;
    World world;
    world.LoadLevelText(level.Text());
    EXPECT_EQ(world.name, level.name);
    int planets = 0;
    for (const EditorUnit& unit : level.units) planets += unit.kind == Kind::Planet;
    EXPECT_EQ(world.planetCount, planets);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelFile, testing::ValuesIn(RoundTripCases), CaseName());

}  // namespace
