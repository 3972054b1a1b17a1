// The editor's proof: the autopilot flies a level in a World of its own, in slices, and says whether
// it was won and in what time, or why not; the player's keys are untouched by it.
#include "autopilot/level_proof.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/application.h"
#include "tests/support/case_names.h"

namespace {

using namespace std::chrono_literals;

LevelProof::Outcome ProveWhole(LevelProof& proof) {
    while (proof.Advance(50ms) == LevelProof::Outcome::Running) {
    }
    return proof.Result();
}

struct ProofCase {
    const char* name;
    const char* level;
    LevelProof::Outcome outcome;
    const char* reason;
};

const ProofCase ProofCases[] = {
    {"TwoPlanets", "Planet=300,384,0\nPlanet=700,384,0\nPlayer=500,600\n", LevelProof::Outcome::Winnable, ""},
    {"NoShip", "Planet=300,384,0\nPlanet=700,384,0\n", LevelProof::Outcome::Failed, "THERE IS NO SHIP"},
    {"NoPlanets", "Player=500,600\n", LevelProof::Outcome::Failed, "THERE ARE NO PLANETS"},
    // A lone planet of its colour can never be connected.
    {"LonePlanet", "Planet=300,384,0\nPlanet=700,384,0\nPlanet=500,200,2\nPlayer=500,600\n",
     LevelProof::Outcome::Failed, "NOT WON IN TWO MINUTES"},
};

class ProofOfLevel : public testing::TestWithParam<ProofCase> {};

TEST_P(ProofOfLevel, EndsAsItShould) {
    LevelProof proof(GetParam().level);
    EXPECT_EQ(ProveWhole(proof), GetParam().outcome);
    EXPECT_EQ(proof.Reason(), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Levels, ProofOfLevel, testing::ValuesIn(ProofCases), CaseName());

TEST(LevelProof, TakesTheSameFramesInAnySlices) {
    const std::string level =
        "Planet=200,200,1\nPlanet=800,600,1\nPlanet=200,600,3\nPlanet=800,200,3\n"
        "Obstacle=512,384,45\nPlayer=512,700\n";
    LevelProof whole(level), sliced(level);
    ProveWhole(whole);
    while (sliced.Advance(0ms) == LevelProof::Outcome::Running) {
    }
    ASSERT_EQ(whole.Result(), LevelProof::Outcome::Winnable);
    EXPECT_EQ(sliced.Result(), LevelProof::Outcome::Winnable);
    EXPECT_EQ(sliced.Seconds(), whole.Seconds());
    EXPECT_GT(whole.Seconds(), 1.0);
}

TEST(LevelProof, LeavesThePlayersKeysAndSoundsAsTheyWere) {
    g_App.keyDown[VK_LEFT] = true;
    g_App.keyDown[VK_UP] = false;
    LevelProof proof("Planet=300,384,0\nPlanet=700,384,0\nPlayer=500,600\n");
    proof.Advance(20ms);
    EXPECT_TRUE(g_App.keyDown[VK_LEFT]);
    EXPECT_FALSE(g_App.keyDown[VK_UP]);
    g_App.keyDown[VK_LEFT] = false;
}

// The player still holds the key that asked for the proof ("a" steers left outside classic play), or
// "w" or "s": the proof flies the same frames whatever the player's hands are on.
TEST(LevelProof, FliesTheSameWhateverKeysThePlayerHolds) {
    const std::string level = "Planet=200,200,1\nPlanet=800,600,1\nPlayer=512,700\n";
    LevelProof free(level);
    ProveWhole(free);
    ASSERT_EQ(free.Result(), LevelProof::Outcome::Winnable);
    for (const int key : {int{'A'}, int{'D'}, int{'W'}, int{'S'}, VK_DOWN}) {
        g_App.keyDown[key] = true;
        LevelProof held(level);
        ProveWhole(held);
        g_App.keyDown[key] = false;
        EXPECT_EQ(held.Result(), LevelProof::Outcome::Winnable) << key;
        EXPECT_EQ(held.Seconds(), free.Seconds()) << key;
    }
}

}  // namespace
