// The saved files on disk: written only on change, and --forget removes them.
#include "app/saved_files.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>

#include "app/atomic_file.h"
#include "app/shell.h"
#include "tests/support/case_names.h"
#include "tests/support/test_files.h"

namespace fs = std::filesystem;
using testing_support::ReadWholeFile;
using testing_support::ScopedEnvironment;

namespace {

// The folder's name holds the process id, so test programs running at once do not meet in it. It
// is cleared before each test as well as after, and SetUp only names it to `files`: a test starts
// with no folder on disk.
class SavedFilesTest : public testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(folder);
        files.UseFolder(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    const fs::path folder = fs::temp_directory_path() / ("tetherlink-saved-" + std::to_string(getpid()));
    CSavedFiles files;
};

// Makes the parent folders first, since std::ofstream creates none and would fail silently. An
// existing file is replaced.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

TEST_F(SavedFilesTest, NothingIsWrittenUntilSomethingChanges) {
    files.Load();
    // Saving straight after loading has no change to write, so not even the folder is made.
    files.SaveChanges();
    EXPECT_FALSE(fs::exists(folder)) << "the defaults need no file";
    files.settings.volume = 60;
    files.progress.level = 5;
    files.SaveChanges();
    // A second object has only the disk to read from, so the values checked below cannot be left
    // over in memory.
    CSavedFiles again;
    again.UseFolder(folder);
    again.Load();
    EXPECT_EQ(again.settings.volume, 60);
    EXPECT_EQ(again.progress.level, 5);
    // No temporary file is left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST_F(SavedFilesTest, ForgetRemovesTheFilesAndRunsAndKeepsTheDefaults) {
    files.settings.muted = true;
    files.progress.level = 3;
    files.records.Offer("0123456789abcdef", 5);
    files.SaveChanges();
    // One file named as a recorded run and one that is not, side by side. Forgetting has to choose
    // by name; removing the whole runs folder would take the player's notes too.
    Write(folder / "runs/level1-0123456789abcdef.run", "a run\n");
    Write(folder / "runs/notes.txt", "the player's own\n");
    ASSERT_TRUE(fs::exists(folder / "settings.ini") && fs::exists(folder / "progress.ini"));
    ASSERT_TRUE(fs::exists(folder / "records.ini"));
    files.Forget();
    EXPECT_FALSE(fs::exists(folder / "settings.ini"));
    EXPECT_FALSE(fs::exists(folder / "progress.ini"));
    EXPECT_FALSE(fs::exists(folder / "records.ini"));
    EXPECT_FALSE(fs::exists(folder / "runs/level1-0123456789abcdef.run"));
    EXPECT_TRUE(fs::exists(folder / "runs/notes.txt"));
    // The values in memory go back to the defaults along with the files.
    EXPECT_EQ(files.settings, Settings());
    EXPECT_EQ(files.progress, Progress());
}

TEST_F(SavedFilesTest, TheForgetOptionStartsTheShellFromTheDefaults) {
    files.settings.volume = 20;
    files.progress.level = 6;
    files.SaveChanges();
    CShell shell;
    // The folder is set before Start, because Start carries out the forgetting and must do it
    // here. The saved volume of 20 and level 6 differ from the defaults, so 100 and 0 below show
    // that nothing was read back.
    shell.files.UseFolder(folder);
    CommandLine options;
    options.forget = true;
    shell.Start(options);
    EXPECT_EQ(shell.Volume(), 100);
    EXPECT_EQ(shell.files.progress.level, 0);
    EXPECT_FALSE(fs::exists(folder / "settings.ini"));
    EXPECT_FALSE(fs::exists(folder / "progress.ini"));
}

TEST_F(SavedFilesTest, AFailedRenameWarnsOnceAndLeavesNoTemporary) {
    // A folder where settings.ini should be: the rename over it fails.
    fs::create_directories(folder / "settings.ini" / "inside");
    testing::internal::CaptureStderr();
    files.settings.volume = 30;
    files.SaveChanges();
    // A second, different volume gives the next save something to write, so it fails again; that
    // failure must stay silent.
    files.settings.volume = 40;
    files.SaveChanges();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("cannot write " + (folder / "settings.ini").string()), std::string::npos) << errors;
    // The first and the last match are at the same place only when there is a single one. No match
    // at all would be equal too, which the check above rules out.
    EXPECT_EQ(errors.find("cannot write"), errors.rfind("cannot write")) << "one warning: " << errors;
    EXPECT_FALSE(fs::exists(TemporaryFileFor(folder / "settings.ini", getpid())));
}

TEST_F(SavedFilesTest, AFailedForgetWarns) {
    // settings.ini is a folder with something in it, which a plain remove refuses to delete.
    fs::create_directories(folder / "settings.ini" / "inside");
    testing::internal::CaptureStderr();
    files.Forget();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("cannot remove " + (folder / "settings.ini").string()), std::string::npos) << errors;
}

TEST_F(SavedFilesTest, ALinkPlantedAtTheTemporaryNameIsNeverWrittenThrough) {
    const fs::path target = folder / "target";
    Write(target, "precious\n");
    // The temporary name is made from the target and the process id, so the test can put a link
    // just where the save is about to write. Following it would overwrite the target.
    fs::create_symlink(target, TemporaryFileFor(folder / "settings.ini", getpid()));
    files.settings.volume = 30;
    files.SaveChanges();
    EXPECT_EQ(ReadWholeFile(target), "precious\n");
    // Had the link itself been renamed into place, settings.ini would now be a link to the target.
    EXPECT_FALSE(fs::is_symlink(folder / "settings.ini"));
    EXPECT_EQ(ParseSettings(ReadWholeFile(folder / "settings.ini"))->volume, 30);
}

TEST_F(SavedFilesTest, TemporariesOfProcessesThatEndedAreClearedAtStart) {
    // A child that has ended and been waited for: its process id runs nothing.
    const pid_t ended = fork();
    // _exit ends the child at once, without running the test program's exit handlers or flushing
    // its copied output buffers a second time.
    if (ended == 0) _exit(0);
    ASSERT_GT(ended, 0);
    // Until it is waited for, an ended child keeps its process id and would still look alive.
    waitpid(ended, nullptr, 0);
    const fs::path stale = TemporaryFileFor(folder / "settings.ini", ended);
    // The parent process is still running, so a temporary with its id stands for another game in
    // the middle of a save.
    const fs::path running = TemporaryFileFor(folder / "settings.ini", getppid());
    // The ending is no process id, so the name is not one of the game's temporaries and the file
    // must stay.
    const fs::path notOurs = folder / "settings.ini.tmp-notes";
    for (const fs::path& file : {stale, running, notOurs}) Write(file, "volume=10\n");
    files.Load();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(running)) << "another game may be writing it";
    EXPECT_TRUE(fs::exists(notOurs));
}

TEST_F(SavedFilesTest, TwoGamesAtOnceKeepBothTheirChanges) {
    files.settings.volume = 50;
    files.SaveChanges();
    CSavedFiles first, second;
    // Both games load before either saves, so each starts from a volume of 50 with the sound on.
    for (CSavedFiles* game : {&first, &second}) {
        game->UseFolder(folder);
        game->Load();
    }
    first.settings.volume = 20;
    first.SaveChanges();
    second.settings.muted = true;
    // This game still holds the old volume of 50. Writing out all its settings would undo the 20
    // just saved, so a save may carry over only what this game changed.
    second.SaveChanges();
    CSavedFiles after;
    after.UseFolder(folder);
    after.Load();
    EXPECT_EQ(after.settings.volume, 20) << "the first game's change survives the second's write";
    EXPECT_TRUE(after.settings.muted);
}

struct UnreadableCase {
    const char* name;
    // Sets up the unreadable file and returns the path of its settings.ini, whose parent the test
    // then uses as the config folder.
    std::function<fs::path(const fs::path& folder)> make;
    const char* says;
};
void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

// SavedFilesTest is already a testing::Test, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class UnreadableSavedFile : public SavedFilesTest, public testing::WithParamInterface<UnreadableCase> {};

// A file the game cannot read is told as such, not as damaged, and the defaults are played.
TEST_P(UnreadableSavedFile, IsToldForWhatItIs) {
    const fs::path file = GetParam().make(folder);
    // Replaces the folder set in SetUp, since the over-long case has its settings one level
    // further down.
    files.UseFolder(file.parent_path());
    testing::internal::CaptureStderr();
    files.Load();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find(GetParam().says), std::string::npos) << errors;
    EXPECT_EQ(files.settings, Settings());
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableSavedFile,
                         testing::Values(UnreadableCase{"AFolder",
                                                        [](const fs::path& folder) {
                                                            fs::create_directories(folder / "settings.ini");
                                                            return folder / "settings.ini";
                                                        },
                                                        "cannot read"},
                                         UnreadableCase{"AnOverLongPath",
                                                        [](const fs::path& folder) {
                                                            fs::create_directories(folder);
                                                            // A single name of 300 characters is over the usual
                                                            // limit of 255, so this folder cannot be made; only
                                                            // its parent is. The text looked for is the system's
                                                            // own message.
                                                            return folder / std::string(300, 'x') / "settings.ini";
                                                        },
                                                        "File name too long"},
                                         UnreadableCase{"TooLarge",
                                                        [](const fs::path& folder) {
                                                            // One byte over the limit, so the file can be opened
                                                            // but is refused for its size.
                                                            Write(folder / "settings.ini",
                                                                  std::string(CSavedFiles::MaxFileBytes + 1, '#'));
                                                            return folder / "settings.ini";
                                                        },
                                                        "damaged or not ours"}),
                         CaseName());

TEST_F(SavedFilesTest, WithoutHomeTheFilesGoToTheAccountsHomeNeverTheWorkingFolder) {
    const ScopedEnvironment home("HOME", std::nullopt);
    const ScopedEnvironment config("XDG_CONFIG_HOME", std::nullopt);
    const ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    files.UseDesktopFolders();
    // getpwuid returns null when the user has no account entry, hence the check before pw_dir is
    // read. With all three variables unset, that entry is what the expected path is built from.
    const passwd* account = getpwuid(getuid());
    ASSERT_TRUE(account);
    EXPECT_EQ(files.SettingsFile(), fs::path(account->pw_dir) / ".config/tetherlink/settings.ini");
}

}  // namespace
