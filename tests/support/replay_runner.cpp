/*
 * Runs the replay program through the shell and turns what it leaves behind into a ReplayRun. A
 * GameRoot holds the game's data and also the script, report and captured output, so it must live
 * until the run returns; the results are then in memory. ParseReportLine reads both the report's
 * frame lines and the final line from standard output.
 */
#include "tests/support/replay_runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/test_files.h"

namespace fs = std::filesystem;
using testing_support::ReadWholeFile;

namespace {

// Inside single quotes the shell takes everything literally except the quote itself, which has to
// close the string, appear escaped and reopen it: it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

GameRoot::GameRoot(const std::string& name) {
    // The process id keeps test processes running side by side apart. Within one process the name
    // alone decides the folder, and the next line empties it, so two roots alive together need
    // different names.
    path = fs::temp_directory_path() / ("tetherlink-e2e-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(path);
    fs::create_directories(path / "data");
    const fs::path source = TETHERLINK_SOURCE_DIR;
    for (const char* folder : {"images", "sounds"})
        if (fs::exists(source / folder)) fs::copy(source / folder, path / folder, fs::copy_options::recursive);
}

GameRoot::~GameRoot() {
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void GameRoot::AddLevel(int number, const std::string& text) {
    std::ofstream(path / "data" / ("level" + std::to_string(number) + ".txt"), std::ios::binary) << text;
}

void GameRoot::AddTestLevels() {
    for (const auto& entry : fs::directory_iterator(fs::path(TETHERLINK_SOURCE_DIR) / "tests/e2e/levels"))
        fs::copy_file(entry.path(), path / "data" / entry.path().filename(), fs::copy_options::overwrite_existing);
}

ReportLine ParseReportLine(const std::string& line) {
    // The harness writes flat objects whose values hold no commas except inside [x,y], strings and
    // one level of {...} (the editor's), which is kept whole for ParseReportLine to read again.
    ReportLine report;
    // A line without a brace, such as an empty one, gives a report with no fields.
    size_t i = line.find('{');
    while (i != std::string::npos && i + 1 < line.size()) {
        const size_t keyStart = line.find('"', i + 1);
        if (keyStart == std::string::npos) break;
        const size_t keyEnd = line.find('"', keyStart + 1);
        const std::string key = line.substr(keyStart + 1, keyEnd - keyStart - 1);
        // Steps over the closing quote and the colon, so the value must follow the colon directly.
        // In {"a":12,"b":[5,3]} the first value ends at the comma, while the second runs to its
        // bracket and keeps its own comma.
        size_t v = keyEnd + 2;
        std::string value;
        if (line[v] == '"') {
            for (++v; v < line.size() && line[v] != '"'; ++v) {
                // An escaped character is taken as it stands, so an escaped quote does not end the
                // string.
                if (line[v] == '\\') ++v;
                value += line[v];
            }
            ++v;
        } else if (line[v] == '{') {
            const size_t close = line.find('}', v);
            value = line.substr(v, close - v + 1);
            v = close + 1;
        } else if (line[v] == '[') {
            const size_t close = line.find(']', v);
            value = line.substr(v, close - v + 1);
            v = close + 1;
        } else {
            const size_t end = line.find_first_of(",}", v);
            value = line.substr(v, end - v);
            v = end;
        }
        report.fields[key] = value;
        // The comma after the value leads to the next key; after the last value there is none, and
        // the loop ends.
        i = line.find(',', v);
    }
    return report;
}

ReplayRun RunReplay(const GameRoot& root, const std::vector<std::string>& args, const std::string& script,
                    const ReplayLaunch& launch) {
    const fs::path reportFile = root.Path() / "report.jsonl";
    const fs::path scriptFile = root.Path() / "script.txt";
    const fs::path outFile = root.Path() / "stdout.txt";
    const fs::path errFile = root.Path() / "stderr.txt";
    // The wrapper stays unquoted so that the shell splits it into words.
    std::string command = launch.wrapper.empty() ? "" : launch.wrapper + " ";
    command +=
        Quote(TETHERLINK_REPLAY) + " --root " + Quote(root.Path().string()) + " --report " + Quote(reportFile.string());
    if (!script.empty()) {
        std::ofstream(scriptFile) << script;
        command += " --input " + Quote(scriptFile.string());
    }
    for (const std::string& arg : args) {
        // Two appends: " " + std::string&& trips a false -Wrestrict in GCC 12 at -O2.
        command += ' ';
        command += Quote(arg);
    }
    command += " >" + Quote(launch.standardOutput.empty() ? outFile.string() : launch.standardOutput) + " 2>" +
               Quote(errFile.string());

    ReplayRun run;
    // Blocks until the command ends, so the files below are read only afterwards.
    const int status = std::system(command.c_str());
    // -1 means the shell itself did not exit normally, for example because a signal ended it.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(ReadWholeFile(reportFile));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) run.frames.push_back(ParseReportLine(line));
    run.final = ParseReportLine(ReadWholeFile(outFile));
    run.errors = ReadWholeFile(errFile);
    return run;
}
