// The saved files on disk: written only on change, and --forget removes them.
#include "app/saved_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "app/shell.h"

namespace fs = std::filesystem;

namespace {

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

TEST_F(SavedFilesTest, NothingIsWrittenUntilSomethingChanges) {
    files.Load();
    files.SaveChanges();
    EXPECT_FALSE(fs::exists(folder)) << "the defaults need no file";
    files.settings.volume = 60;
    files.progress.level = 5;
    files.SaveChanges();
    CSavedFiles again;
    again.UseFolder(folder);
    again.Load();
    EXPECT_EQ(again.settings.volume, 60);
    EXPECT_EQ(again.progress.level, 5);
    // No temporary file is left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST_F(SavedFilesTest, ForgetRemovesBothFilesAndKeepsTheDefaults) {
    files.settings.muted = true;
    files.progress.level = 3;
    files.SaveChanges();
    ASSERT_TRUE(fs::exists(folder / "settings.ini") && fs::exists(folder / "progress.ini"));
    files.Forget();
    EXPECT_FALSE(fs::exists(folder / "settings.ini"));
    EXPECT_FALSE(fs::exists(folder / "progress.ini"));
    EXPECT_EQ(files.settings, Settings());
    EXPECT_EQ(files.progress, Progress());
}

TEST_F(SavedFilesTest, TheForgetOptionStartsTheShellFromTheDefaults) {
    files.settings.volume = 20;
    files.progress.level = 6;
    files.SaveChanges();
    CShell shell;
    shell.files.UseFolder(folder);
    CommandLine options;
    options.forget = true;
    shell.Start(options);
    EXPECT_EQ(shell.Volume(), 100);
    EXPECT_EQ(shell.files.progress.level, 0);
    EXPECT_FALSE(fs::exists(folder / "settings.ini"));
    EXPECT_FALSE(fs::exists(folder / "progress.ini"));
}

}  // namespace
