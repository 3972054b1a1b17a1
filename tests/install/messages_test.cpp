// What the installed game tells a user on standard error when something is missing, and the
// harness report's strings as any JSON reader sees them.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/install/install_fixture.h"
#include "tests/support/case_names.h"
#include "tests/support/scratch_directory.h"

namespace fs = std::filesystem;
using testing_support::ScratchDirectory;

namespace {

// The words of the platform's DirectX and Win32 layers, which mean nothing to a player.
const char* const WindowsWords[] = {"Direct3D", "D3D", "DirectSound", "DSERR", "HRESULT", "Win32"};

// The lines of `text`, each with its newline.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the newline and also returns an unfinished last line, so "a\nb" counts as two
    // lines and an empty text as none.
    for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
    return lines;
}

void ExpectOneLineForThePlayer(const std::string& err, const std::string& start) {
    // A failed ASSERT returns from this helper only; the calling case carries on with its own
    // checks.
    ASSERT_EQ(Lines(err).size(), 1u) << err;
    EXPECT_EQ(err.rfind(start, 0), 0u) << err;
    for (const char* word : WindowsWords) EXPECT_EQ(err.find(word), std::string::npos) << err;
}

class MessagesTest : public InstallTest {
protected:
    // The harness for a few frames of play from `workingDir`; the report's lines in `report`.
    ProgramRun Replay(const std::string& program, const fs::path& workingDir, const std::vector<std::string>& env,
                      std::string* report = nullptr) const {
        // gtest builds a new fixture object for each case, so scratch is constructed anew as well,
        // and these two names aren't shared between cases.
        const fs::path script = scratch.path / "script.txt", reportFile = scratch.path / "report.jsonl";
        std::ofstream(script) << "1 char p\n";
        const ProgramRun run = RunCaptured(
            workingDir, program, {"--frames", "4", "--input", script.string(), "--report", reportFile.string()}, env);
        // The file is read only after RunCaptured has waited for the program, so the report is
        // complete.
        if (report) *report = ReadFile(reportFile);
        return run;
    }
    ScratchDirectory scratch;
};

TEST_F(MessagesTest, AHarnessWithoutItsDataNamesTheMissingFilesAndWhereItLookedInOrder) {
    // The program copied alone, started from an empty folder, with a data folder chosen that has nothing.
    const fs::path alone = scratch.path / "alone", empty = scratch.path / "empty", chosen = scratch.path / "chosen";
    for (const fs::path& folder : {alone, empty, chosen}) fs::create_directories(folder);
    // copy_file carries the permissions over, so the copy can still be executed. Nothing else is
    // put beside it.
    fs::copy_file(Bin("tetherlink-replay"), alone / "tetherlink-replay");

    const ProgramRun run =
        Replay((alone / "tetherlink-replay").string(), empty, {"TETHERLINK_DATA_DIR=" + chosen.string()});
    // Missing data is reported but doesn't make the harness fail.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ExpectOneLineForThePlayer(run.err, "tetherlink-replay: data files not found: ");
    // Past the file names: the folders follow "looked in".
    const size_t lookedIn = run.err.find("looked in ");
    ASSERT_NE(lookedIn, std::string::npos) << run.err;
    for (const char* file : {"images/units.png", "images/font.bmp", "sounds/gameloop.ogg", "sounds/shiploop.wav"})
        EXPECT_NE(run.err.find(file), std::string::npos) << file;
    // The chosen folder comes first, then the working folder, then the program's own. The last is
    // reached from the folder above the program: for a program in bin that is the prefix, and the
    // path is the one Share() returns; for this copy in "alone" it starts at scratch.
    const std::vector<fs::path> order = {chosen, empty, alone,
                                         scratch.path / TETHERLINK_INSTALL_DATADIR / "tetherlink"};
    size_t at = lookedIn;
    for (const fs::path& folder : order) {
        // Each search starts just past the previous match, so a folder named too early isn't
        // found: if the first is at 40, the second has to begin at 41 or later. After a miss the
        // position stays put, so the remaining folders are still checked.
        const size_t found = run.err.find(folder.string(), at);
        EXPECT_NE(found, std::string::npos) << folder << " missing or out of order in " << run.err;
        at = found == std::string::npos ? at : found + 1;
    }
    EXPECT_NE(run.err.find("TETHERLINK_DATA_DIR"), std::string::npos);
}

TEST_F(MessagesTest, TheInstalledGameFindsItsDataFromAnyFolderAndSaysNothing) {
    const ProgramRun run = Replay(Bin("tetherlink-replay"), "/", {});
    EXPECT_EQ(run.exitCode, 0);
    // The whole text is compared, so a single stray warning, even from a library, fails the case.
    EXPECT_EQ(run.err, "");
}

TEST_F(MessagesTest, NoSoundDeviceNamesTheDriverSaysTheGameRunsSilentAndHowToChoose) {
    const ProgramRun run = Replay(Bin("tetherlink-replay"), "/", {"SDL_AUDIODRIVER=nosuchdriver"});
    // A missing sound device is no error for the exit code, unlike the video failures below, which
    // give 1.
    EXPECT_EQ(run.exitCode, 0);
    ExpectOneLineForThePlayer(run.err, "tetherlink-replay: no sound device (");
    for (const char* words : {"'nosuchdriver'", "runs silent", "SDL_AUDIODRIVER="})
        EXPECT_NE(run.err.find(words), std::string::npos) << words;
}

TEST_F(MessagesTest, AVideoDriverThatCannotStartGivesSdlsReasonAndPointsToTheHarness) {
    const ProgramRun run =
        RunCaptured("/", Bin("tetherlink"), {}, {"SDL_VIDEODRIVER=nosuchdriver", "SDL_AUDIODRIVER=dummy"});
    EXPECT_EQ(run.exitCode, 1);
    ExpectOneLineForThePlayer(run.err, "tetherlink: cannot start video: ");
    EXPECT_NE(run.err.find("nosuchdriver not available"), std::string::npos) << "SDL's own reason";
    EXPECT_NE(run.err.find("tetherlink-replay"), std::string::npos);
}

TEST_F(MessagesTest, ADisplayThatCannotBeOpenedIsNamedNotAskedFor) {
    // A display number nobody serves, in a session as a desktop starts it (with its runtime folder).
    const ProgramRun run =
        RunCaptured("/", Bin("tetherlink"), {},
                    {"SDL_VIDEODRIVER=", "DISPLAY=:97", "WAYLAND_DISPLAY=", "XDG_RUNTIME_DIR=" + scratch.path.string(),
                     "SDL_AUDIODRIVER=dummy"});
    EXPECT_EQ(run.exitCode, 1);
    ExpectOneLineForThePlayer(run.err, "tetherlink: cannot start video: cannot open the display DISPLAY=:97");
    // DISPLAY has a value here, so advice to set it would mislead the player.
    EXPECT_EQ(run.err.find("set DISPLAY"), std::string::npos) << run.err;
}

TEST_F(MessagesTest, NoFontForTheSystemTextSaysWhatToInstall) {
    // A fontconfig that knows no font at all.
    const fs::path config = scratch.path / "fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    const ProgramRun run = Replay(Bin("tetherlink-replay"), "/", {"FONTCONFIG_FILE=" + config.string()});
    // The harness still finishes its frames without a font, so only the message tells of the
    // problem.
    EXPECT_EQ(run.exitCode, 0);
    ExpectOneLineForThePlayer(run.err, "tetherlink-replay: no font found for 'Arial': ");
    EXPECT_NE(run.err.find("Liberation fonts"), std::string::npos) << run.err;
}

struct NamedLevel {
    const char* name;
    // May hold bytes that aren't valid UTF-8, and may be far longer than the report keeps.
    std::string levelName;   // the bytes after Name= in the level file
    std::string reportName;  // the "name" value in the report, as written
    friend void PrintTo(const NamedLevel& level, std::ostream* out) { *out << level.name; }
};

class ReportNameTest : public MessagesTest, public testing::WithParamInterface<NamedLevel> {};

// The level comes from TETHERLINK_DATA_DIR, ahead of the installed level 1.
TEST_P(ReportNameTest, ALevelNameReachesTheReportAsValidJson) {
    // Only the level goes into this folder. The empty standard error checked below therefore also
    // shows that the images and sounds were still found elsewhere.
    const fs::path chosen = scratch.path / "levels";
    fs::create_directories(chosen / "data");
    // Binary mode writes the name's bytes as they are.
    std::ofstream(chosen / "data/level1.txt", std::ios::binary)
        << "Name=" << GetParam().levelName << "\nPlanet=200,300,0\nPlanet=800,300,0\nPlayer=200,420\n";
    std::string report;
    const ProgramRun run = Replay(Bin("tetherlink-replay"), "/", {"TETHERLINK_DATA_DIR=" + chosen.string()}, &report);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(report);
    ASSERT_FALSE(lines.empty());
    // The closing quote and comma tie down the end of the name: with 201 letters where 200 are
    // expected, the text isn't found.
    EXPECT_NE(lines.back().find("\"level\":1,\"name\":\"" + GetParam().reportName + "\","), std::string::npos)
        << lines.back();
}

INSTANTIATE_TEST_SUITE_P(Installed, ReportNameTest,
                         testing::Values(NamedLevel{"Accents",
                                                    "Caf\xc3\xa9 \xc3\x9c"
                                                    "ber",
                                                    "Caf\xc3\xa9 \xc3\x9c"
                                                    "ber"},
                                         NamedLevel{"InvalidBytes", "Caf\xe9 \xff!", "Caf\\ufffd \\ufffd!"},
                                         NamedLevel{"Overlong", std::string(100000, 'a'), std::string(200, 'a')},
                                         NamedLevel{"OverlongEndingInTheMiddleOfACharacter",
                                                    std::string(199, 'a') + "\xc3\xa9" + std::string(50, 'b'),
                                                    std::string(199, 'a')}),
                         CaseName());

}  // namespace
