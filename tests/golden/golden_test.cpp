// Golden replays: recorded scripts whose reports must not change unless a change means them to.
// Regenerate after an intended change with scripts/update-golden.sh and review the diff.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/support/case_names.h"
#include "tests/support/png_compare.h"
#include "tests/support/replay_runner.h"
#include "tests/support/test_files.h"

namespace fs = std::filesystem;
using testing_support::ReadWholeFile;

namespace {

const fs::path CasesDir = fs::path(TETHERLINK_SOURCE_DIR) / "tests/golden/cases";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> CaseNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(CasesDir))
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class GoldenReplay : public testing::TestWithParam<std::string> {};

TEST_P(GoldenReplay, ReportMatchesTheRecordedOne) {
    const fs::path dir = CasesDir / GetParam();
    GameRoot root("golden-" + GetParam());
    // A case plays its own levels when it has them, else the shipped ones.
    const fs::path levels = fs::exists(dir / "levels") ? dir / "levels" : fs::path(TETHERLINK_SOURCE_DIR) / "data";
    for (const auto& entry : fs::directory_iterator(levels))
        fs::copy_file(entry.path(), root.Path() / "data" / entry.path().filename());
    const std::string script = fs::exists(dir / "script.txt") ? ReadWholeFile(dir / "script.txt") : "";
    std::vector<std::string> args = Lines(ReadWholeFile(dir / "args"));
    // "FRAME FILE.png" lines: screenshots compared with the recorded pictures.
    std::vector<std::string> shots;
    if (fs::exists(dir / "shots")) {
        for (const std::string& line : Lines(ReadWholeFile(dir / "shots"))) {
            const std::string frame = line.substr(0, line.find(' ')), file = line.substr(line.find(' ') + 1);
            args.push_back("--shot");
            args.push_back(frame + ":" + (root.Path() / file).string());
            shots.push_back(file);
        }
    }
    const ReplayRun run = RunReplay(root, args, script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    for (const std::string& shot : shots) {
        const Picture expected = LoadPicture((dir / shot).string()),
                      actual = LoadPicture((root.Path() / shot).string());
        ASSERT_TRUE(expected.Valid() && actual.Valid()) << shot;
        // A few pixels may round differently between builds; a changed picture changes thousands.
        EXPECT_LE(CountDifferentPixels(expected, actual, 8), 64) << shot;
    }

    const std::vector<std::string> expected = Lines(ReadWholeFile(dir / "report.jsonl"));
    const std::vector<std::string> actual = Lines(ReadWholeFile(root.Path() / "report.jsonl"));
    // The report only grows: every recorded field must read the same, fields added since are not compared.
    for (size_t i = 0; i < std::min(expected.size(), actual.size()); ++i) {
        const ReportLine want = ParseReportLine(expected[i]), got = ParseReportLine(actual[i]);
        for (const auto& [key, value] : want.fields) {
            ASSERT_TRUE(got.fields.count(key)) << "report line " << i + 1 << " lost \"" << key << "\"";
            ASSERT_EQ(got[key], value) << "first difference at report line " << i + 1 << ", \"" << key << "\"";
        }
    }
    EXPECT_EQ(actual.size(), expected.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenReplay, testing::ValuesIn(CaseNames()), StringName());

}  // namespace
