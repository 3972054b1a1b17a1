#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/case_names.h"
#include "units/unit.h"
#include "world/world.h"

namespace {

// One call a unit received: 'U' update with its time, 'S' step, 'D' display.
struct Call {
    char what;
    float time;
    int id;
};

// A unit that writes every call it gets into a shared log, and counts its destruction.
class RecordingUnit : public Unit {
public:
    RecordingUnit(std::vector<Call>& log, int id, int* destroyed = nullptr) : log(log), id(id), destroyed(destroyed) {}
    ~RecordingUnit() override {
        if (destroyed) ++*destroyed;
    }
    void Display(IDirect3DDevice8*) override { log.push_back({'D', 0, id}); }
    void Step(World&) override { log.push_back({'S', 0, id}); }
    void Update(World&, float elapsed) override { log.push_back({'U', elapsed, id}); }

    std::vector<Call>& log;
    int id;
    int* destroyed;
};

std::string Describe(const std::vector<Call>& calls) {
    std::string text;
    for (const Call& call : calls) {
        text += call.what == 'U' ? "U" + std::to_string(call.time) + " " : std::string(1, call.what) + " ";
    }
    return text;
}

void ExpectCalls(const std::vector<Call>& actual, const std::vector<Call>& expected) {
    ASSERT_EQ(actual.size(), expected.size()) << Describe(actual);
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].what, expected[i].what) << "call " << i << ": " << Describe(actual);
        EXPECT_NEAR(actual[i].time, expected[i].time, 1e-6) << "call " << i << ": " << Describe(actual);
    }
}

struct Frame {
    float elapsed;
    std::vector<Call> calls;
    float stepClockAfter;
};

struct StepSequence {
    const char* name;
    float stepClock;
    std::vector<Frame> frames;
};
void PrintTo(const StepSequence& c, std::ostream* os) { *os << c.name; }

class StepClock : public testing::TestWithParam<StepSequence> {};

TEST_P(StepClock, RunsThePassesInOrder) {
    std::vector<Call> log;
    World world;
    world.planetCount = 1;  // not solved, so completeTime stays out of the way
    world.stepClock = GetParam().stepClock;
    world.AddUnit(new RecordingUnit(log, 0), 10, 10);
    for (size_t f = 0; f < GetParam().frames.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        const Frame& frame = GetParam().frames[f];
        log.clear();
        world.Update(frame.elapsed);
        ExpectCalls(log, frame.calls);
        EXPECT_NEAR(world.stepClock, frame.stepClockAfter, 1e-6);
    }
}

const Call S{'S', 0, 0};
Call U(float t) { return {'U', t, 0}; }

INSTANTIATE_TEST_SUITE_P(
    Frames, StepClock,
    testing::Values(StepSequence{"Steady16ms",
                                 0,
                                 {{0.016f, {U(0.016f)}, 0.016f},
                                  {0.016f, {U(0.012f), S, U(0.004f)}, 0.012f},
                                  {0.016f, {U(0.008f), S, U(0.008f)}, 0.008f}}},
                    StepSequence{"After100msFrame",
                                 0.008f,
                                 {{0.1f, {U(0.088f), S, U(0.068f), S}, 0.068f},
                                  {0.016f, {U(0.064f), S}, 0.064f},
                                  {0.016f, {U(0.060f), S}, 0.060f},
                                  {0.016f, {U(0.056f), S}, 0.056f}}},
                    StepSequence{"BackUnderTheStep",
                                 0.026f,
                                 {{0.016f, {U(0.022f), S}, 0.022f},
                                  {0.016f, {U(0.018f), S}, 0.018f},
                                  {0.016f, {U(0.014f), S, U(0.002f)}, 0.014f}}},
                    StepSequence{"ZeroElapsed", 0.01f, {{0.0f, {}, 0.01f}}},
                    // A stall leaves a bounded clock: the next frames catch up a few steps' worth only.
                    StepSequence{"StallIsBounded",
                                 0,
                                 {{2.0f, {U(1.98f), S, U(1.96f), S}, 0.1f}, {0.016f, {U(0.096f), S}, 0.096f}}}),
    CaseName());

TEST(StepClockBound, NonFiniteElapsedNeitherHangsNorPoisonsTheClock) {
    std::vector<Call> log;
    World world;
    world.AddUnit(new RecordingUnit(log, 0), 10, 10);
    world.Update(std::numeric_limits<float>::infinity());
    world.Update(std::nanf(""));
    EXPECT_LE(world.stepClock, 0.1f);
    log.clear();
    world.Update(0.016f);
    EXPECT_FALSE(log.empty());
}

TEST(Decorations, GetTheWholeFrameAndNoStep) {
    std::vector<Call> log;
    World world;
    world.AddDecoration(new RecordingUnit(log, 7), Point(1, 1));
    world.Update(0.0f);
    ExpectCalls(log, {{'U', 0.0f, 7}});
    log.clear();
    world.Update(0.05f);
    ExpectCalls(log, {{'U', 0.05f, 7}});
}

struct CellCase {
    Point at;
    Point cell;
};
void PrintTo(const CellCase& c, std::ostream* os) { *os << "at " << c.at.x << " " << c.at.y; }

class CellMembership : public testing::TestWithParam<CellCase> {};

TEST_P(CellMembership, TruncatesTowardZero) {
    std::vector<Call> log;
    World world;
    Unit* unit = new RecordingUnit(log, 0);
    world.AddUnit(unit, GetParam().at.x, GetParam().at.y);
    ASSERT_EQ(world.cells.size(), 1u);
    EXPECT_EQ(world.cells.begin()->first, GetParam().cell);
    EXPECT_EQ(world.cells.begin()->second.front(), unit);
    EXPECT_EQ(unit->pos, GetParam().at);
}

INSTANTIATE_TEST_SUITE_P(Positions, CellMembership,
                         testing::Values(CellCase{{0, 0}, {0, 0}}, CellCase{{-1, -1}, {0, 0}},
                                         CellCase{{-127, 127}, {0, 0}}, CellCase{{-128, 0}, {-1, 0}},
                                         CellCase{{128, -129}, {1, -1}}, CellCase{{-300, -256}, {-2, -2}},
                                         CellCase{{500, 300}, {3, 2}}, CellCase{{100, 700}, {0, 5}}),
                         ValueName());

TEST(CellMembership, StaysInItsFirstCellWhereverItMoves) {
    std::vector<Call> log;
    World world;
    Unit* unit = new RecordingUnit(log, 0);
    world.AddUnit(unit, 500, 300);
    unit->pos = Point(10, 700);
    world.Update(0.05f);
    EXPECT_EQ(world.cells.at(Point(3, 2)).front(), unit);
}

// A unit that, at its first update, appends a unit to its own cell and one to a cell later in key
// order, and marks one at an earlier place dead.
class Spawner : public RecordingUnit {
public:
    using RecordingUnit::RecordingUnit;
    void Update(World& world, float elapsed) override {
        RecordingUnit::Update(world, elapsed);
        if (spawned) return;
        spawned = true;
        world.AddUnit(new RecordingUnit(log, 10, destroyed), pos.x + 1, pos.y);
        world.AddUnit(new RecordingUnit(log, 11, destroyed), 900, 700);
        if (victim) victim->dead = true;
    }
    bool spawned = false;
    Unit* victim = nullptr;
};

TEST(PassesUnderChange, AppendedUnitsAreVisitedAndDeadOnesGoAtTheNextPass) {
    std::vector<Call> log;
    int destroyed = 0;
    {
        World world;
        Unit* early = new RecordingUnit(log, 1, &destroyed);
        world.AddUnit(early, -200, 0);
        auto* spawner = new Spawner(log, 2, &destroyed);
        spawner->victim = early;
        world.AddUnit(spawner, 300, 300);
        world.Update(0.01f);
        std::vector<int> ids;
        for (const Call& call : log) ids.push_back(call.id);
        EXPECT_EQ(ids, (std::vector<int>{1, 2, 10, 11}));

        log.clear();
        world.Display(nullptr);
        EXPECT_EQ(log.size(), 4u) << "a dead unit is drawn until a pass removes it";
        log.clear();
        world.Update(0.005f);
        EXPECT_EQ(destroyed, 1);
        ids.clear();
        for (const Call& call : log) ids.push_back(call.id);
        EXPECT_EQ(ids, (std::vector<int>{2, 10, 11}));
    }
    EXPECT_EQ(destroyed, 4);
}

TEST(Display, DecorationsFirstThenCellsInKeyOrder) {
    std::vector<Call> log;
    World world;
    world.AddUnit(new RecordingUnit(log, 1), 700, 0);
    world.AddUnit(new RecordingUnit(log, 2), 500, 300);  // the ship's cell (3, 2)
    world.AddUnit(new RecordingUnit(log, 3), 400, 600);
    world.AddUnit(new RecordingUnit(log, 4), 500, 310);
    world.AddDecoration(new RecordingUnit(log, 5), Point(0, 0));
    world.Display(nullptr);
    std::vector<int> ids;
    for (const Call& call : log) ids.push_back(call.id);
    EXPECT_EQ(ids, (std::vector<int>{5, 2, 4, 3, 1}));
}

TEST(Ownership, DeleteAllUnitsDeletesEachOnceAndKeepsTheBookkeeping) {
    std::vector<Call> log;
    int destroyed = 0;
    World world;
    for (int i = 0; i < 5; ++i) world.AddUnit(new RecordingUnit(log, i, &destroyed), i * 200 - 300, 50);
    world.AddDecoration(new RecordingUnit(log, 9, &destroyed), Point(3, 3));
    world.name = "kept";
    world.planetCount = 3;
    world.DeleteAllUnits();
    EXPECT_EQ(destroyed, 6);
    EXPECT_TRUE(world.cells.empty());
    EXPECT_TRUE(world.decorations.empty());
    EXPECT_EQ(world.name, "kept");
    EXPECT_EQ(world.planetCount, 3);
}

struct CompletionCase {
    int planetCount;
    std::vector<int> connected;
    float completeTime;
    bool complete;
};
void PrintTo(const CompletionCase& c, std::ostream* os) {
    *os << c.connected.size() << " of " << c.planetCount << " after " << c.completeTime << " s";
}

class LevelCompletion : public testing::TestWithParam<CompletionCase> {};

TEST_P(LevelCompletion, NeedsEveryPlanetAndThreeSeconds) {
    World world;
    world.planetCount = GetParam().planetCount;
    world.connectedPlanets.insert(GetParam().connected.begin(), GetParam().connected.end());
    world.completeTime = GetParam().completeTime;
    EXPECT_EQ(world.IsLevelComplete(), GetParam().complete);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelCompletion,
                         testing::Values(CompletionCase{2, {0, 1}, 2.99f, false}, CompletionCase{2, {0, 1}, 3.0f, true},
                                         CompletionCase{3, {0, 1}, 5.0f, false}, CompletionCase{0, {}, 3.0f, true}),
                         ValueName());

TEST(LevelCompletion, CompleteTimeRunsOnlyWhileSolved) {
    World world;
    world.planetCount = 2;
    world.connectedPlanets = {0};
    world.Update(1.0f);
    EXPECT_EQ(world.completeTime, 0.0f);
    world.connectedPlanets.insert(1);
    for (int i = 0; i < 2; ++i) world.Update(1.0f);
    EXPECT_FALSE(world.IsLevelComplete());
    world.Update(1.0f);
    EXPECT_TRUE(world.IsLevelComplete());
}

TEST(NameTime, CountsDownToZero) {
    World world;
    world.nameTime = 0.05f;
    world.Update(0.03f);
    EXPECT_NEAR(world.nameTime, 0.02f, 1e-6);
    world.Update(0.03f);
    EXPECT_EQ(world.nameTime, 0.0f);
}

}  // namespace
