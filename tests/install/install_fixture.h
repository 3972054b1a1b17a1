// The install tests' fixture: one install of this build per test process, shared by every case.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/install/installed_prefix.h"

inline const InstalledPrefix& Installed() {
    static const InstalledPrefix prefix;
    return prefix;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class InstallTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Installed().installExitCode, 0) << Installed().installLog; }
    const std::filesystem::path& Prefix() const { return Installed().Path(); }
    std::string Bin(const std::string& program) const { return (Prefix() / "bin" / program).string(); }
};
