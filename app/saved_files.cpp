// Small text files written by writing a temporary file beside them and renaming it over them, so a
// crash or a full disk never leaves half a file.
#include "app/saved_files.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "app/atomic_file.h"
#include "platform/host/files.h"
#include "platform/host/gnu_options.h"

namespace fs = std::filesystem;

namespace {

// The home folder from HOME, or else the account's entry, as the desktop's own libraries do.
fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    const passwd* account = getpwuid(getuid());
    if (account && account->pw_dir && account->pw_dir[0] == '/') return account->pw_dir;
    return {};
}

// Empty when there is no absolute folder to keep files in.
fs::path DesktopFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    // A relative value is to be ignored, as the desktop's base-directory rules say.
    if (value && value[0] == '/') return fs::path(value) / "tetherlink";
    const fs::path home = HomeFolder();
    return home.empty() ? home : home / fallback / "tetherlink";
}

enum class ReadResult { Missing, Read, Unreadable, TooLarge };

// `why` says what made a file unreadable.
ReadResult ReadSmallFile(const fs::path& file, std::string& text, std::string& why, std::uintmax_t limit) {
    std::error_code error;
    if (fs::symlink_status(file, error).type() == fs::file_type::not_found) return ReadResult::Missing;
    // Opened as data files are: only a regular file, never a pipe that would block the start.
    errno = 0;
    FILE* in = OpenRegularFile(file.string(), "rb");
    if (!in) {
        why = errno ? std::strerror(errno) : "not a regular file";
        return ReadResult::Unreadable;
    }
    char chunk[1024];
    for (size_t n; text.size() <= limit && (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) text.append(chunk, n);
    const bool failed = std::ferror(in);
    std::fclose(in);
    if (failed) {
        why = "read error";
        return ReadResult::Unreadable;
    }
    return text.size() <= limit ? ReadResult::Read : ReadResult::TooLarge;
}

std::optional<Settings> Parse(const std::string& text, const Settings*) { return ParseSettings(text); }
std::optional<Progress> Parse(const std::string& text, const Progress*) { return ParseProgress(text); }
std::optional<Records> Parse(const std::string& text, const Records*) { return ParseRecords(text); }
std::string Format(const Settings& settings) { return FormatSettings(settings); }
std::string Format(const Progress& progress) { return FormatProgress(progress); }
std::string Format(const Records& records) { return FormatRecords(records); }
std::uintmax_t Limit(const Records*) { return CSavedFiles::MaxRecordsBytes; }
template <typename Value>
std::uintmax_t Limit(const Value*) {
    return CSavedFiles::MaxFileBytes;
}
// Settings and progress keep the keys another game changed; records keep the better of two times.
template <typename Value>
std::string Merge(const std::string& onDisk, const Value& before, const Value& ours) {
    return MergeChangedKeys(onDisk, Format(before), Format(ours));
}
std::string Merge(const std::string& onDisk, const Records&, const Records& ours) {
    return MergeRecords(onDisk, Format(ours));
}

}  // namespace

void CSavedFiles::UseDesktopFolders() {
    const fs::path config = DesktopFolder("XDG_CONFIG_HOME", ".config");
    const fs::path data = DesktopFolder("XDG_DATA_HOME", ".local/share");
    if (config.empty() || data.empty()) {
        std::fprintf(stderr,
                     "tetherlink: no home folder (HOME is unset); settings and progress are not "
                     "remembered this time\n");
        settingsFile = progressFile = recordsFile = fs::path();
        return;
    }
    settingsFile = config / "settings.ini";
    progressFile = data / "progress.ini";
    recordsFile = data / "records.ini";
}

void CSavedFiles::UseFolder(const fs::path& folder) {
    settingsFile = folder / "settings.ini";
    progressFile = folder / "progress.ini";
    recordsFile = folder / "records.ini";
}

fs::path CSavedFiles::RunsFolder() const {
    return recordsFile.empty() ? fs::path() : recordsFile.parent_path() / "runs";
}

template <typename Value>
void CSavedFiles::LoadOne(const fs::path& file, Value& value, Value& stored) {
    value = stored = Value();
    if (file.empty()) return;
    RemoveStaleTemporaries(file);
    std::string text, why;
    const ReadResult result = ReadSmallFile(file, text, why, Limit(static_cast<const Value*>(nullptr)));
    if (result == ReadResult::Missing) return;
    if (result == ReadResult::Unreadable) {
        std::fprintf(stderr, "tetherlink: cannot read %s (%s); it is replaced on the next change\n", file.c_str(),
                     why.c_str());
        return;
    }
    const std::optional<Value> parsed =
        result == ReadResult::Read ? Parse(text, static_cast<const Value*>(nullptr)) : std::nullopt;
    if (!parsed) {
        std::fprintf(stderr, "tetherlink: ignoring %s (damaged or not ours); it is replaced on the next change\n",
                     Printable(file.string()).c_str());
        return;
    }
    value = stored = *parsed;
}

void CSavedFiles::Load() {
    LoadOne(settingsFile, settings, storedSettings);
    LoadOne(progressFile, progress, storedProgress);
    LoadOne(recordsFile, records, storedRecords);
}

void CSavedFiles::Forget() {
    std::vector<fs::path> files = {settingsFile, progressFile, recordsFile};
    // The runs go with their records; whatever else the folder holds is not the game's.
    std::error_code error;
    if (const fs::path runs = RunsFolder(); !runs.empty() && fs::is_directory(runs, error))
        for (const auto& entry : fs::directory_iterator(runs, error)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("level", 0) == 0 && entry.path().extension() == ".run") files.push_back(entry.path());
        }
    for (const fs::path& file : files) {
        if (!file.empty() && !fs::remove(file, error) && error)
            std::fprintf(stderr, "tetherlink: cannot remove %s (%s)\n", file.c_str(), error.message().c_str());
    }
    settings = storedSettings = Settings();
    progress = storedProgress = Progress();
    records = storedRecords = Records();
}

// Only the keys changed since the file was read are written over what is on disk now, under the
// folder's lock, so two games running at once both keep their changes.
template <typename Value>
void CSavedFiles::SaveOne(const fs::path& file, const Value& before, const Value& ours) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const FolderLock lock(file.parent_path());
    std::string text = Format(ours);
    std::string onDisk, why;
    if (ReadSmallFile(file, onDisk, why, Limit(static_cast<const Value*>(nullptr))) == ReadResult::Read &&
        Parse(onDisk, static_cast<const Value*>(nullptr))) {
        const std::string merged = Merge(onDisk, before, ours);
        if (Parse(merged, static_cast<const Value*>(nullptr))) text = merged;
    }
    error = WriteFileAtomically(file, text);
    if (!error || warned) return;
    warned = true;
    std::fprintf(stderr, "tetherlink: cannot write %s (%s); settings and progress are not remembered this time\n",
                 Printable(file.string()).c_str(), error.message().c_str());
}

void CSavedFiles::SaveChanges() {
    if (!settingsFile.empty() && settings != storedSettings) {
        SaveOne(settingsFile, storedSettings, settings);
        storedSettings = settings;
    }
    if (!progressFile.empty() && progress != storedProgress) {
        SaveOne(progressFile, storedProgress, progress);
        storedProgress = progress;
    }
    if (!recordsFile.empty() && records != storedRecords) {
        SaveOne(recordsFile, storedRecords, records);
        storedRecords = records;
    }
}
