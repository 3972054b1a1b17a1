// The program's output format and exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "tests/support/case_names.h"

namespace {

struct Outcome {
    int status;
    std::string output;
};

Outcome Check(const std::string& arguments) {
    std::string command = std::string("\"") + TETHERLINK_LEVELCHECK + "\" " + arguments + " 2>/dev/null";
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

}  // namespace
