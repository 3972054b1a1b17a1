// The Ogg music player: volume, opening, formats, the refill loop and its faults, and the thread's life.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/audio/ogg_encoder.h"
#include "tests/audio/ogg_stream_probe.h"
#include "tests/audio/recording_sound.h"
#include "tests/support/case_names.h"
#include "tests/support/eventually.h"

namespace {

// The frames are counted per channel, so 4410 stereo frames at 44100 Hz last 0.1 s. A file of the
// same name is overwritten, and 0 frames give a stream without samples.
std::string MakeOgg(const std::string& name, int frames, int channels, int rate) {
    const std::string path = TempPath(name);
    WriteBytes(path, EncodeOgg(Tone(frames, channels), channels, rate));
    return path;
}

// It starts at 1 because DirectSound volumes run from -10000 to 0, so a GetVolume that sets
// nothing cannot pass for a real reading.
LONG BufferVolume(const CDirectSoundOgg& player) {
    LONG volume = 1;
    OggStreamProbe::Buffer(player)->GetVolume(&volume);
    return volume;
}

// The entries are hundredths of a decibel and follow 1000 * log2(percent / 100): 25 % gives -2000
// and 10 % gives -3322. Zero has no logarithm, so it takes the DirectSound minimum.
TEST(VolumeTable, TenDecibelsPerHalving) {
    const auto& table = CDirectSoundOgg::VolumeTable;
    EXPECT_EQ(table[0], -10000);
    EXPECT_EQ(table[1], -6644);
    EXPECT_EQ(table[10], -3322);
    EXPECT_EQ(table[25], -2000);
    EXPECT_EQ(table[50], -1000);
    EXPECT_EQ(table[100], 0);
}

// The player on a recording device over a private mixer: nothing plays by itself.
class PlayerTest : public testing::Test {
protected:
    // The device is put in directly, without Initialize, so no test of this fixture needs real
    // sound hardware.
    PlayerTest() { OggStreamProbe::UseDevice(player, &sound); }
    ~PlayerTest() override {
        // The stream is closed while its device and mixer still exist. The pointer is cleared
        // afterwards, because the player does not own the device.
        player.Close();
        OggStreamProbe::UseDevice(player, nullptr);
    }

    // This stays declared before the player: members are destroyed in reverse order, so the device
    // outlives it.
    RecordingSound sound;
    CDirectSoundOgg player;
};

TEST_F(PlayerTest, VolumeIsClampedAndReachesTheBuffer) {
    EXPECT_TRUE(player.SetVolume(50));
    EXPECT_EQ(player.GetVolume(), 50);
    ASSERT_TRUE(player.Open(MakeOgg("volume.ogg", 4410, 2, 44100)));
    EXPECT_EQ(BufferVolume(player), 0);  // stored only, until the stream starts
    // With a stream open, SetVolume also writes to the buffer: -5 is clamped to 0, which the table
    // turns into -10000.
    EXPECT_TRUE(player.SetVolume(-5));
    EXPECT_EQ(player.GetVolume(), 0);
    EXPECT_EQ(BufferVolume(player), -10000);
    EXPECT_TRUE(player.SetVolume(150));
    EXPECT_EQ(player.GetVolume(), 100);
    EXPECT_EQ(BufferVolume(player), 0);
}

// The player's music volume is a share of the game's own: 50 % of it is 6 dB under.
TEST_F(PlayerTest, ThePlayersVolumeComesOnTopOfTheGames) {
    player.SetVolume(50);
    player.SetPlayerVolume(50);
    ASSERT_TRUE(player.Open(MakeOgg("player-volume.ogg", 4410, 2, 44100)));
    // The volume is set again because Open leaves the new buffer at 0; this call brings both
    // shares to it.
    player.SetVolume(50);
    // The game's 50 % is -1000 from the table, and the player's 50 % is 2000 * log10(0.5), about
    // -602. Decibels add up, which gives -1602.
    EXPECT_EQ(BufferVolume(player), -1000 - 602);
    player.SetPlayerVolume(0);
    EXPECT_EQ(BufferVolume(player), -10000);
    player.SetPlayerVolume(100);
    EXPECT_EQ(BufferVolume(player), -1000);
    player.SetPlayerVolume(1);  // -40 dB, on top of -66 dB
    // The sum would be -4000 - 6644 = -10644, so it has to be cut off at -10000.
    player.SetVolume(1);
    EXPECT_EQ(BufferVolume(player), -10000) << "never below the quietest a buffer takes";
}

TEST_F(PlayerTest, OpenFailsOnEmptyMissingOrForeignFiles) {
    const std::string text = TempPath("not-ogg.ogg");
    WriteBytes(text, {'n', 'o', 't', ' ', 'o', 'g', 'g'});
    // One player takes all three names in turn, so a failed Open must also leave it fit for the
    // next.
    for (const std::string& name : {std::string(), TempPath("absent.ogg"), text}) {
        EXPECT_FALSE(player.Open(name)) << name;
        EXPECT_FALSE(player.IsOpen());
    }
}

struct FormatCase {
    int channels;
    int rate;
};
// Gives texts such as 2ch44100Hz, with letters and digits only, which gtest also accepts in the
// name of a parameterised test.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.channels << "ch" << c.rate << "Hz"; }

class StreamFormatTest : public PlayerTest, public testing::WithParamInterface<FormatCase> {};

TEST_P(StreamFormatTest, BufferTakesTheFileFormat) {
    const FormatCase& c = GetParam();
    ASSERT_TRUE(player.Open(MakeOgg("format.ogg", c.rate / 10, c.channels, c.rate)));
    EXPECT_TRUE(player.IsOpen());
    EXPECT_EQ(sound.lastDesc.dwSize, 36u);
    EXPECT_EQ(sound.lastDesc.dwFlags, 0x14080u);
    // The size does not depend on the format, so the time it covers does: about 0.29 s for 44100
    // Hz stereo, but 1.16 s for 22050 Hz mono.
    EXPECT_EQ(sound.lastDesc.dwBufferBytes, 51200u);
    EXPECT_EQ(sound.lastFormat.nChannels, c.channels);
    EXPECT_EQ(sound.lastFormat.nSamplesPerSec, static_cast<DWORD>(c.rate));
    EXPECT_EQ(sound.lastFormat.wBitsPerSample, 16);
    // Two bytes per sample times the channels make one frame; times the rate, 44100 Hz stereo
    // needs 176400 bytes per second.
    EXPECT_EQ(sound.lastFormat.nBlockAlign, 2 * c.channels);
    EXPECT_EQ(sound.lastFormat.nAvgBytesPerSec, static_cast<DWORD>(2 * c.channels * c.rate));
}

INSTANTIATE_TEST_SUITE_P(Formats, StreamFormatTest,
                         testing::Values(FormatCase{1, 22050}, FormatCase{2, 44100}, FormatCase{1, 48000}),
                         PrintedName());

// Reads the whole streaming buffer back.
std::vector<int16_t> BufferSamples(const CDirectSoundOgg& player) {
    void *p1, *p2;
    DWORD n1, n2;
    IDirectSoundBuffer* buffer = OggStreamProbe::Buffer(player);
    // A lock from offset 0 over the full size does not wrap, so the first region holds everything
    // and the second is not read.
    buffer->Lock(0, 2 * CDirectSoundOgg::HalfSize, &p1, &n1, &p2, &n2, 0);
    const auto* samples = static_cast<const int16_t*>(p1);
    // The samples are copied out before Unlock, after which the pointers may no longer be used.
    std::vector<int16_t> out(samples, samples + n1 / 2);
    buffer->Unlock(p1, n1, p2, n2);
    return out;
}

TEST_F(PlayerTest, ShortLoopRepeatsWithoutAGap) {
    // These 2000 stereo frames are 4000 samples, while a half holds 12800. One refill must
    // therefore rewind several times: three whole passes and 800 samples more.
    const std::string path = MakeOgg("short.ogg", 2000, 2, 44100);  // shorter than one half
    const std::vector<int16_t> once = DecodeOgg(path);
    ASSERT_TRUE(player.Open(path));
    OggStreamProbe::SetLoop(player, true);
    // Open has already filled the first half, so the refill goes to the second.
    ASSERT_TRUE(OggStreamProbe::FillHalf(player, false));
    const std::vector<int16_t> all = BufferSamples(player);
    const size_t half = CDirectSoundOgg::HalfSize / 2;
    // The first half, filled before looping was asked for, holds the stream once, then zeros.
    for (size_t i = 0; i < half; ++i) ASSERT_EQ(all[i], i < once.size() ? once[i] : 0) << i;
    // The second half goes on from the stream's start, over and over.
    for (size_t i = 0; i < half; ++i) ASSERT_EQ(all[half + i], once[i % once.size()]) << i;
}

TEST_F(PlayerTest, DecodingErrorsAreSkippedAndReadingGoesOn) {
    const std::string clean = MakeOgg("clean.ogg", 3 * 44100, 2, 44100);
    std::vector<uint8_t> bytes;
    {
        FILE* file = std::fopen(clean.c_str(), "rb");
        int c;
        while ((c = std::fgetc(file)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
        std::fclose(file);
    }
    // The damage lies two thirds into the file, far behind the Vorbis headers, so the file still
    // opens and only the audio after them suffers.
    for (size_t i = bytes.size() * 2 / 3; i < bytes.size() * 2 / 3 + 64; ++i) bytes[i] ^= 0x5A;
    const std::string damaged = TempPath("damaged.ogg");
    WriteBytes(damaged, bytes);
    int errors = 0;
    // The reference comes from the damaged file, not the clean one: the player has to lose exactly
    // what ov_read loses and nothing more.
    const std::vector<int16_t> reference = DecodeOgg(damaged, &errors);
    ASSERT_GT(errors, 0) << "the damage must show as a decoding error";

    ASSERT_TRUE(player.Open(damaged));
    std::vector<int16_t> streamed;
    bool first = true;
    // Pass 0 only collects what Open decoded; later passes refill the halves in turn. Three
    // seconds of stereo are 264600 samples, about 21 halves, so the limit of 64 just stops a
    // stream that never reports its end.
    for (int refill = 0; refill < 64 && !OggStreamProbe::EndOfStream(player); ++refill) {
        if (refill > 0) {
            ASSERT_TRUE(OggStreamProbe::FillHalf(player, first));
        }
        const std::vector<int16_t> all = BufferSamples(player);
        const size_t half = CDirectSoundOgg::HalfSize / 2;
        // Only the half just filled is taken, since the other one still holds older samples.
        streamed.insert(streamed.end(), all.begin() + (first ? 0 : half), all.begin() + (first ? half : 2 * half));
        first = !first;
    }
    ASSERT_TRUE(OggStreamProbe::EndOfStream(player));
    ASSERT_GE(streamed.size(), reference.size());
    // Whole halves are collected, so the result may run past the reference; that tail must be
    // silence.
    for (size_t i = 0; i < streamed.size(); ++i) ASSERT_EQ(streamed[i], i < reference.size() ? reference[i] : 0) << i;
}

TEST_F(PlayerTest, EmptyLoopingStreamEndsInsteadOfSpinning) {
    ASSERT_TRUE(player.Open(MakeOgg("empty.ogg", 0, 1, 22050)));
    OggStreamProbe::SetLoop(player, true);
    // Rewinding a stream without samples never yields any, so a refill that kept trying would not
    // return. It succeeds, and only the end flag tells that nothing is left.
    EXPECT_TRUE(OggStreamProbe::FillHalf(player, false));
    EXPECT_TRUE(OggStreamProbe::EndOfStream(player));
}

DWORD BufferStatus(const CDirectSoundOgg& player) {
    DWORD status = 0;
    OggStreamProbe::Buffer(player)->GetStatus(&status);
    return status;
}

TEST_F(PlayerTest, PauseHaltsAndResumeGoesOn) {
    EXPECT_FALSE(player.Pause());   // not running
    EXPECT_FALSE(player.Resume());  // not paused
    ASSERT_TRUE(player.Open(MakeOgg("pause.ogg", 44100, 2, 44100)));
    ASSERT_TRUE(player.Play(true));
    ASSERT_TRUE(player.IsOpen());
    // The streaming thread starts the buffer, which may happen after Play has returned, so the
    // pause has to wait for it.
    ASSERT_TRUE(testing_support::Eventually([&] { return BufferStatus(player) != 0; }))
        << "the streaming thread did not start the buffer within 30 s";
    EXPECT_TRUE(player.Pause());
    EXPECT_EQ(BufferStatus(player), 0u);
    EXPECT_TRUE(player.Pause());  // already paused
    EXPECT_TRUE(player.Resume());
    // The looping flag belongs to the buffer, whose two halves are played round and round while
    // the thread refills them.
    EXPECT_EQ(BufferStatus(player), DSBSTATUS_PLAYING | DSBSTATUS_LOOPING);
    // Pause may be repeated, but Resume succeeds only while paused.
    EXPECT_FALSE(player.Resume());
    // Stop returns after the thread has ended, so the checks below need no waiting.
    player.Stop();
    EXPECT_FALSE(player.IsRunning());
    EXPECT_FALSE(player.IsOpen());  // the thread released the stream as it ended
}

// A player without any sound device: everything says no and touches nothing.
TEST(PlayerWithoutDevice, EveryOperationFailsQuietly) {
    CDirectSoundOgg player;
    const std::string path = MakeOgg("nodevice.ogg", 4410, 2, 44100);
    EXPECT_FALSE(player.Open(path));
    EXPECT_FALSE(player.Play(true));
    EXPECT_FALSE(player.IsRunning());
    EXPECT_FALSE(player.IsOpen());
    // The volume is merely stored, so this works without a device.
    EXPECT_TRUE(player.SetVolume(30));
    EXPECT_FALSE(player.Pause());
    EXPECT_FALSE(player.Resume());
    EXPECT_TRUE(player.Shutdown());
}

}  // namespace
