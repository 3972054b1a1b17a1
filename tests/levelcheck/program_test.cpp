// The program's output format and exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "tests/support/case_names.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/special_file.h"

namespace {

struct Outcome {
    int status;
    std::string output;
};

// Standard error is dropped unless `withErrors`, which mixes it into the output.
Outcome Check(const std::string& arguments, bool withErrors = false) {
    std::string command = std::string("timeout -s KILL 60 \"") + TETHERLINK_LEVELCHECK + "\" " + arguments +
                          (withErrors ? " 2>&1" : " 2>/dev/null");
    FILE* p = popen(command.c_str(), "r");
    Outcome r{-1, ""};
    if (!p) return r;
    char buffer[512];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) r.output.append(buffer, n);
    int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

const std::string Fixtures = std::string(TETHERLINK_SOURCE_DIR) + "/tests/levelcheck/fixtures/";

// "@" stands for the fixtures folder.
constexpr const char* FindingsReport =
    "@findings.txt:2: the only red planet: it can never be connected, so the level cannot be won\n"
    "@findings.txt:3: unknown key \"planet\", the game skips this line (did you mean \"Planet\"? keys are "
    "case-sensitive)\n";

struct ProgramCase {
    const char* arguments;
    int status;
    const char* output;
};
void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.arguments; }

class Program : public testing::TestWithParam<ProgramCase> {};

TEST_P(Program, ExitsAndReportsAsExpected) {
    std::string args;
    for (std::string a = GetParam().arguments; !a.empty();) {
        size_t space = a.find(' ');
        args += "\"" + Fixtures + a.substr(0, space) + "\" ";
        a = space == std::string::npos ? "" : a.substr(space + 1);
    }
    Outcome r = Check(args);
    EXPECT_EQ(r.status, GetParam().status);
    std::string expected = GetParam().output;
    for (size_t at; (at = expected.find("@")) != std::string::npos;) expected.replace(at, 1, Fixtures);
    EXPECT_EQ(r.output, expected);
}

INSTANTIATE_TEST_SUITE_P(Levelcheck, Program,
                         testing::Values(ProgramCase{"clean.txt", 0, ""},
                                         ProgramCase{"findings.txt", 1, FindingsReport},
                                         ProgramCase{"missing.txt clean.txt", 2, ""},
                                         // An unreadable file wins over findings, which are still reported.
                                         ProgramCase{"missing.txt findings.txt", 2, FindingsReport}),
                         PrintedName());

struct SpecialFileCase {
    const char* name;
    const char* kind;  // as testing_support::MakeSpecialFile takes it
    const char* message;
};

void PrintTo(const SpecialFileCase& c, std::ostream* os) { *os << c.name; }

class SpecialFile : public testing::TestWithParam<SpecialFileCase> {};

// What the game would never read is refused at once, with the reason; the timeout is a safety net
// only (a FIFO without a writer used to block the open for ever).
TEST_P(SpecialFile, IsRefusedWithItsReason) {
    testing_support::ScratchDirectory scratch;
    ASSERT_TRUE(testing_support::MakeSpecialFile("level.txt", GetParam().kind));
    const Outcome r = Check("level.txt \"" + Fixtures + "clean.txt\"", true);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_EQ(r.output, std::string("level.txt: ") + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Levelcheck, SpecialFile,
    testing::Values(SpecialFileCase{"DevZero", "zero",
                                    "not a regular file (a pipe, a device or a folder): the game treats it as missing"},
                    SpecialFileCase{"DevUrandom", "urandom",
                                    "not a regular file (a pipe, a device or a folder): the game treats it as missing"},
                    SpecialFileCase{"Fifo", "fifo",
                                    "not a regular file (a pipe, a device or a folder): the game treats it as missing"},
                    SpecialFileCase{"Folder", "folder",
                                    "not a regular file (a pipe, a device or a folder): the game treats it as missing"},
                    SpecialFileCase{"OverOneMegabyte", "huge",
                                    "larger than 1 MB, too large for a level: the game reads none of it"}),
    CaseName());

}  // namespace
