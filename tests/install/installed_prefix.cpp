/*
 * Installs the build into a new temporary folder and runs programs as child processes, handing
 * back their exit codes and output. Both public run functions go through Run: RunProgram gives it
 * one file for both streams, RunCaptured two files in a throwaway folder. InstalledPrefix doesn't
 * throw when the install command fails but keeps its exit code and log, so a caller has to check
 * installExitCode before using the tree.
 */
#include "tests/install/installed_prefix.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/test_files.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAndRemove(const fs::path& file) {
    std::string text = testing_support::ReadWholeFile(file);
    fs::remove(file);
    return text;
}

// Forks, and in the child sends the output to files, sets the environment and starts the program.
int Run(const fs::path& workingDir, const std::string& program, const std::vector<std::string>& args,
        const fs::path& outFile, const fs::path& errFile, const std::vector<std::string>& environment) {
    // argv points into these strings, so they have to stay unchanged and alive until execv.
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // With one file for both streams the descriptor is shared, and so is the write position;
        // opening the file twice would let the streams overwrite each other.
        const int err = outFile == errFile ? out : open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // _exit leaves the child without flushing buffers or running exit handlers copied from the
        // test process.
        if (out < 0 || err < 0 || chdir(workingDir.c_str()) != 0) _exit(127);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        // putenv keeps the pointer, and the strings outlive it up to execv. Only the child's
        // environment changes.
        for (const std::string& variable : environment) putenv(const_cast<char*>(variable.c_str()));
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    // An exit with 3 gives 3; death by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int RunProgram(const fs::path& workingDir, const std::string& program, const std::vector<std::string>& args,
               const fs::path& outputFile) {
    return Run(workingDir, program, args, outputFile, outputFile, {});
}

ProgramRun RunCaptured(const fs::path& workingDir, const std::string& program, const std::vector<std::string>& args,
                       const std::vector<std::string>& environment) {
    char pattern[] = "/tmp/tetherlink-run-XXXXXX";
    const fs::path folder = mkdtemp(pattern);
    ProgramRun run;
    run.exitCode = Run(workingDir, program, args, folder / "out", folder / "err", environment);
    run.out = ReadAndRemove(folder / "out");
    run.err = ReadAndRemove(folder / "err");
    // remove deletes a folder only when it is empty, so both files have to go first.
    fs::remove(folder);
    return run;
}

InstalledPrefix::InstalledPrefix() {
    char pattern[] = "/tmp/tetherlink-install-XXXXXX";
    prefix = mkdtemp(pattern);
    const fs::path log = prefix.parent_path() / (prefix.filename().string() + ".log");
    // ctest runs each test case in its own process, in parallel; installs of one build dir all write its
    // install_manifest.txt, so they take turns.
    const int lock = open((fs::path(TETHERLINK_BUILD_DIR) / "install-test.lock").c_str(), O_RDWR | O_CREAT, 0644);
    if (lock >= 0) flock(lock, LOCK_EX);
    installExitCode = RunProgram("/", TETHERLINK_CMAKE, {"--install", TETHERLINK_BUILD_DIR, "--prefix", prefix}, log);
    if (lock >= 0) close(lock);
    installLog = ReadAndRemove(log);
}

InstalledPrefix::~InstalledPrefix() {
    // With an error code remove_all doesn't throw on a file system error, which in a destructor
    // would end the process.
    std::error_code ignored;
    fs::remove_all(prefix, ignored);
}
