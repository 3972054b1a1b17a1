// Tests that hold in any order: after every test, what it may have changed for the whole process
// (g_App, the platform's latches and hooks, the frame timer, the environment, the working
// directory) is put back as the program started, so the next test sees what it would see alone.
// SDL's video is the exception: it starts once in a process and stays up.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/win32/win32.h"

class FreshStart : public testing::EmptyTestEventListener {
public:
    // Takes note of the start: construct before the first test runs.
    FreshStart();
    void OnTestEnd(const testing::TestInfo&) override;

private:
    using Environment = std::map<std::string, std::string>;
    static Environment CurrentEnvironment();
    void RestoreEnvironment() const;

    Environment environment;
    std::filesystem::path workingDirectory;
    UINT wheelScrollLines = 0;
};
