// Small text files written by writing a temporary file beside them and renaming it over them, so a
// crash or a full disk never leaves half a file.
#include "app/saved_files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/host/files.h"
#include "platform/host/gnu_options.h"

namespace fs = std::filesystem;

namespace {

fs::path DesktopFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    // A relative value is to be ignored, as the desktop's base-directory rules say.
    if (value && value[0] == '/') return fs::path(value) / "tetherlink";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / fallback / "tetherlink";
}

enum class ReadResult { Missing, Read, Unreadable };

ReadResult ReadSmallFile(const fs::path& file, std::string& text) {
    std::error_code error;
    if (fs::status(file, error).type() == fs::file_type::not_found) return ReadResult::Missing;
    // Opened as data files are: only a regular file, never a pipe that would block the start.
    FILE* in = OpenRegularFile(file.string(), "rb");
    if (!in) return ReadResult::Unreadable;
    char chunk[1024];
    for (size_t n; text.size() <= CSavedFiles::MaxFileBytes && (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;)
        text.append(chunk, n);
    const bool read = !std::ferror(in) && text.size() <= CSavedFiles::MaxFileBytes;
    std::fclose(in);
    return read ? ReadResult::Read : ReadResult::Unreadable;
}

std::optional<Settings> Parse(const std::string& text, const Settings*) { return ParseSettings(text); }
std::optional<Progress> Parse(const std::string& text, const Progress*) { return ParseProgress(text); }

bool WriteAtomically(const fs::path& file, const std::string& text) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const fs::path temporary = file.string() + ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            fs::remove(temporary, error);
            return false;
        }
    }
    fs::rename(temporary, file, error);
    if (error) fs::remove(temporary, error);
    return !error;
}

}  // namespace

void CSavedFiles::UseDesktopFolders() {
    settingsFile = DesktopFolder("XDG_CONFIG_HOME", ".config") / "settings.ini";
    progressFile = DesktopFolder("XDG_DATA_HOME", ".local/share") / "progress.ini";
}

void CSavedFiles::UseFolder(const fs::path& folder) {
    settingsFile = folder / "settings.ini";
    progressFile = folder / "progress.ini";
}

template <typename Value>
void CSavedFiles::LoadOne(const fs::path& file, Value& value, Value& stored) {
    value = stored = Value();
    if (file.empty()) return;
    std::string text;
    const ReadResult result = ReadSmallFile(file, text);
    if (result == ReadResult::Missing) return;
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
}

void CSavedFiles::Forget() {
    std::error_code ignored;
    for (const fs::path& file : {settingsFile, progressFile})
        if (!file.empty()) fs::remove(file, ignored);
    settings = storedSettings = Settings();
    progress = storedProgress = Progress();
}

void CSavedFiles::SaveOne(const fs::path& file, const std::string& text) {
    if (WriteAtomically(file, text) || warned) return;
    warned = true;
    std::fprintf(stderr, "tetherlink: cannot write %s; settings and progress are not remembered this time\n",
                 Printable(file.string()).c_str());
}

void CSavedFiles::SaveChanges() {
    if (!settingsFile.empty() && settings != storedSettings) {
        SaveOne(settingsFile, FormatSettings(settings));
        storedSettings = settings;
    }
    if (!progressFile.empty() && progress != storedProgress) {
        SaveOne(progressFile, FormatProgress(progress));
        storedProgress = progress;
    }
}
