// Level sets: a folder of level1.txt … levelN.txt (N up to 99) with an optional set.ini naming the
// set and its author, or a single level file as a set of one. The shipped nine are the set
// "TETHERLINK", played from the data folders as always.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct LevelSet {
    static constexpr int MaxLevels = 99;

    std::string name = "TETHERLINK";
    std::string author;
    // Level N's file is files[N - 1]; empty for the shipped set.
    std::vector<std::filesystem::path> files;

    bool Shipped() const { return files.empty(); }
    // The number of the last level, after which the completion screen follows.
    int LastLevel() const;
};

// The set in a folder, or the one level of a file. Nothing when there is no level to play there, and
// `why` says why.
std::optional<LevelSet> ReadLevelSet(const std::filesystem::path& path, std::string& why);
// The player's sets, the folders in `folder` (CSavedFiles::LevelSetsFolder) that can be played, by
// folder name; each folder that cannot gets one line to the player on standard error.
std::vector<LevelSet> PlayerLevelSets(const std::filesystem::path& folder);

// The set at `path` if it can be played, else (with one line to the player) the shipped one; classic
// play has only the shipped levels.
void ChooseLevelSet(const std::filesystem::path& path, bool classic);
// Plays `set` from now on: its levels are the ones play loads.
void PlayLevelSet(const LevelSet& set);
// The set being played: the shipped one unless another was chosen.
const LevelSet& LevelSetInPlay();
// The file play reads for level `number` of the set in play.
std::string LevelFileInPlay(int number);
// Play reaches this level when the set's last level is done (LevelLimit for the shipped set).
int LevelLimitInPlay();
