// DirectSound on the real shared SDL device: headless drivers, cursors in real time, captured output.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/dsound/dsound.h"
#include "platform/dsound/mixer.h"
#include "tests/support/case_names.h"
#include "tests/support/eventually.h"

namespace {

// Sets the SDL audio driver environment for one test and puts the previous one back.
class DriverScope {
public:
    DriverScope(const char* driver, const std::string& diskFile = "") {
        const char* old = std::getenv("SDL_AUDIODRIVER");
        previous = old ? old : "";
        setenv("SDL_AUDIODRIVER", driver, 1);
        if (!diskFile.empty()) setenv("SDL_DISKAUDIOFILE", diskFile.c_str(), 1);
    }
    ~DriverScope() {
        if (previous.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    }

private:
    std::string previous;
};

IDirectSoundBuffer* MakeBuffer(IDirectSound* sound, const std::vector<int16_t>& stereo) {
    WAVEFORMATEX format{WAVE_FORMAT_PCM, 2, 44100, 44100 * 4, 4, 16, 0};
    DSBUFFERDESC desc{};
    desc.dwSize = 36;
    desc.dwBufferBytes = static_cast<DWORD>(stereo.size() * 2);
    desc.lpwfxFormat = &format;
    IDirectSoundBuffer* buffer = nullptr;
    EXPECT_EQ(sound->CreateSoundBuffer(&desc, &buffer, nullptr), DS_OK);
    void *p1, *p2;
    DWORD n1, n2;
    buffer->Lock(0, desc.dwBufferBytes, &p1, &n1, &p2, &n2, 0);
    std::memcpy(p1, stereo.data(), n1);
    buffer->Unlock(p1, n1, p2, n2);
    return buffer;
}

bool Playing(IDirectSoundBuffer* buffer) {
    DWORD status = 0;
    buffer->GetStatus(&status);
    return status & DSBSTATUS_PLAYING;
}

DWORD PlayCursor(IDirectSoundBuffer* buffer) {
    DWORD play = 0;
    buffer->GetCurrentPosition(&play, nullptr);
    return play;
}

class DeviceTest : public testing::TestWithParam<const char*> {};

// The device pulls the mix as it plays: the cursor moves on its own, and never ahead of the time
// that has passed by more than the periods the device asks for in advance.
TEST_P(DeviceTest, CursorsMoveInRealTime) {
    DriverScope scope(GetParam());
    IDirectSound* sound = nullptr;
    ASSERT_EQ(DirectSoundCreate(nullptr, &sound, nullptr), DS_OK);
    EXPECT_EQ(sound->SetCooperativeLevel(nullptr, DSSCL_EXCLUSIVE), DS_OK);
    IDirectSoundBuffer* buffer = MakeBuffer(sound, std::vector<int16_t>(2 * 44100 * 4, 0));  // four seconds
    const auto start = std::chrono::steady_clock::now();
    buffer->Play(0, 0, 0);
    constexpr DWORD Periods = 4u * 2 * 1024;  // two device periods of stereo 16-bit frames
    ASSERT_TRUE(testing_support::Eventually([&] { return PlayCursor(buffer) >= Periods; }))
        << "the play cursor did not move within 30 s";
    const DWORD moved = PlayCursor(buffer);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(moved, 4u * 44100 * (seconds + 0.1));
    DWORD play = 0, write = 0;
    buffer->GetCurrentPosition(&play, &write);
    EXPECT_EQ(write, play + 4u * 1024);  // one device period ahead
    buffer->Release();
    sound->Release();
}

// "dummy" is what a headless run uses; an unknown driver stands for a machine whose sound card
// will not open, where the dummy driver takes over.
INSTANTIATE_TEST_SUITE_P(Drivers, DeviceTest, testing::Values("dummy", "no-such-driver"), StringName());

TEST(DeviceCapture, DiskDriverRecordsTheMix) {
    const std::string path = testing::TempDir() + "dsound-capture.raw";
    std::remove(path.c_str());
    {
        DriverScope scope("disk", path);
        IDirectSound* first = nullptr;
        IDirectSound* second = nullptr;
        ASSERT_EQ(DirectSoundCreate(nullptr, &first, nullptr), DS_OK);
        ASSERT_EQ(DirectSoundCreate(nullptr, &second, nullptr), DS_OK);
        std::vector<int16_t> a(2 * 4410), b(2 * 4410);
        for (size_t i = 0; i < a.size(); ++i) {
            a[i] = static_cast<int16_t>(1 + i % 500);
            b[i] = static_cast<int16_t>(1000);
        }
        IDirectSoundBuffer* fromFirst = MakeBuffer(first, a);
        IDirectSoundBuffer* fromSecond = MakeBuffer(second, b);
        // One pass each, played out to the end however long the device takes.
        fromFirst->Play(0, 0, 0);
        fromSecond->Play(0, 0, 0);
        ASSERT_TRUE(testing_support::Eventually([&] { return !Playing(fromFirst) && !Playing(fromSecond); }))
            << "the buffers did not play out within 30 s";
        fromFirst->Release();
        first->Release();  // the device stays open for the second object
        EXPECT_EQ(fromSecond->GetStatus(nullptr), DSERR_INVALIDPARAM);
        fromSecond->Release();
        second->Release();  // closes the device and its file
    }
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::vector<int16_t> captured(44100 * 2);
    captured.resize(std::fread(captured.data(), 2, captured.size(), file));
    std::fclose(file);
    // Both buffers started in the same period, so the capture holds their sum from a period boundary.
    size_t start = 0;
    while (start < captured.size() && captured[start] == 0) ++start;
    ASSERT_LT(start + 4410, captured.size());
    EXPECT_EQ(start % (2 * 1024), 0u);
    // Past the fade-in the sum is exact.
    for (size_t i = 2 * SoundMixer::FadeFrames; i < 4410; ++i)
        ASSERT_EQ(captured[start + i], 1001 + static_cast<int>(i % 500)) << i;
}

}  // namespace
