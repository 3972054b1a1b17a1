// What a player hears: the game runs in real time while SDL's disk driver records its mix. Through
// the first three levels it must never come near full scale, and the engine must be heard in it.
#include <gtest/gtest.h>

#include <algorithm>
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

double Rms(const std::vector<int16_t>& samples, size_t from, size_t to) {
    double power = 0;
    for (size_t i = from; i < to; ++i) power += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(power / static_cast<double>(to - from)) / 32768;
}

int Peak(const std::vector<int16_t>& samples) {
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// Level 1 in real time for 14 s with the script, recorded.
std::vector<int16_t> RecordLevelOne(const std::string& name, const std::string& script) {
    GameRoot root(name);
    root.AddLevel(1, ShippedLevel(1));
    const fs::path recording = root.Path() / "mix.raw";
    ReplayRun run;
    {
        ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
        ScopedEnvironment file("SDL_DISKAUDIOFILE", recording.string());
        run = RunReplay(root, {"--realtime", "--level", "1", "--frames", "840"}, "1 char p\n" + script);
    }
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return ReadSamples(recording);
}

// The same stretch of music with and without the engine: thrust held from 1 s to 13 s of play
// (the ship pressing against the top edge), compared from 4 s to 11 s of the recording.
TEST(RecordedMix, ThrustRaisesTheMixByAtLeastOneAndAHalfDecibels) {
    const std::vector<int16_t> quiet = RecordLevelOne("recorded-quiet", "");
    const std::vector<int16_t> thrust = RecordLevelOne("recorded-thrust", "60 key down up\n780 key up up\n");
    constexpr size_t SamplesPerSecond = 2 * 44100;
    ASSERT_GT(quiet.size(), 11 * SamplesPerSecond);
    ASSERT_GT(thrust.size(), 11 * SamplesPerSecond);
    const double rise = 20 * std::log10(Rms(thrust, 4 * SamplesPerSecond, 11 * SamplesPerSecond) /
                                        Rms(quiet, 4 * SamplesPerSecond, 11 * SamplesPerSecond));
    EXPECT_GE(rise, 1.5);
    EXPECT_LT(Peak(thrust), 0.98 * 32768);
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
    const int peak = Peak(samples);
    EXPECT_GT(Rms(samples, 0, samples.size()), 0.01) << "the recording is (nearly) silent";
    EXPECT_LT(peak, 0.98 * 32768) << "the mix reached " << peak / 32768.0 << " of full scale";
}

}  // namespace
