// Runs tetherlink-replay on a script and reads its report back, for end-to-end tests.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// One report line, with its fields as text ("true", "12", "game", "[500,300]").
struct ReportLine {
    std::map<std::string, std::string> fields;
    const std::string& operator[](const std::string& key) const { return fields.at(key); }
    int Int(const std::string& key) const { return std::stoi(fields.at(key)); }
};

struct ReplayRun {
    int exitCode = -1;
    std::vector<ReportLine> frames;  // one per frame, in order
    ReportLine final;                // the line printed at exit
    std::string errors;              // what the harness wrote to standard error
};

// A root folder for the game: the repository's images and sounds, and the given level files.
class GameRoot {
public:
    explicit GameRoot(const std::string& name);
    ~GameRoot();
    void AddLevel(int number, const std::string& text);
    // Copies the test levels of tests/e2e/levels/ into the root.
    void AddTestLevels();
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

// How the harness is started beyond its arguments, for the tests of signals and failing output.
struct ReplayLaunch {
    std::string wrapper;         // shell words put before the harness's command ("timeout 60")
    std::string standardOutput;  // where standard output goes instead of the run's own file
};

// Runs the harness with `args` and the script text (may be empty) from `root`.
ReplayRun RunReplay(const GameRoot& root, const std::vector<std::string>& args, const std::string& script = "",
                    const ReplayLaunch& launch = {});

ReportLine ParseReportLine(const std::string& line);
