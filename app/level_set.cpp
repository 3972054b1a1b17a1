/*
 * Reads level sets from disk and holds the one in play. ReadLevelSet turns a path into a list of
 * files or a reason for refusing it; ChooseLevelSet and PlayerLevelSets build on it, and
 * PlayLevelSet stores a set and passes its paths to UseLevelFiles. An empty file list marks the
 * shipped set, so ReadLevelSet must not return a set without files.
 */
#include "app/level_set.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "platform/host/files.h"
#include "states/level_limit.h"

namespace fs = std::filesystem;

namespace {

// Starts without files, so the shipped levels are in play until PlayLevelSet is called.
LevelSet inPlay;

bool IsFile(const fs::path& path) {
    std::error_code error;
    // With an error code a path that cannot be examined counts as no file instead of throwing.
    return fs::is_regular_file(path, error);
}

// "name=" and "author=" lines; anything else is passed over, as the settings file does.
void ReadSetIni(const fs::path& file, LevelSet& set) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        // Split at the first equals sign, so a value may hold more of them.
        const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
        // An empty name is passed over, which leaves the name ReadLevelSet took from the path.
        if (key == "name" && !value.empty()) set.name = value;
        if (key == "author") set.author = value;
    }
}

std::optional<LevelSet> Refuse(std::string& why, const char* reason) {
    why = reason;
    return std::nullopt;
}

}  // namespace

// The :: reaches the constant; a plain LastLevel would be this method.
int LevelSet::LastLevel() const { return Shipped() ? ::LastLevel : static_cast<int>(files.size()); }

std::optional<LevelSet> ReadLevelSet(const fs::path& path, std::string& why) {
    std::error_code error;
    // A missing path does not throw; it fails both kind tests below and is refused as no such
    // folder.
    const fs::file_status status = fs::status(path, error);
    LevelSet set;
    set.name = path.stem().string();
    if (fs::is_regular_file(status)) {
        set.files.push_back(path);
        return set;
    }
    if (!fs::is_directory(status)) return Refuse(why, "no such folder or level file");
    // Without search permission the files inside could not be examined, and the folder would be
    // refused for lacking level1.txt, the wrong reason.
    if (access(path.c_str(), R_OK | X_OK) != 0) return Refuse(why, "the folder cannot be read");
    // A path ending in a slash has an empty filename: for "sets/mine/" the name comes from the
    // parent path, "mine".
    set.name = path.filename().empty() ? path.parent_path().filename().string() : path.filename().string();
    // The levels run from level1.txt up to the first one missing.
    for (int n = 1; n <= LevelSet::MaxLevels; ++n) {
        const fs::path file = path / ("level" + std::to_string(n) + ".txt");
        if (!IsFile(file)) break;
        set.files.push_back(file);
    }
    if (set.files.empty()) return Refuse(why, "there is no level1.txt");
    ReadSetIni(path / "set.ini", set);
    return set;
}

void ChooseLevelSet(const fs::path& path, bool classic) {
    if (classic) {
        std::fprintf(stderr, "tetherlink: classic play has the shipped levels only; %s is not played\n",
                     path.string().c_str());
        return;
    }
    std::string why;
    if (const std::optional<LevelSet> set = ReadLevelSet(path, why))
        PlayLevelSet(*set);
    else
        std::fprintf(stderr, "tetherlink: cannot play the levels in %s (%s); playing the shipped levels\n",
                     path.string().c_str(), why.c_str());
}

std::vector<LevelSet> PlayerLevelSets(const fs::path& folder) {
    std::vector<fs::path> folders;
    std::error_code error;
    // A folder that is missing or cannot be opened sets the error at once, so the loop does not
    // run and the list is empty.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_directory(error)) folders.push_back(it->path());
    // Directory iteration has no set order, so sorting keeps the sets in the same places each
    // time.
    std::sort(folders.begin(), folders.end());
    std::vector<LevelSet> sets;
    for (const fs::path& path : folders) {
        std::string why;
        if (std::optional<LevelSet> set = ReadLevelSet(path, why))
            sets.push_back(std::move(*set));
        else
            std::fprintf(stderr, "tetherlink: the level set in %s is left out (%s)\n", path.string().c_str(),
                         why.c_str());
    }
    return sets;
}

void PlayLevelSet(const LevelSet& set) {
    inPlay = set;
    std::vector<std::string> files;
    for (const fs::path& file : set.files) files.push_back(file.string());
    UseLevelFiles(files);
}

const LevelSet& LevelSetInPlay() { return inPlay; }

std::string LevelFileInPlay(int number) {
    return DataFilePath(("data/level" + std::to_string(number) + ".txt").c_str());
}

// One past the last level: a set of three gives 4.
int LevelLimitInPlay() { return inPlay.Shipped() ? LevelLimit : inPlay.LastLevel() + 1; }
