// Test support: this build installed into a temporary prefix, and programs run from a chosen folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Runs `program` with `args` in `workingDir`, standard output and error into `outputFile`; the exit code
// (-1 when it did not exit normally).
int RunProgram(const std::filesystem::path& workingDir, const std::string& program,
               const std::vector<std::string>& args, const std::filesystem::path& outputFile);

// What a program printed and how it exited.
struct ProgramRun {
    int exitCode = -1;
    std::string out, err;
};
// Runs `program` with `args` in `workingDir`, with `environment` ("NAME=value") added to the test's.
ProgramRun RunCaptured(const std::filesystem::path& workingDir, const std::string& program,
                       const std::vector<std::string>& args, const std::vector<std::string>& environment = {});

// `cmake --install` of the build into a fresh temporary prefix, removed again by the destructor.
class InstalledPrefix {
public:
    InstalledPrefix();
    ~InstalledPrefix();
    InstalledPrefix(const InstalledPrefix&) = delete;
    InstalledPrefix& operator=(const InstalledPrefix&) = delete;

    const std::filesystem::path& Path() const { return prefix; }
    // The game's data, in the data folder the build was configured with.
    std::filesystem::path Share() const { return prefix / TETHERLINK_INSTALL_DATADIR / "tetherlink"; }
    int installExitCode = -1;
    std::string installLog;

private:
    std::filesystem::path prefix;
};
