// The installed programs' command lines, as a user meets them: --help, --version, a bad option,
// and every option the help lists is accepted and is in the program's man page.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "tests/install/install_fixture.h"
#include "tests/install/xml_text.h"
#include "tests/support/case_names.h"

namespace fs = std::filesystem;

namespace {

const char* const Programs[] = {"tetherlink", "tetherlink-levelcheck", "tetherlink-replay"};

// The release the AppStream file announces, which every program's --version must match.
std::string ReleasedVersion() {
    const std::string metainfo =
        ReadFile(fs::path(TETHERLINK_SOURCE_DIR) / "dist/org.tetherlink.Tetherlink.metainfo.xml");
    return AttributeOf(metainfo, "release", "version");
}

// The page as man shows it, 80 columns wide, in plain UTF-8, every run of white space made one
// space so that phrases are found across line breaks; its warnings go to `warnings`.
std::string RenderedPage(const fs::path& page, std::string& warnings) {
    const ProgramRun run = RunCaptured("/", "/usr/bin/man", {"--warnings", "-E", "UTF-8", "-l", page.string()},
                                       {"MANWIDTH=80", "LC_ALL=C.UTF-8"});
    warnings = run.err;
    if (run.exitCode != 0) return "";
    std::string flat;
    for (const char c : run.out) {
        const bool space = std::isspace(static_cast<unsigned char>(c));
        if (!space || (!flat.empty() && flat.back() != ' ')) flat += space ? ' ' : c;
    }
    return flat;
}

struct HelpOption {
    std::string name;   // "--root"
    std::string value;  // a valid value for it, empty for a flag
};

// A valid value for an option's metavariable.
std::string SampleValue(const std::string& meta) {
    if (meta.empty()) return "";
    if (meta.find(':') != std::string::npos) return "1:shot.png";
    if (meta == "SECONDS") return "0.5";
    return meta == "N" || meta == "FRAME" ? "1" : "x";
}

// The options the --help text lists ("  --name", "  --name=VALUE" or "  --name[=VALUE]" at the start
// of a line), each with a value its metavariable asks for; an optional value is left out.
std::vector<HelpOption> OptionsInHelp(const std::string& help) {
    std::vector<HelpOption> options;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  --", 0) != 0 || line.size() < 5 || !std::islower(static_cast<unsigned char>(line[4])))
            continue;
        const std::string word = line.substr(2, line.find(' ', 2) - 2);
        const size_t equals = word.find_first_of("=[");
        if (equals != std::string::npos && word[equals] == '[') {
            options.push_back({word.substr(0, equals), ""});
            continue;
        }
        options.push_back(
            {word.substr(0, equals), equals == std::string::npos ? "" : SampleValue(word.substr(equals + 1))});
    }
    return options;
}

class ProgramTest : public InstallTest, public testing::WithParamInterface<const char*> {
protected:
    ProgramRun RunIt(const std::vector<std::string>& args) const { return RunCaptured("/", Bin(GetParam()), args); }
    // What follows the reason of a bad option: the help's usage line and the pointer to --help.
    std::string TryHelp() const {
        const std::string help = RunIt({"--help"}).out;
        return help.substr(0, help.find('\n') + 1) + "Try '" + GetParam() + " --help' for more information.\n";
    }
};

TEST_P(ProgramTest, HelpGoesToStandardOutputAndExitsZero) {
    const ProgramRun run = RunIt({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.rfind(std::string("Usage: ") + GetParam() + " ", 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
}

TEST_P(ProgramTest, VersionIsTheAppStreamRelease) {
    const ProgramRun run = RunIt({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_FALSE(ReleasedVersion().empty());
    EXPECT_EQ(run.out, std::string(GetParam()) + " " + ReleasedVersion() + "\n");
    EXPECT_EQ(run.err, "");
}

TEST_P(ProgramTest, ABadOptionGetsOneLineAndTheHintOnStandardErrorAndExitsTwo) {
    const ProgramRun unknown = RunIt({"--no-such-option"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err, std::string(GetParam()) + ": unrecognized option '--no-such-option'\n" + TryHelp());

    const ProgramRun valued = RunIt({"--help=yes"});
    EXPECT_EQ(valued.exitCode, 2);
    EXPECT_EQ(valued.err, std::string(GetParam()) + ": option '--help' doesn't allow an argument\n" + TryHelp());
}

TEST_P(ProgramTest, EveryOptionInTheHelpIsAcceptedAndInTheManPage) {
    const std::vector<HelpOption> options = OptionsInHelp(RunIt({"--help"}).out);
    ASSERT_GE(options.size(), 2u);
    std::string warnings;
    const std::string page = RenderedPage(Prefix() / "share/man/man6" / (std::string(GetParam()) + ".6"), warnings);
    ASSERT_FALSE(page.empty());
    for (const HelpOption& option : options) {
        EXPECT_NE(page.find(option.name), std::string::npos) << option.name << " is not in the man page";
        if (option.name == "--help" || option.name == "--version") continue;
        // Accepted: the program reads past it and stops at the bad option after it.
        const std::string word = option.value.empty() ? option.name : option.name + "=" + option.value;
        const ProgramRun run = RunIt({word, "--no-such-option"});
        EXPECT_EQ(run.exitCode, 2) << word;
        EXPECT_NE(run.err.find("unrecognized option '--no-such-option'"), std::string::npos) << word << ": " << run.err;
    }
}

// Help and version written nowhere are not success: the reason on standard error, and the exit
// code of trouble (the checker's 1 means findings, so it says 2).
TEST_P(ProgramTest, HelpAndVersionIntoAFullDiskFail) {
    const int trouble = std::string(GetParam()) == "tetherlink-levelcheck" ? 2 : 1;
    for (const char* option : {"--help", "--version"}) {
        const ProgramRun run =
            RunCaptured("/", "/bin/sh", {"-c", "exec \"$0\" \"$1\" >/dev/full", Bin(GetParam()), option});
        EXPECT_EQ(run.exitCode, trouble) << option;
        EXPECT_EQ(run.err, std::string(GetParam()) + ": cannot write standard output: No space left on device\n")
            << option;
    }
}

INSTANTIATE_TEST_SUITE_P(Installed, ProgramTest, testing::ValuesIn(Programs), StringName());

// The order rules every program shares, as GNU programs have them: words are read in order and the
// first --help, --version or wrong word decides; "--" ends the options, so what follows is no option
// (the game takes one other word, the levels to play, and the checker takes files: a second "--help"
// after "--" is a level file or an unexpected argument to each of them).
struct OrderCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    const char* out;  // what standard output starts with
    const char* err;  // what standard error holds; empty: nothing
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

const OrderCase OrderCases[] = {
    {"HelpBeforeABadOption", {"--help", "--no-such-option"}, 0, "Usage: ", ""},
    {"VersionBeforeABadValue", {"--version", "--help=yes"}, 0, "PROGRAM ", ""},
    {"BadOptionBeforeHelp", {"--no-such-option", "--help"}, 2, "", "unrecognized option '--no-such-option'"},
    {"DoubleDashEndsTheOptions", {"--", "--help", "--help"}, 2, "", "--help"},
    {"ControlBytesAreShownEscaped", {"--\x1b]0;owned\x07"}, 2, "", "unrecognized option '--\\x1b]0;owned\\x07'"},
};

class OrderTest : public InstallTest, public testing::WithParamInterface<std::tuple<const char*, OrderCase>> {};

TEST_P(OrderTest, AllProgramsReadTheCommandLineAlike) {
    const auto& [program, c] = GetParam();
    const ProgramRun run = RunCaptured("/", Bin(program), c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    std::string out = c.out;
    if (const size_t at = out.find("PROGRAM"); at != std::string::npos) out.replace(at, 7, program);
    EXPECT_EQ(run.out.rfind(out, 0), 0u) << run.out;
    if (*c.err == '\0') {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        // "--" itself is never the word found wrong.
        EXPECT_EQ(run.err.find("'--'"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Installed, OrderTest,
                         testing::Combine(testing::ValuesIn(Programs), testing::ValuesIn(OrderCases)),
                         [](const testing::TestParamInfo<OrderTest::ParamType>& info) {
                             return TestNameFrom(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

// What a page must tell beyond the options.
struct ManPage {
    const char* program;
    std::vector<const char*> mentions;
    friend void PrintTo(const ManPage& page, std::ostream* out) { *out << page.program; }
};

class ManPageTest : public InstallTest, public testing::WithParamInterface<ManPage> {};

TEST_P(ManPageTest, RendersWithoutWarningsAndSaysWhatItMust) {
    const std::string program = GetParam().program;
    std::string warnings;
    const std::string page = RenderedPage(Prefix() / "share/man/man6" / (program + ".6"), warnings);
    EXPECT_EQ(warnings, "");
    ASSERT_FALSE(page.empty());
    std::string upper = program;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(page.rfind(upper + "(6)", 0), 0u) << page.substr(0, 80);
    EXPECT_NE(page.find("NAME " + program + " - "), std::string::npos) << page;
    EXPECT_NE(page.find("TETHERLINK " + ReleasedVersion() + " "), std::string::npos) << "the page's version";
    for (const char* mention : GetParam().mentions) EXPECT_NE(page.find(mention), std::string::npos) << mention;
}

INSTANTIATE_TEST_SUITE_P(
    Installed, ManPageTest,
    testing::Values(ManPage{"tetherlink",
                            {"$XDG_CONFIG_HOME/tetherlink/settings.ini", "$XDG_DATA_HOME/tetherlink/progress.ini",
                             "TETHERLINK_DATA_DIR", "SDL_AUDIODRIVER", "Alt+Enter", "Esc", "Left", "Up", "controller"}},
                    ManPage{"tetherlink-levelcheck", {"FILE:LINE: message", "EXIT STATUS"}},
                    ManPage{"tetherlink-replay", {"TETHERLINK_DATA_DIR", "\\ufffd", "INPUT SCRIPT", "EXIT STATUS"}}),
    PrintedName());

}  // namespace
