// The marks over play end to end through the harness: a lost cable's reason in the report and its
// mark on screen, the ring of a connected planet and its flash, and the colour marks. Each picture
// is compared with the same frame played classic, where none of them is drawn: the World is the same.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <tuple>

#include "tests/support/case_names.h"
#include "tests/support/png_compare.h"
#include "tests/support/replay_runner.h"

namespace fs = std::filesystem;

namespace {

// The ship starts below a planet at (512, 600) and flies straight up through it.
const std::string Climb = "2 char p\n4 key down up\n";
const std::string WrongColourLevel = "Planet=512,600,0\nPlanet=512,380,1\nPlanet=150,150,1\nPlanet=870,150,0\n";
const std::string BarLevel = "Planet=512,600,0\nPlanet=870,150,0\nObstacle=544,452,0\n";  // bar centred at (512, 420)
const std::string LinkLevel = "Planet=512,600,0\nPlanet=512,380,0\nPlanet=150,150,1\nPlanet=870,150,1\n";
const std::string Ship = "Player=512,720\n";

struct Played {
    ReplayRun run;
    std::map<int, Picture> shots;
};

// One level played with a config folder holding `settings`; `classic` adds --classic.
Played Play(const std::string& name, const std::string& level, const std::string& settings, bool classic, int frames,
            const std::vector<int>& shotFrames = {}) {
    GameRoot root(name);
    root.AddLevel(1, level + Ship);
    const fs::path config = root.Path() / "config";
    fs::create_directories(config);
    std::ofstream(config / "settings.ini") << settings;
    std::vector<std::string> args = {"--seed",       "5", "--frames", std::to_string(frames), "--config-dir",
                                     config.string()};
    if (classic) args.push_back("--classic");
    for (const int frame : shotFrames) {
        args.push_back("--shot");
        args.push_back(std::to_string(frame) + ":" + (root.Path() / (std::to_string(frame) + ".png")).string());
    }
    Played played{RunReplay(root, args, Climb), {}};
    for (const int frame : shotFrames)
        played.shots[frame] = LoadPicture((root.Path() / (std::to_string(frame) + ".png")).string());
    return played;
}

// The frames whose report line has "lost", with its word.
std::map<int, std::string> Losses(const ReplayRun& run) {
    std::map<int, std::string> losses;
    for (const ReportLine& line : run.frames)
        if (line.fields.count("lost")) losses[line.Int("frame")] = line["lost"];
    return losses;
}

int FirstFrameConnected(const ReplayRun& run, int connected) {
    for (const ReportLine& line : run.frames)
        if (line.Int("connected") == connected) return line.Int("frame");
    return -1;
}

struct Box {
    int left, top, right, bottom;  // right and bottom excluded
};

// Which pixels of the box differ between the two pictures, row by row.
std::vector<bool> ChangedIn(const Picture& a, const Picture& b, const Box& box) {
    std::vector<bool> changed;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const size_t i = static_cast<size_t>(y) * a.width + x;
            changed.push_back(a.pixels.at(i) != b.pixels.at(i));
        }
    return changed;
}

long CountChanged(const Picture& a, const Picture& b, const Box& box) {
    long count = 0;
    for (const bool changed : ChangedIn(a, b, box)) count += changed;
    return count;
}

// Pixels that differ at a distance from `centre` within [inner, outer).
long ChangedInRing(const Picture& a, const Picture& b, int cx, int cy, int inner, int outer) {
    long count = 0;
    for (int y = cy - outer; y < cy + outer; ++y)
        for (int x = cx - outer; x < cx + outer; ++x) {
            const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            const size_t i = static_cast<size_t>(y) * a.width + x;
            if (d2 >= inner * inner && d2 < outer * outer && a.pixels.at(i) != b.pixels.at(i)) ++count;
        }
    return count;
}

struct LossCase {
    const char* name;
    std::string level;
    const char* word;
    std::optional<std::pair<int, int>> place;  // the planet reached; none: where the ship was
};
void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

class LostCable : public testing::TestWithParam<LossCase> {};

TEST_P(LostCable, IsReportedOnceWithItsWord) {
    const Played played = Play(std::string("loss-word-") + GetParam().name, GetParam().level, "", false, 120);
    ASSERT_EQ(played.run.exitCode, 0) << played.run.errors;
    const auto losses = Losses(played.run);
    ASSERT_EQ(losses.size(), 1u);
    EXPECT_EQ(losses.begin()->second, GetParam().word);
    const ReportLine& line = played.run.frames.at(static_cast<size_t>(losses.begin()->first - 1));
    EXPECT_EQ(line["cable"], "false") << "reported on the frame the cable went";
    EXPECT_EQ(played.run.frames.at(static_cast<size_t>(losses.begin()->first - 2))["cable"], "true");
}

// The mark and its line show where the cable broke, and are gone once a second and a half has passed.
TEST_P(LostCable, LeavesABriefMarkWhereItBroke) {
    const std::string name = std::string("loss-mark-") + GetParam().name;
    const Played first = Play(name, GetParam().level, "", false, 120);
    const int lost = Losses(first.run).begin()->first;
    int x, y;
    if (GetParam().place) {
        std::tie(x, y) = *GetParam().place;
    } else {
        const std::string ship = first.run.frames.at(static_cast<size_t>(lost - 1))["ship"];
        ASSERT_EQ(std::sscanf(ship.c_str(), "[%d,%d]", &x, &y), 2) << ship;
    }
    const std::vector<int> frames = {lost + 2, lost + 100};
    const Played marked = Play(name, GetParam().level, "", false, lost + 100, frames);
    const Played classic = Play(name, GetParam().level, "", true, lost + 100, frames);
    const Box mark = {x - 30, y - 30, x + 30, y + 30}, line = {x - 60, y - 72, x + 60, y - 40};
    EXPECT_GT(CountChanged(marked.shots.at(lost + 2), classic.shots.at(lost + 2), mark), 150);
    EXPECT_GT(CountChanged(marked.shots.at(lost + 2), classic.shots.at(lost + 2), line), 150);
    const Box around = {x - 120, y - 100, x + 120, y + 60};
    EXPECT_EQ(CountChanged(marked.shots.at(lost + 100), classic.shots.at(lost + 100), around), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LostCable,
                         testing::Values(LossCase{"WrongColour", WrongColourLevel, "colour", std::pair{512, 380}},
                                         LossCase{"Bar", BarLevel, "bar", std::nullopt}),
                         CaseName());

TEST(LinkMark, AConnectedPlanetKeepsARingAndFlashesAsItConnects) {
    const Played first = Play("link-first", LinkLevel, "", false, 120);
    EXPECT_TRUE(Losses(first.run).empty());
    const int linked = FirstFrameConnected(first.run, 2);
    ASSERT_GT(linked, 0);
    const std::vector<int> frames = {linked + 2, linked + 60};
    const Played marked = Play("link", LinkLevel, "", false, linked + 60, frames);
    const Played classic = Play("link-classic", LinkLevel, "", true, linked + 60, frames);
    for (const int cy : {600, 380}) {
        for (const int frame : frames)
            EXPECT_GT(ChangedInRing(marked.shots.at(frame), classic.shots.at(frame), 512, cy, 36, 40), 100)
                << "ring around (512, " << cy << ") at frame " << frame;
        EXPECT_GT(ChangedInRing(marked.shots.at(linked + 2), classic.shots.at(linked + 2), 512, cy, 41, 80), 100)
            << "flash around (512, " << cy << ")";
        EXPECT_EQ(ChangedInRing(marked.shots.at(linked + 60), classic.shots.at(linked + 60), 512, cy, 41, 80), 0)
            << "the flash is over a second later";
    }
}

// Marks against none (the default), for a cable of each colour laid straight up out of its planet:
// what the marks change along the cable, and on the planet, must differ from colour to colour.
TEST(ColourMarks, GiveEachColourItsOwnCablePatternAndPlanetSymbol) {
    const int frame = 80;
    const Box cable = {505, 330, 520, 560}, symbol = {500, 588, 525, 613};
    std::set<std::vector<bool>> patterns, symbols;
    for (int colour = 0; colour < 8; ++colour) {
        const std::string level = "Planet=512,600," + std::to_string(colour) + "\n";
        const std::string name = "colour-marks-" + std::to_string(colour);
        const Played marked = Play(name, level, "marks=1\n", false, frame, {frame});
        const Played plain = Play(name, level, "", false, frame, {frame});
        ASSERT_EQ(plain.run.frames.back()["cable"], "true");
        const Picture &a = marked.shots.at(frame), &b = plain.shots.at(frame);
        patterns.insert(ChangedIn(a, b, cable));
        EXPECT_GT(CountChanged(a, b, symbol), 20) << "colour " << colour << " has no symbol";
        symbols.insert(ChangedIn(a, b, symbol));
    }
    EXPECT_EQ(patterns.size(), 8u) << "two colours' cables look alike";
    EXPECT_EQ(symbols.size(), 8u) << "two colours' planets look alike";
}

}  // namespace
