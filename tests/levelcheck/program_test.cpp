// The program's output format and exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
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

struct ControlBytesCase {
    const char* name;
    std::string file;   // its name in the scratch folder
    std::string level;  // what it holds; empty: the file is not made
    std::string shown;  // a line the program prints, with every control byte escaped
};

void PrintTo(const ControlBytesCase& c, std::ostream* os) { *os << c.name; }

class ControlBytes : public testing::TestWithParam<ControlBytesCase> {};

// A level is anyone's text: a key, a value or a file name that holds "ESC ] 0;" would retitle the
// terminal the findings are read on, "ESC [2J" would clear it. Every such byte is printed as \xHH.
TEST_P(ControlBytes, AreEscapedInEveryMessage) {
    testing_support::ScratchDirectory scratch;
    const ControlBytesCase& c = GetParam();
    if (!c.level.empty()) std::ofstream(c.file, std::ios::binary) << c.level;
    const Outcome r = Check("'" + c.file + "'", true);
    EXPECT_NE(r.output.find(c.shown), std::string::npos) << r.output;
    EXPECT_TRUE(std::none_of(r.output.begin(), r.output.end(), [](char byte) {
        return (byte >= 0 && byte < 0x20 && byte != '\n') || byte == 0x7F;
    })) << r.output;
}

INSTANTIATE_TEST_SUITE_P(
    Levelcheck, ControlBytes,
    testing::Values(
        ControlBytesCase{"InAKey", "level.txt", "Player=1,1\n\x1b]0;owned\x07=1\n",
                         "level.txt:2: unknown key \"\\x1b]0;owned\\x07\", the game skips this line\n"},
        ControlBytesCase{"InAValue", "level.txt", "Player=1,1\nRandom=\x1b[2J4\n",
                         "level.txt:2: \"Random\" value \"\\x1b[2J4\" is not a plain count: the game reads 0\n"},
        ControlBytesCase{"InAField", "level.txt", "Player=1,1\nObstacle=500,500,9\x1b[2J\n",
                         "has trailing text \"\\x1b[2J\": the game ignores it\n"},
        ControlBytesCase{"C1ControlAndBrokenUtf8", "level.txt",
                         "Player=1,1\nCaf\xc3\xa9\xc2\x9b"
                         "2J\xff=1\n",
                         "unknown key \"Caf\xc3\xa9\\xc2\\x9b2J\\xff\""},
        ControlBytesCase{"InTheFileName", "lev\x1b[2Jel.txt", "Player=1,1\nplayer=2,2\n",
                         "lev\\x1b[2Jel.txt:2: unknown key \"player\""},
        ControlBytesCase{"InTheNameOfAMissingFile", "gone\x1b[2J.txt", "", "gone\\x1b[2J.txt: cannot read the file\n"}),
    CaseName());

}  // namespace
