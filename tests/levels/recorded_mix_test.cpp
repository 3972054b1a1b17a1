// What a player hears through the first three levels: the autopilot flies them in real time while
// SDL's disk driver records the game's mix, which must never come near full scale.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/replay_runner.h"
#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnvironment;

std::vector<int16_t> ReadSamples(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] =
            static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) | static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
    return samples;
}

std::string ShippedLevel(int number) {
    std::ifstream in(std::string(TETHERLINK_SOURCE_DIR) + "/data/level" + std::to_string(number) + ".txt");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RecordedMix, LevelsOneToThreeNeverReachFullScale) {
    GameRoot root("recorded-mix");
    for (int n = 1; n <= 4; ++n) root.AddLevel(n, ShippedLevel(n));
    const fs::path recording = root.Path() / "mix.raw";
    ReplayRun run;
    {
        ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
        ScopedEnvironment file("SDL_DISKAUDIOFILE", recording.string());
        // Seed 31 wins the three levels in about 47 s; the run stops once level 4 is in play.
        run = RunReplay(root, {"--autopilot", "--realtime", "--seed", "31", "--frames", "2820"});
    }
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.final.Int("level"), 4) << "the autopilot did not get through levels 1 to 3";

    const std::vector<int16_t> samples = ReadSamples(recording);
    // 44100 stereo frames a second: the recording spans the run, not a burst of it.
    ASSERT_GT(samples.size(), 2u * 44100 * 40);
    int peak = 0;
    double power = 0;
    for (int16_t s : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        power += static_cast<double>(s) * s;
    }
    const double rms = std::sqrt(power / static_cast<double>(samples.size())) / 32768;
    EXPECT_GT(rms, 0.01) << "the recording is (nearly) silent";
    EXPECT_LT(peak, 0.98 * 32768) << "the mix reached " << peak / 32768.0 << " of full scale";
}

}  // namespace
