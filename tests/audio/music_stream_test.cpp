// The music player on the real shared device, in real time: what comes out, and when the thread ends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <thread>

#include "platform/dsound/mixer.h"
#include "platform/host/harness.h"
#include "tests/audio/ogg_encoder.h"
#include "tests/audio/ogg_stream_probe.h"
#include "tests/support/eventually.h"

namespace {

using std::chrono::milliseconds;
using testing_support::Eventually;

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::vector<uint8_t> bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return bytes;
    int c;
    while ((c = std::fgetc(file)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
    std::fclose(file);
    return bytes;
}

bool ThreadEnds(CDirectSoundOgg& player) {
    return Eventually([&] { return !player.IsRunning(); });
}

// Samples captured from the first sound on, counting the `lead` of silence the file itself starts with.
size_t CapturedAfterLead(const std::string& raw, size_t lead) {
    const std::vector<uint8_t> bytes = ReadAll(raw);
    const auto* captured = reinterpret_cast<const int16_t*>(bytes.data());
    const size_t count = bytes.size() / 2;
    size_t start = 0;
    while (start < count && captured[start] == 0) ++start;
    return start < count && start >= lead ? count - (start - lead) : 0;
}

TEST(MusicCapture, LoopedStreamComesOutSampleEqualWithoutGapAtTheLoopPoint) {
    const std::string ogg = TempPath("capture.ogg");
    WriteBytes(ogg, EncodeOgg(Tone(22050, 2), 2, 44100));  // half a second
    const std::vector<int16_t> once = DecodeOgg(ogg);
    ASSERT_EQ(once.size(), 2u * 22050);
    size_t lead = 0;
    while (once[lead] == 0) ++lead;
    // At least two loop points must have been played.
    const size_t compared = 5 * once.size() / 2;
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
        // Until the capture holds the compared stretch after the first sound, however slowly it comes.
        ASSERT_TRUE(Eventually([&] { return CapturedAfterLead(raw, lead) >= compared; }))
            << "the capture did not reach " << compared << " samples";
        player.Shutdown();  // the last DirectSound object: the device closes and the file is complete
    }

    const std::vector<uint8_t> bytes = ReadAll(raw);
    const auto* captured = reinterpret_cast<const int16_t*>(bytes.data());
    const size_t count = bytes.size() / 2;
    size_t start = 0;
    while (start < count && captured[start] == 0) ++start;
    ASSERT_GE(start, lead);
    start -= lead;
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
    EXPECT_TRUE(ThreadEnds(player)) << "the streaming thread did not end within 30 s";
    EXPECT_FALSE(player.IsOpen());
    player.Shutdown();
}

ULONG References(IUnknown* object) {
    object->AddRef();
    return object->Release();
}

TEST(MusicThread, StopAndDestructionEndTheThreadAndReleaseTheStream) {
    const std::string ogg = TempPath("long.ogg");
    WriteBytes(ogg, EncodeOgg(Tone(44100, 2), 2, 44100));
    auto player = std::make_unique<CDirectSoundOgg>();
    ASSERT_TRUE(player->Initialize(nullptr));
    ASSERT_TRUE(player->Open(ogg));
    ASSERT_TRUE(player->Play(true));
    std::this_thread::sleep_for(milliseconds(100));
    player->Stop();
    EXPECT_FALSE(player->IsRunning());
    EXPECT_FALSE(player->IsOpen());

    ASSERT_TRUE(player->Open(ogg));
    ASSERT_TRUE(player->Play(true));
    ASSERT_TRUE(player->Play(true));  // restarts: stops the thread, reopens, starts again
    std::this_thread::sleep_for(milliseconds(100));
    IDirectSound* device = OggStreamProbe::Device(*player);
    player.reset();
    // The stream buffer held the device; the reference left is the one the player leaves to its owner.
    EXPECT_EQ(References(device), 1u);
    device->Release();
}

// A file that cannot seek and arrives as slowly as the test likes: `link` names a regular copy
// for Open, and after Repoint a named pipe, for the reopening Play does. The pipe holds back what
// follows the first `stallAfter` bytes until Release.
class PipeFeed {
public:
    PipeFeed(const std::vector<uint8_t>& bytes, size_t stallAfter)
        : link(TempPath("feed.ogg")), copy(TempPath("feed-copy.ogg")), pipe(TempPath("feed-pipe.ogg")) {
        std::signal(SIGPIPE, SIG_IGN);  // the reader may close before the end
        HarnessAllowPipesAsDataFiles(true);
        WriteBytes(copy, bytes);
        unlink(link.c_str());
        unlink(pipe.c_str());
        std::filesystem::create_symlink(copy, link);
        mkfifo(pipe.c_str(), 0600);
        writer = std::thread([this, bytes, stallAfter] {
            const int fd = open(pipe.c_str(), O_WRONLY);
            Write(fd, bytes.data(), std::min(stallAfter, bytes.size()));
            if (stallAfter < bytes.size()) {
                go.get_future().wait();
                released = true;
                Write(fd, bytes.data() + stallAfter, bytes.size() - stallAfter);
            }
            close(fd);
        });
    }
    ~PipeFeed() {
        Release();
        writer.join();
        HarnessAllowPipesAsDataFiles(false);
        unlink(link.c_str());
        unlink(pipe.c_str());
    }

    void Repoint() {
        unlink(link.c_str());
        std::filesystem::create_symlink(pipe, link);
    }
    void Release() {
        if (!releasing.exchange(true)) go.set_value();
    }
    // Whether a thread of this process waits in read(2) on the pipe.
    bool ReaderBlocked() const {
        std::vector<std::string> fds;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            if (std::filesystem::read_symlink(entry.path(), error) == pipe) fds.push_back(entry.path().filename());
        }
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            std::ifstream in(task.path() / "syscall");
            long number = -1;
            std::string fd;
            if (!(in >> number >> fd) || number != SYS_read) continue;
            for (const std::string& open : fds)
                if (std::stol(fd, nullptr, 16) == std::stol(open)) return true;
        }
        return false;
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
    std::promise<void> go;
    std::atomic<bool> releasing = false;
    std::thread writer;
};

TEST(MusicThread, LoopWhoseRewindFailsEndsInSilence) {
    const std::vector<uint8_t> ogg = EncodeOgg(Tone(8820, 2), 2, 44100);
    PipeFeed feed(ogg, ogg.size());
    CDirectSoundOgg player;
    ASSERT_TRUE(player.Initialize(nullptr));
    ASSERT_TRUE(player.Open(feed.link));
    feed.Repoint();
    ASSERT_TRUE(player.Play(true));
    EXPECT_TRUE(ThreadEnds(player)) << "the streaming thread did not end within 30 s";
    EXPECT_FALSE(player.IsOpen());
    player.Shutdown();
}

TEST(MusicThread, StopWaitsForARefillBlockedLongerThanItsTimeout) {
    const std::vector<uint8_t> ogg = EncodeOgg(Tone(4 * 44100, 2), 2, 44100);
    // About the first second reaches the player before the pipe stalls.
    const size_t firstSecond = EncodeOgg(Tone(44100, 2), 2, 44100).size();
    PipeFeed feed(ogg, firstSecond);
    auto player = std::make_unique<CDirectSoundOgg>();
    ASSERT_TRUE(player->Initialize(nullptr));
    ASSERT_TRUE(player->Open(feed.link));
    feed.Repoint();
    ASSERT_TRUE(player->Play(false));
    ASSERT_TRUE(Eventually([&] { return feed.ReaderBlocked(); })) << "the streaming thread never waited for the pipe";
    // The pipe goes on after Stop's own wait of half a second has run out.
    std::thread releaser([&] {
        std::this_thread::sleep_for(milliseconds(1000));
        feed.Release();
    });
    player->Stop();
    EXPECT_TRUE(feed.released) << "Stop returned while a refill was still blocked";
    EXPECT_FALSE(player->IsRunning());
    releaser.join();
    player->Shutdown();
}

}  // namespace
