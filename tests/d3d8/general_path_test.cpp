// The quick ways of shading against the general one on whole pictures: recorded replays played
// by the harness as they are (with the AVX2 spans where the CPU has them), with
// TETHERLINK_RASTER=sse2 and with TETHERLINK_RASTER=general must give the same screenshots pixel
// for pixel (title and level screens with their text, play with turned
// ships, cables, planets and stars).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/case_names.h"
#include "tests/support/png_compare.h"
#include "tests/support/replay_runner.h"
#include "tests/support/test_files.h"

namespace fs = std::filesystem;
using testing_support::ReadWholeFile;

namespace {

struct SceneCase {
    const char* name;
    const char* replay;  // a case of tests/golden/cases
    std::vector<int> frames;
};
void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

// The replay's pictures at the case's frames, drawn with the given environment.
std::vector<Picture> Shots(const SceneCase& c, const std::string& environment) {
    const fs::path dir = fs::path(TETHERLINK_SOURCE_DIR) / "tests/golden/cases" / c.replay;
    GameRoot root(std::string("shading-") + c.name);
    const fs::path levels = fs::exists(dir / "levels") ? dir / "levels" : fs::path(TETHERLINK_SOURCE_DIR) / "data";
    for (const auto& entry : fs::directory_iterator(levels))
        fs::copy_file(entry.path(), root.Path() / "data" / entry.path().filename());
    std::vector<std::string> args;
    std::istringstream words(ReadWholeFile(dir / "args"));
    for (std::string word; words >> word;) args.push_back(word);
    for (int frame : c.frames)
        args.push_back("--shot=" + std::to_string(frame) + ":" +
                       (root.Path() / (std::to_string(frame) + ".png")).string());
    const std::string script = fs::exists(dir / "script.txt") ? ReadWholeFile(dir / "script.txt") : "";
    const ReplayRun run = RunReplay(root, args, script, {"env " + environment, ""});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    std::vector<Picture> shots;
    for (int frame : c.frames) shots.push_back(LoadPicture((root.Path() / (std::to_string(frame) + ".png")).string()));
    return shots;
}

class GeneralShading : public testing::TestWithParam<SceneCase> {};

TEST_P(GeneralShading, DrawsTheQuickWaysPictures) {
    const SceneCase& c = GetParam();
    const std::vector<Picture> general = Shots(c, "TETHERLINK_RASTER=general");
    for (const char* quick : {"-u TETHERLINK_RASTER", "TETHERLINK_RASTER=sse2"}) {
        const std::vector<Picture> shots = Shots(c, quick);
        ASSERT_EQ(shots.size(), general.size());
        for (size_t i = 0; i < shots.size(); ++i) {
            ASSERT_TRUE(shots[i].Valid() && general[i].Valid()) << quick << ", frame " << c.frames[i];
            EXPECT_EQ(CountDifferentPixels(shots[i], general[i], 0), 0) << quick << ", frame " << c.frames[i];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Replays, GeneralShading,
                         testing::Values(SceneCase{"screens", "three-screens", {5, 60, 120, 140}},
                                         SceneCase{"autopilot_play", "autopilot-two-levels", {200, 700, 1200, 1700}},
                                         SceneCase{"cable_crossing", "crossing-cut", {150, 300, 399}}),
                         CaseName());

}  // namespace
