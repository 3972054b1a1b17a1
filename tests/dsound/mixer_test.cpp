// The mixer driven directly: cursors, looping, volume, summing, clipping, Lock and rate conversion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dsound/mixer_fixture.h"
#include "tests/support/case_names.h"

namespace {

// Drives the mixer without a device and checks its results to the exact sample, byte or error code
// wherever rounding allows. Buffer creation and cursor speed are table-driven; the remaining tests
// each set up their own buffers on the fixture's mixer. Nothing moves until Mix is called, so the
// number of frames asked for determines each cursor. Tests of sample values mostly start through
// PlayFadedIn, because the fade-in would otherwise scale the first frames.
struct CreateCase {
    const char* name;
    DWORD descSize;
    WAVEFORMATEX format;
    DWORD bytes;
    HRESULT expected;
};
void PrintTo(const CreateCase& c, std::ostream* os) { *os << c.name; }

class CreateBufferTest : public testing::TestWithParam<CreateCase> {};

TEST_P(CreateBufferTest, AcceptsPcmAndRefusesTheRest) {
    const CreateCase& c = GetParam();
    SoundMixer mixer;
    // The description takes a pointer to a non-const format, while the case is const, hence the
    // copy.
    WAVEFORMATEX format = c.format;
    DSBUFFERDESC desc{};
    desc.dwSize = c.descSize;
    desc.dwBufferBytes = c.bytes;
    desc.lpwfxFormat = &format;
    // Starts as a non-null pointer so that a refused call has to set it to null itself; with a
    // null start the check below would pass even if the call left it alone.
    IDirectSoundBuffer* buffer = reinterpret_cast<IDirectSoundBuffer*>(&desc);
    EXPECT_EQ(CreateMixerBuffer(mixer, nullptr, &desc, &buffer), c.expected);
    EXPECT_EQ(buffer != nullptr, SUCCEEDED(c.expected));
    if (buffer) buffer->Release();
}

// Stereo 16-bit frames take 4 bytes, so a block align of 3 contradicts the other fields.
WAVEFORMATEX Misaligned() {
    WAVEFORMATEX format = Format(2, 44100, 16);
    format.nBlockAlign = 3;
    return format;
}

// Descriptions of 20 and 36 bytes are accepted, 24 is not. Format derives the block align from
// channels and bits, so Misaligned is the one format here that contradicts itself. TooSmall asks
// for 2 bytes, less than one 4-byte frame.
INSTANTIATE_TEST_SUITE_P(
    Formats, CreateBufferTest,
    testing::Values(CreateCase{"Mono8At8000", 20, Format(1, 8000, 8), 100, DS_OK},
                    CreateCase{"Stereo16At96000Full", 36, Format(2, 96000, 16), 4000, DS_OK},
                    CreateCase{"DescSize24", 24, Format(2, 44100, 16), 4000, DSERR_INVALIDPARAM},
                    CreateCase{"NoChannels", 20, Format(0, 44100, 16), 4000, DSERR_BADFORMAT},
                    CreateCase{"ThreeChannels", 20, Format(3, 44100, 16), 4000, DSERR_BADFORMAT},
                    CreateCase{"RateZero", 20, Format(2, 0, 16), 4000, DSERR_BADFORMAT},
                    CreateCase{"Rate200000", 20, Format(2, 200000, 16), 4000, DSERR_BADFORMAT},
                    CreateCase{"Bits24", 20, Format(2, 44100, 24), 4000, DSERR_BADFORMAT},
                    CreateCase{"BlockAlignWrong", 20, Misaligned(), 4000, DSERR_BADFORMAT},
                    CreateCase{"TooSmall", 20, Format(2, 44100, 16), 2, DSERR_INVALIDPARAM},
                    CreateCase{"AboveMaximum", 20, Format(2, 44100, 16), DSBSIZE_MAX + 1u, DSERR_INVALIDPARAM},
                    CreateCase{"HugeClaim", 20, Format(2, 44100, 16), 0xFFFFFFF0u, DSERR_INVALIDPARAM}),
    CaseName());

struct RateCase {
    WORD channels;
    DWORD rate;
    WORD bits;
};
void PrintTo(const RateCase& c, std::ostream* os) { *os << c.channels << "ch" << c.rate << "Hz" << c.bits << "bit"; }

class CursorRateTest : public MixerTest, public testing::WithParamInterface<RateCase> {};

TEST_P(CursorRateTest, PlayCursorAdvancesByTheBufferRate) {
    const RateCase& c = GetParam();
    const WAVEFORMATEX format = Format(c.channels, c.rate, c.bits);
    IDirectSoundBuffer* buffer = Make(format, format.nAvgBytesPerSec);  // one second
    buffer->Play(0, 0, 0);
    Mix(SoundMixer::DeviceFrames);
    // Rounded down to whole source frames: 1024 output frames at 44100 Hz move an 8000 Hz buffer
    // by 185.76 frames, so the cursor reports 185.
    const DWORD frames = static_cast<DWORD>(uint64_t{SoundMixer::DeviceFrames} * c.rate / SoundMixer::OutputRate);
    EXPECT_EQ(PlayCursor(buffer), frames * format.nBlockAlign);
    Mix(SoundMixer::DeviceFrames);
    // The fraction must be carried over between calls: in the same example two periods give
    // 371.52, so 371 and not 2 * 185 = 370. One frame of tolerance covers that.
    EXPECT_NEAR(PlayCursor(buffer), 2 * frames * format.nBlockAlign, format.nBlockAlign);
}

INSTANTIATE_TEST_SUITE_P(Rates, CursorRateTest,
                         testing::Values(RateCase{2, 44100, 16}, RateCase{1, 22050, 16}, RateCase{1, 8000, 8},
                                         RateCase{2, 11025, 8}, RateCase{2, 96000, 16}, RateCase{1, 48000, 16}),
                         PrintedName());

TEST_F(MixerTest, LoopingBufferWrapsAndOneShotStopsAtItsEnd) {
    const std::vector<int16_t> ones(1000, 1000);
    IDirectSoundBuffer* looping = Make16(1, 44100, ones);
    looping->Play(0, 0, DSBPLAY_LOOPING);
    Mix(1024);
    // 1024 frames through a 1000-frame buffer end 24 frames into the second pass, at 2 bytes each.
    EXPECT_EQ(PlayCursor(looping), 24u * 2);
    EXPECT_EQ(Status(looping), DSBSTATUS_PLAYING | DSBSTATUS_LOOPING);
    // Stopped so that it is silent by the frames checked below; its fade-out still runs in the
    // next Mix.
    looping->Stop();

    IDirectSoundBuffer* once = Make16(1, 44100, ones);
    once->Play(0, 0, 0);
    const std::vector<int16_t> out = Mix(1024);
    // Index 2 * f is the left sample of frame f. Frame 999 is the last one and still has its full
    // value: a sound that runs out by itself gets no fade-out, and silence follows directly.
    EXPECT_EQ(out[2 * 999], 1000);
    EXPECT_EQ(out[2 * 1000], 0);
    EXPECT_EQ(out[2 * 1023 + 1], 0);
    EXPECT_EQ(Status(once), 0u);
}

TEST_F(MixerTest, VolumeMinimumIsSilentAndZeroIsUnity) {
    std::vector<int16_t> samples;
    for (int i = 0; i < 2048; ++i) samples.push_back(static_cast<int16_t>(i * 31 - 30000));
    IDirectSoundBuffer* buffer = Make16(2, 44100, samples);
    PlayFadedIn({buffer}, DSBPLAY_LOOPING);
    // The 2048 values are 1024 stereo frames, so each Mix(1024) plays the loop exactly once and
    // ends at its start. That is why half[2] can be compared with samples[2] further down.
    EXPECT_EQ(Mix(1024), samples);
    EXPECT_EQ(buffer->SetVolume(DSBVOLUME_MIN), DS_OK);
    EXPECT_EQ(Mix(1024), std::vector<int16_t>(2048, 0));
    buffer->SetVolume(-600);  // -6 dB: about half
    const std::vector<int16_t> half = Mix(1024);
    // Volume is in hundredths of a decibel: 10^(-600 / 2000) = 0.50119, which turns -29938 into
    // about -15005. The tolerance of 1 allows for rounding.
    EXPECT_NEAR(half[2], samples[2] * 0.50119, 1);
    // One step outside either end of the range, which runs from -10000 to 0.
    EXPECT_EQ(buffer->SetVolume(1), DSERR_INVALIDPARAM);
    EXPECT_EQ(buffer->SetVolume(-10001), DSERR_INVALIDPARAM);
}

TEST_F(MixerTest, TwoBuffersSumAndClip) {
    IDirectSoundBuffer* a = Make16(1, 44100, {20000, -20000, 1000, 30000});
    IDirectSoundBuffer* b = Make16(1, 44100, {20000, -20000, 2000, -30000});
    PlayFadedIn({a, b}, 0);
    const std::vector<int16_t> out = Mix(4);
    // Mono samples go to both channels, so each sum appears twice: 40000 and -40000 are held at
    // the 16-bit limits, 1000 + 2000 fits, and 30000 - 30000 cancels out.
    EXPECT_EQ(out, (std::vector<int16_t>{32767, 32767, -32768, -32768, 3000, 3000, 0, 0}));
}

TEST_F(MixerTest, LockAcrossTheEndReturnsTwoParts) {
    IDirectSoundBuffer* buffer = Make(Format(2, 44100, 16), 4000);
    void *p1, *p2, *base, *unused;
    DWORD n1, n2, all, none;
    // Locking the whole buffer gives its base address, against which the two parts of the wrapping
    // lock are checked.
    ASSERT_EQ(buffer->Lock(0, 4000, &base, &all, &unused, &none, 0), DS_OK);
    EXPECT_EQ(all, 4000u);
    EXPECT_EQ(none, 0u);
    // Bytes 3000 to 4999 of a 4000-byte buffer: 1000 up to the end, then 1000 from the base.
    ASSERT_EQ(buffer->Lock(3000, 2000, &p1, &n1, &p2, &n2, 0), DS_OK);
    EXPECT_EQ(p1, static_cast<char*>(base) + 3000);
    EXPECT_EQ(n1, 1000u);
    EXPECT_EQ(p2, base);
    EXPECT_EQ(n2, 1000u);
    EXPECT_EQ(buffer->Unlock(p1, n1, p2, n2), DS_OK);
    // The same wrapping range is refused when there is nowhere to return the second part. The next
    // two calls are just outside: an offset equal to the size, and a length one byte above it.
    EXPECT_EQ(buffer->Lock(3000, 2000, &p1, &n1, nullptr, nullptr, 0), DSERR_INVALIDPARAM);
    EXPECT_EQ(buffer->Lock(4000, 4, &p1, &n1, &p2, &n2, 0), DSERR_INVALIDPARAM);
    EXPECT_EQ(buffer->Lock(0, 4001, &p1, &n1, &p2, &n2, 0), DSERR_INVALIDPARAM);
}

TEST_F(MixerTest, RatesAreConvertedByLinearInterpolation) {
    std::vector<int16_t> ramp;
    for (int i = 0; i < 64; ++i) ramp.push_back(static_cast<int16_t>(i * 100));
    IDirectSoundBuffer* slow = Make16(1, 22050, ramp);
    PlayFadedIn({slow}, 0);
    std::vector<int16_t> out = Mix(8);
    // At half the output rate every second output frame lies midway between two source frames, so
    // 0 and 100 give 50 between them.
    EXPECT_EQ(out, (std::vector<int16_t>{0, 0, 50, 50, 100, 100, 150, 150, 200, 200, 250, 250, 300, 300, 350, 350}));
    // Its fade-out is used up in the silent mix inside the next PlayFadedIn and does not add to
    // the values checked for `fast`.
    slow->Stop();

    IDirectSoundBuffer* fast = Make16(1, 88200, ramp);
    PlayFadedIn({fast}, 0);
    out = Mix(4);
    // At twice the output rate the cursor moves two source frames per output frame, so every other
    // ramp value is heard.
    EXPECT_EQ(out, (std::vector<int16_t>{0, 0, 200, 200, 400, 400, 600, 600}));
}

TEST_F(MixerTest, EightBitSamplesAreCentredOn128) {
    IDirectSoundBuffer* buffer = Make(Format(2, 44100, 8), 4);
    const uint8_t bytes[4] = {192, 64, 128, 255};
    Write(buffer, bytes, 4);
    PlayFadedIn({buffer}, 0);
    // Each byte becomes (value - 128) * 256: 192 gives 64 * 256 = 16384, and 255 gives 127 * 256 =
    // 32512, the highest an 8-bit sample can reach.
    EXPECT_EQ(Mix(2), (std::vector<int16_t>{16384, -16384, 0, 32512}));
}

TEST_F(MixerTest, SetCurrentPositionMovesTheCursorAndStaysInside) {
    IDirectSoundBuffer* buffer = Make(Format(2, 44100, 16), 4000);
    EXPECT_EQ(buffer->SetCurrentPosition(2002), DS_OK);
    EXPECT_EQ(PlayCursor(buffer), 2000u);  // whole frames only
    EXPECT_EQ(buffer->SetCurrentPosition(4000), DSERR_INVALIDPARAM);
    buffer->Play(0, 0, DSBPLAY_LOOPING);
    Mix(1024);
    // The refused call left the cursor at frame 500, so 1524 frames wrap to 524, byte 2096.
    EXPECT_EQ(PlayCursor(buffer), (500u + 1024u) % 1000u * 4u);
}

// The master volume scales the sum after each buffer's own volume, so clipping happens after it,
// and it glides to a new value over one period instead of stepping.
TEST_F(MixerTest, MasterGainScalesTheSumAndGlidesToANewValue) {
    IDirectSoundBuffer* a = Make16(1, 44100, std::vector<int16_t>(4096, 30000));
    IDirectSoundBuffer* b = Make16(1, 44100, std::vector<int16_t>(4096, 30000));
    PlayFadedIn({a, b}, DSBPLAY_LOOPING);
    mixer.SetMasterGain(0.25f);
    const std::vector<int16_t> gliding = Mix(1024);
    // The two buffers sum to 60000, so at nearly full gain the first frame is far above the final
    // 15000; a gain that stepped at once would give 15000 here.
    EXPECT_GT(gliding[0], 15000) << "starts near full volume";
    EXPECT_EQ(gliding[2 * 1023], 15000) << "60000 * 0.25, not the clipped 32767 * 0.25";
    EXPECT_EQ(Mix(1024), std::vector<int16_t>(2048, 15000));
    mixer.SetMasterGain(0.0f);
    // This period holds the glide down to 0 and is thrown away; silence is exact from the next one
    // on.
    Mix(1024);
    EXPECT_EQ(Mix(1024), std::vector<int16_t>(2048, 0));
}

}  // namespace
