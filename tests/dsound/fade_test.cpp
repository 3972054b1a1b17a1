// Starts and stops without clicks: buffers fade in and out in the mix while their cursors and
// status behave exactly as without the fades.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <thread>
#include <vector>

#include "tests/dsound/mixer_fixture.h"

namespace {

// Plays, stops and restarts buffers on the fixture's mixer and checks the mixed samples for jumps.
// The table-driven half runs lists of steps, gathers all mixed output in one stream and compares
// neighbouring samples of a channel with a bound, while status and play cursor must change at once
// on each call, fade or no fade. The other half uses a constant signal, where the gain can be read
// straight from the samples, and also covers releasing a buffer during its fade-out and mixing on
// a second thread. Time passes only through Mix, so cursors are exact.
constexpr int N = SoundMixer::FadeFrames;
constexpr int16_t Dc = 16384;  // half scale
constexpr double SineLevel = 24000;
constexpr int SinePeriod = 100;  // source frames; a cursor at 25 + 100 k is on a crest

enum class Source { Dc, Sine, SineStereoHalfRate };

// Mono buffers are at 44 100 Hz; the stereo one at 22 050 Hz, its right channel the left inverted.
// 44 whole sine periods, so looping is seamless.
std::vector<int16_t> Samples(Source source) {
    std::vector<int16_t> samples;
    // This makes 4400 frames, more than any case below plays (2049 at most), so no one-shot buffer
    // reaches its end and turns its status to 0.
    for (int i = 0; i < 44 * SinePeriod; ++i) {
        const auto sine = static_cast<int16_t>(std::lrint(SineLevel * std::sin(2 * M_PI * i / SinePeriod)));
        if (source == Source::Dc) samples.push_back(Dc);
        if (source == Source::Sine) samples.push_back(sine);
        if (source == Source::SineStereoHalfRate) samples.insert(samples.end(), {sine, static_cast<int16_t>(-sine)});
    }
    return samples;
}

// The largest step the source makes by itself, plus room for fades: far below the full-scale
// jumps of a sound that starts or stops dead.
int StepBound(Source source) {
    // The steepest slope of a sine is amplitude times 2 pi / period: 24000 * 2 pi / 100 is about
    // 1508 per frame. With the 750 of room the bound is 2257 for the sines and 750 for the
    // constant, against a jump of 24000 when a crest is cut off or 16384 when the constant is.
    const double own = source == Source::Dc ? 0 : SineLevel * 2 * M_PI / SinePeriod;
    return static_cast<int>(own + SineLevel / 32);
}

enum class Do { PlayLoop, PlayOnce, Stop, Restart, Mix };

// One call and what the buffer reports after it: status and play cursor in frames.
struct Step {
    Do what;
    int frames;  // output frames, for Mix
    DWORD status;
    // Counted in source frames, unlike `frames`; the test multiplies it by the buffer's frame size
    // before comparing.
    DWORD cursor;
};

constexpr DWORD Looping = DSBSTATUS_PLAYING | DSBSTATUS_LOOPING;
constexpr DWORD Playing = DSBSTATUS_PLAYING;

struct FadeCase {
    const char* name;
    Source source;
    std::vector<Step> steps;
};

void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }

// Takes the mixer and helpers from MixerTest and the case from the parameter interface, since the
// fixture itself has no parameter.
class FadeCaseTest : public MixerTest, public testing::WithParamInterface<FadeCase> {};

TEST_P(FadeCaseTest, NoStepLargerThanTheSoundItselfAndCursorsAsWithoutFades) {
    const FadeCase& c = GetParam();
    const bool stereo = c.source == Source::SineStereoHalfRate;
    IDirectSoundBuffer* buffer = Make16(stereo ? 2 : 1, stereo ? 22050 : 44100, Samples(c.source));
    const DWORD frameBytes = stereo ? 4 : 2;
    // One silent stereo frame goes in front so that the first mixed frame is compared with silence
    // too; without it a buffer starting at full level would go unnoticed.
    std::vector<int16_t> out(2, 0);  // silence before
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        switch (step.what) {
        case Do::PlayLoop: buffer->Play(0, 0, DSBPLAY_LOOPING); break;
        case Do::PlayOnce: buffer->Play(0, 0, 0); break;
        case Do::Stop: buffer->Stop(); break;
        // The old sound is still fading out while the same buffer starts again from 0, so the mix
        // has to carry both for a while.
        case Do::Restart:  // what PlayEffect does to a playing buffer
            buffer->Stop();
            buffer->SetCurrentPosition(0);
            buffer->Play(0, 0, 0);
            break;
        case Do::Mix: {
            const std::vector<int16_t> mixed = Mix(step.frames);
            out.insert(out.end(), mixed.begin(), mixed.end());
            break;
        }
        }
        // Checked after every step, not just after mixing: Stop must report status 0 immediately
        // and leave the cursor where it was, even though the fade-out has yet to be heard.
        EXPECT_EQ(Status(buffer), step.status) << "step " << i;
        EXPECT_EQ(PlayCursor(buffer), step.cursor * frameBytes) << "step " << i;
    }
    int largest = 0;
    // Samples are interleaved, so i - 2 is the previous sample of the same channel. The
    // subtraction is done in int and cannot overflow.
    for (size_t i = 2; i < out.size(); ++i) largest = std::max(largest, std::abs(out[i] - out[i - 2]));
    EXPECT_LT(largest, StepBound(c.source));
}

// Stops and restarts fall at frame 1025 because 1025 = 25 + 100 * 10 is a crest, the worst place
// to cut. A later Play goes on from the stopped cursor, so 1024 more frames give 2049. At half
// rate 2050 output frames move the cursor by 1025 and another 512 by 256, to 1281.
INSTANTIATE_TEST_SUITE_P(
    Cases, FadeCaseTest,
    testing::Values(
        FadeCase{"StartAtHalfScale", Source::Dc, {{Do::PlayLoop, 0, Looping, 0}, {Do::Mix, 1024, Looping, 1024}}},
        FadeCase{"StopAtHalfScale",
                 Source::Dc,
                 {{Do::PlayLoop, 0, Looping, 0},
                  {Do::Mix, 1024, Looping, 1024},
                  {Do::Stop, 0, 0, 1024},
                  {Do::Mix, 1024, 0, 1024}}},
        FadeCase{
            "StopDuringTheFadeIn",
            Source::Dc,
            {{Do::PlayLoop, 0, Looping, 0}, {Do::Mix, 64, Looping, 64}, {Do::Stop, 0, 0, 64}, {Do::Mix, 512, 0, 64}}},
        FadeCase{"StopOnACrest",
                 Source::Sine,
                 {{Do::PlayLoop, 0, Looping, 0},
                  {Do::Mix, 1025, Looping, 1025},
                  {Do::Stop, 0, 0, 1025},
                  {Do::Mix, 300, 0, 1025}}},
        FadeCase{"StopInSmallPeriods",
                 Source::Sine,
                 {{Do::PlayLoop, 0, Looping, 0},
                  {Do::Mix, 1025, Looping, 1025},
                  {Do::Stop, 0, 0, 1025},
                  {Do::Mix, 50, 0, 1025},
                  {Do::Mix, 50, 0, 1025},
                  {Do::Mix, 50, 0, 1025}}},
        FadeCase{"RestartOnACrest",
                 Source::Sine,
                 {{Do::PlayOnce, 0, Playing, 0},
                  {Do::Mix, 1025, Playing, 1025},
                  {Do::Restart, 0, Playing, 0},
                  {Do::Mix, 1024, Playing, 1024}}},
        FadeCase{"RestartTwiceWithinTheFade",
                 Source::Sine,
                 {{Do::PlayOnce, 0, Playing, 0},
                  {Do::Mix, 1025, Playing, 1025},
                  {Do::Restart, 0, Playing, 0},
                  {Do::Mix, 40, Playing, 40},
                  {Do::Restart, 0, Playing, 0},
                  {Do::Mix, 1024, Playing, 1024}}},
        FadeCase{"LoopStopLoop",
                 Source::Sine,
                 {{Do::PlayLoop, 0, Looping, 0},
                  {Do::Mix, 1025, Looping, 1025},
                  {Do::Stop, 0, 0, 1025},
                  {Do::Mix, 300, 0, 1025},
                  {Do::PlayLoop, 0, Looping, 1025},
                  {Do::Mix, 1024, Looping, 2049}}},
        FadeCase{"LoopAgainWhileFadingOut",
                 Source::Sine,
                 {{Do::PlayLoop, 0, Looping, 0},
                  {Do::Mix, 1025, Looping, 1025},
                  {Do::Stop, 0, 0, 1025},
                  {Do::Mix, 10, 0, 1025},
                  {Do::PlayLoop, 0, Looping, 1025},
                  {Do::Mix, 1024, Looping, 2049}}},
        FadeCase{"StopOnACrestAtHalfRateStereo",
                 Source::SineStereoHalfRate,
                 {{Do::PlayOnce, 0, Playing, 0},
                  {Do::Mix, 2050, Playing, 1025},
                  {Do::Stop, 0, 0, 1025},
                  {Do::Mix, 512, 0, 1025},
                  {Do::PlayOnce, 0, Playing, 1025},
                  {Do::Mix, 512, Playing, 1281}}}),
    [](const testing::TestParamInfo<FadeCase>& info) { return info.param.name; });

// A half-scale constant: each fade is a straight line over FadeFrames output frames.
class FadeShapeTest : public MixerTest {
protected:
    // Mono at 44100 Hz, so one source frame is used per output frame and the samples show the gain
    // alone. Make16 also enters the buffer in `made`, through which the fixture releases it.
    FadeShapeTest() : buffer(Make16(1, 44100, Samples(Source::Dc))) {}

    static std::vector<int16_t> Left(const std::vector<int16_t>& stereo) {
        std::vector<int16_t> left;
        for (size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
        return left;
    }

    IDirectSoundBuffer* buffer;
};

TEST_F(FadeShapeTest, StartRisesAndStopFallsInAStraightLineOverTheFadeLength) {
    buffer->Play(0, 0, DSBPLAY_LOOPING);
    const std::vector<int16_t> in = Left(Mix(2 * N));
    // Frame i of the fade-in has gain (i + 1) / N: the first frame is already one step up, frame N
    // / 2 - 1 is at half, and frame N - 1 is the first at full level.
    EXPECT_EQ(in[0], Dc / N);
    EXPECT_EQ(in[N / 2 - 1], Dc / 2);
    EXPECT_LT(in[N - 2], Dc);
    for (int i = N - 1; i < 2 * N; ++i) ASSERT_EQ(in[i], Dc) << i;

    buffer->Stop();
    const std::vector<int16_t> out = Left(Mix(2 * N));
    // The fade-out mirrors this with gain 1 - (i + 1) / N, so it drops a step in its first frame
    // and reaches 0 at frame N - 1, not earlier.
    EXPECT_EQ(out[0], Dc - Dc / N);
    EXPECT_EQ(out[N / 2 - 1], Dc / 2);
    EXPECT_GT(out[N - 2], 0);
    for (int i = N - 1; i < 2 * N; ++i) ASSERT_EQ(out[i], 0) << i;
}

TEST_F(FadeShapeTest, TheFadeOutCarriesOnAfterTheBufferIsReleased) {
    buffer->Play(0, 0, DSBPLAY_LOOPING);
    Mix(N);
    buffer->Stop();
    const std::vector<int16_t> before = Left(Mix(N / 2));
    // The test releases the buffer itself, so it must leave `made` first or the fixture's
    // destructor would release it a second time.
    std::erase(made, buffer);
    buffer->Release();
    const std::vector<int16_t> after = Left(Mix(N));
    EXPECT_EQ(before.back(), Dc / 2);
    // The fade goes on exactly where the last period left it: one step below half, then down to 0
    // after the remaining N / 2 frames.
    EXPECT_EQ(after[0], Dc / 2 - Dc / N);
    EXPECT_EQ(after[N / 2 - 1], 0);
}

// With no Mix between Play and Stop no sample has been put out, so there is no level to come down
// from and the output must be all zeros.
TEST_F(FadeShapeTest, AStopBeforeAnythingWasMixedLeavesNothingToFade) {
    buffer->Play(0, 0, DSBPLAY_LOOPING);
    buffer->Stop();
    EXPECT_EQ(Mix(N), std::vector<int16_t>(2 * N, 0));
}

// The game's thread starts, stops and releases buffers while the device's thread mixes.
TEST_F(FadeShapeTest, StartsStopsAndReleasesRaceSafelyWithMixing) {
    std::atomic<bool> done = false;
    // Calls the mixer directly with a buffer of its own, so the two threads share the mixer and
    // its sound buffers but no output vector.
    std::thread device([this, &done] {
        std::vector<int16_t> out(2 * 256);
        while (!done) mixer.Mix(out.data(), 256);
    });
    for (int round = 0; round < 200; ++round) {
        IDirectSoundBuffer* extra = Make16(1, 22050, Samples(Source::Dc));
        // Make16 has just appended `extra` to `made`; it is taken out again because the loop
        // releases it, often while its fade-out is still due.
        made.pop_back();
        extra->Play(0, 0, DSBPLAY_LOOPING);
        // Switches between looping and one-shot so that both kinds of start meet the mixing
        // thread.
        buffer->Play(0, 0, round % 2 ? DSBPLAY_LOOPING : 0);
        std::this_thread::yield();
        buffer->Stop();
        extra->Stop();
        extra->Release();
    }
    // The flag has to be set before the join, or the loop would never end, and the join has to
    // come before the fixture destroys the mixer that the thread uses.
    done = true;
    device.join();
}

}  // namespace
