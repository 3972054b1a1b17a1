// The music player on the real shared device, in real time: what comes out, and when the thread ends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/dsound_mixer.h"
#include "platform/harness.h"
#include "tests/audio/ogg_encoder.h"
#include "tests/audio/ogg_stream_probe.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::vector<uint8_t> bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return bytes;
    int c;
    while ((c = std::fgetc(file)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
    std::fclose(file);
    return bytes;
}

bool EndsWithin(CDirectSoundOgg& player, milliseconds limit) {
    const auto until = Clock::now() + limit;
    while (player.IsRunning() && Clock::now() < until) std::this_thread::sleep_for(milliseconds(10));
    return !player.IsRunning();
}

TEST(MusicCapture, LoopedStreamComesOutSampleEqualWithoutGapAtTheLoopPoint) {
    const std::string ogg = TempPath("capture.ogg");
    WriteBytes(ogg, EncodeOgg(Tone(22050, 2), 2, 44100));  // half a second
    const std::vector<int16_t> once = DecodeOgg(ogg);
    ASSERT_EQ(once.size(), 2u * 22050);
    const std::string raw = TempPath("capture.raw");
    std::remove(raw.c_str());

    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    {
        CDirectSoundOgg player;
        ASSERT_TRUE(player.Initialize(nullptr));
        player.SetVolume(100);
        ASSERT_TRUE(player.Open(ogg));
        ASSERT_TRUE(player.Play(true));
        std::this_thread::sleep_for(milliseconds(1500));
        player.Shutdown();  // the last DirectSound object: the device closes and the file is complete
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    const std::vector<uint8_t> bytes = ReadAll(raw);
    const auto* captured = reinterpret_cast<const int16_t*>(bytes.data());
    const size_t count = bytes.size() / 2;
    size_t start = 0;
    while (start < count && captured[start] == 0) ++start;
    size_t lead = 0;
    while (once[lead] == 0) ++lead;
    ASSERT_GE(start, lead);
    start -= lead;
    // At least two loop points must have been played.
    const size_t compared = 5 * once.size() / 2;
    ASSERT_GE(count, start + compared);
    // The stream buffer fades in over its first frames; from there on it is exact.
    for (size_t i = 2 * SoundMixer::FadeFrames; i < compared; ++i)
        ASSERT_EQ(captured[start + i], once[i % once.size()]) << "sample " << i;
}

TEST(MusicThread, OneShotStreamEndsByItselfAndReleasesEverything) {
    const std::string ogg = TempPath("once.ogg");
    WriteBytes(ogg, EncodeOgg(Tone(8820, 2), 2, 44100));  // 0.2 s
    CDirectSoundOgg player;
    ASSERT_TRUE(player.Initialize(nullptr));
    ASSERT_TRUE(player.Open(ogg));
    ASSERT_TRUE(player.Play(false));
    EXPECT_TRUE(EndsWithin(player, milliseconds(3000)));
    EXPECT_FALSE(player.IsOpen());
    player.Shutdown();
}

TEST(MusicThread, StopAndDestructionEndTheThreadPromptly) {
    const std::string ogg = TempPath("long.ogg");
    WriteBytes(ogg, EncodeOgg(Tone(44100, 2), 2, 44100));
    auto player = std::make_unique<CDirectSoundOgg>();
    ASSERT_TRUE(player->Initialize(nullptr));
    ASSERT_TRUE(player->Open(ogg));
    ASSERT_TRUE(player->Play(true));
    std::this_thread::sleep_for(milliseconds(100));
    auto start = Clock::now();
    player->Stop();
    EXPECT_LT(Clock::now() - start, milliseconds(300));
    EXPECT_FALSE(player->IsRunning());
    EXPECT_FALSE(player->IsOpen());

    ASSERT_TRUE(player->Open(ogg));
    ASSERT_TRUE(player->Play(true));
    ASSERT_TRUE(player->Play(true));  // restarts: stops the thread, reopens, starts again
    std::this_thread::sleep_for(milliseconds(100));
    IDirectSound* device = OggStreamProbe::Device(*player);
    start = Clock::now();
    player.reset();
    EXPECT_LT(Clock::now() - start, milliseconds(300));
    device->Release();
}

// A file that cannot seek and arrives as slowly as the test likes: `link` names a regular copy
// for Open, and after Repoint a named pipe, for the reopening Play does. The pipe stops after
// `stallAfter` bytes for `pause`.
class PipeFeed {
public:
    PipeFeed(const std::vector<uint8_t>& bytes, size_t stallAfter, milliseconds pause)
        : link(TempPath("feed.ogg")), copy(TempPath("feed-copy.ogg")), pipe(TempPath("feed-pipe.ogg")) {
        std::signal(SIGPIPE, SIG_IGN);  // the reader may close before the end
        HarnessAllowPipesAsDataFiles(true);
        WriteBytes(copy, bytes);
        unlink(link.c_str());
        unlink(pipe.c_str());
        symlink(copy.c_str(), link.c_str());
        mkfifo(pipe.c_str(), 0600);
        writer = std::thread([this, bytes, stallAfter, pause] {
            const int fd = open(pipe.c_str(), O_WRONLY);
            Write(fd, bytes.data(), stallAfter);
            std::this_thread::sleep_for(pause);
            released = true;
            Write(fd, bytes.data() + stallAfter, bytes.size() - stallAfter);
            close(fd);
        });
    }
    ~PipeFeed() {
        writer.join();
        HarnessAllowPipesAsDataFiles(false);
        unlink(link.c_str());
        unlink(pipe.c_str());
    }

    void Repoint() {
        unlink(link.c_str());
        symlink(pipe.c_str(), link.c_str());
    }

    const std::string link;
    std::atomic<bool> released = false;

private:
    static void Write(int fd, const uint8_t* data, size_t size) {
        while (size > 0) {
            const ssize_t n = write(fd, data, size);
            if (n <= 0) return;
            data += n;
            size -= static_cast<size_t>(n);
        }
    }

    const std::string copy;
    const std::string pipe;
    std::thread writer;
};

TEST(MusicThread, LoopWhoseRewindFailsEndsInSilence) {
    const std::vector<uint8_t> ogg = EncodeOgg(Tone(8820, 2), 2, 44100);
    PipeFeed feed(ogg, ogg.size(), milliseconds(0));
    CDirectSoundOgg player;
    ASSERT_TRUE(player.Initialize(nullptr));
    ASSERT_TRUE(player.Open(feed.link));
    feed.Repoint();
    ASSERT_TRUE(player.Play(true));
    EXPECT_TRUE(EndsWithin(player, milliseconds(3000)));
    EXPECT_FALSE(player.IsOpen());
    player.Shutdown();
}

TEST(MusicThread, StopWaitsForARefillBlockedLongerThanItsTimeout) {
    const std::vector<uint8_t> ogg = EncodeOgg(Tone(4 * 44100, 2), 2, 44100);
    // About the first second reaches the player before the pipe stalls.
    const size_t firstSecond = EncodeOgg(Tone(44100, 2), 2, 44100).size();
    PipeFeed feed(ogg, firstSecond, milliseconds(2500));
    auto player = std::make_unique<CDirectSoundOgg>();
    ASSERT_TRUE(player->Initialize(nullptr));
    ASSERT_TRUE(player->Open(feed.link));
    feed.Repoint();
    ASSERT_TRUE(player->Play(false));
    std::this_thread::sleep_for(milliseconds(1200));  // the thread now waits for the pipe
    ASSERT_FALSE(feed.released);
    const auto start = Clock::now();
    player->Stop();
    EXPECT_GT(Clock::now() - start, milliseconds(500));
    EXPECT_TRUE(feed.released);  // the blocked read had to finish before Stop returned
    EXPECT_FALSE(player->IsRunning());
    player->Shutdown();
}

}  // namespace
