// The settings and progress files: where they live, reading them once, writing what changed.
#pragma once

#include <filesystem>
#include <string>

#include "app/records.h"
#include "app/settings.h"

class CSavedFiles {
public:
    // Larger files are not ours: they are ignored like a damaged one.
    static constexpr std::uintmax_t MaxFileBytes = 4096;
    // Every level ever played, edited ones too, has a line of records.ini.
    static constexpr std::uintmax_t MaxRecordsBytes = 1 << 20;

    // $XDG_CONFIG_HOME/tetherlink/settings.ini, and $XDG_DATA_HOME/tetherlink/progress.ini,
    // records.ini and runs/, falling back to ~/.config and ~/.local/share; without a home folder,
    // nothing is kept (one warning).
    void UseDesktopFolders();
    // All files in one folder (the harness's --config-dir).
    void UseFolder(const std::filesystem::path& folder);
    // Reads both files. A missing one gives the defaults; a damaged one the defaults and one line
    // on standard error, and it is replaced by the next change.
    void Load();
    // Removes both files; the defaults stay in memory.
    void Forget();
    // Writes each file whose values differ from what was last read or written, atomically, keeping
    // what another game changed in it meanwhile. A file that cannot be written leaves the game
    // playing, with one warning for the run.
    void SaveChanges();

    // Where the settings are kept; empty when nothing is.
    const std::filesystem::path& SettingsFile() const { return settingsFile; }
    // Where the best run of each level is kept; empty when nothing is.
    std::filesystem::path RunsFolder() const;
    // The folder of the player's level sets, beside the progress; empty when nothing is kept.
    std::filesystem::path LevelSetsFolder() const {
        return progressFile.empty() ? progressFile : progressFile.parent_path() / "levels";
    }

    Settings settings;
    Progress progress;
    Records records;

private:
    template <typename Value>
    void LoadOne(const std::filesystem::path& file, Value& value, Value& stored);
    template <typename Value>
    void SaveOne(const std::filesystem::path& file, const Value& before, const Value& ours);

    std::filesystem::path settingsFile;  // empty: nothing is read or written
    std::filesystem::path progressFile;
    std::filesystem::path recordsFile;
    Settings storedSettings;
    Progress storedProgress;
    Records storedRecords;
    bool warned = false;
};
