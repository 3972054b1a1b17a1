#include "app/level_set.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/host/files.h"
#include "states/level_limit.h"

namespace fs = std::filesystem;

namespace {

LevelSet inPlay;

bool IsFile(const fs::path& path) {
    std::error_code error;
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
        const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
        if (key == "name" && !value.empty()) set.name = value;
        if (key == "author") set.author = value;
    }
}

std::optional<LevelSet> Refuse(const fs::path& path, const char* why) {
    std::fprintf(stderr, "tetherlink: cannot play the levels in %s (%s); playing the shipped levels\n",
                 path.string().c_str(), why);
    return std::nullopt;
}

}  // namespace

int LevelSet::LastLevel() const { return Shipped() ? ::LastLevel : static_cast<int>(files.size()); }

std::optional<LevelSet> ReadLevelSet(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    LevelSet set;
    set.name = path.stem().string();
    if (fs::is_regular_file(status)) {
        set.files.push_back(path);
        return set;
    }
    if (!fs::is_directory(status)) return Refuse(path, "no such folder or level file");
    if (access(path.c_str(), R_OK | X_OK) != 0) return Refuse(path, "the folder cannot be read");
    set.name = path.filename().empty() ? path.parent_path().filename().string() : path.filename().string();
    // The levels run from level1.txt up to the first one missing.
    for (int n = 1; n <= LevelSet::MaxLevels; ++n) {
        const fs::path file = path / ("level" + std::to_string(n) + ".txt");
        if (!IsFile(file)) break;
        set.files.push_back(file);
    }
    if (set.files.empty()) return Refuse(path, "there is no level1.txt");
    ReadSetIni(path / "set.ini", set);
    return set;
}

void ChooseLevelSet(const fs::path& path, bool classic) {
    if (classic) {
        std::fprintf(stderr, "tetherlink: classic play has the shipped levels only; %s is not played\n",
                     path.string().c_str());
        return;
    }
    if (const std::optional<LevelSet> set = ReadLevelSet(path)) PlayLevelSet(*set);
}

void PlayLevelSet(const LevelSet& set) {
    inPlay = set;
    std::vector<std::string> files;
    for (const fs::path& file : set.files) files.push_back(file.string());
    UseLevelFiles(files);
}

const LevelSet& LevelSetInPlay() { return inPlay; }

int LevelLimitInPlay() { return inPlay.Shipped() ? LevelLimit : inPlay.LastLevel() + 1; }

fs::path PlayerSetsFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return fs::path(data) / "tetherlink" / "levels";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return fs::path(home) / ".local" / "share" / "tetherlink" / "levels";
    return {};
}
