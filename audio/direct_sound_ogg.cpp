// The music player: Ogg Vorbis decoded into a looping two-half buffer, one half refilled by a
// worker thread each time the play cursor crosses into the other.
#include "audio/direct_sound_ogg.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "audio/player_volume.h"
#include "platform/host/files.h"

namespace {

constexpr DWORD PollMilliseconds = 30;
constexpr DWORD StopWaitMilliseconds = 500;
// Consecutive decoding errors (holes, damaged pages) tolerated before the stream counts as ended.
constexpr int MaxReadErrors = 32;

}  // namespace

const std::array<LONG, 101> CDirectSoundOgg::VolumeTable = [] {
    std::array<LONG, 101> table{};
    table[0] = DSBVOLUME_MIN;
    for (int percent = 1; percent <= 100; ++percent)
        table[percent] = static_cast<LONG>(std::lround(1000.0 * std::log2(percent / 100.0)));
    return table;
}();

CDirectSoundOgg::CDirectSoundOgg() { InitializeCriticalSection(&lock); }

CDirectSoundOgg::~CDirectSoundOgg() {
    if (IsRunning()) Stop();
    Close();
    DeleteCriticalSection(&lock);
}

bool CDirectSoundOgg::Initialize(HWND window) {
    if (soundDevice) return false;
    const HRESULT created = DirectSoundCreate(nullptr, &soundDevice, nullptr);
    if (FAILED(created)) {
        soundDevice = nullptr;
        // No driver at all: the player stays silent, and every later operation says so.
        return created == DSERR_NODRIVER;
    }
    soundDevice->SetCooperativeLevel(window, DSSCL_PRIORITY);
    return true;
}

bool CDirectSoundOgg::Shutdown() {
    Stop();
    if (soundDevice) soundDevice->Release();
    soundDevice = nullptr;
    return true;
}

bool CDirectSoundOgg::IsOpen() { return streamBuffer != nullptr; }

bool CDirectSoundOgg::SetVolume(int percent) {
    volume = std::clamp(percent, 0, 100);
    if (!streamBuffer) return true;
    return SUCCEEDED(streamBuffer->SetVolume(BufferVolume()));
}

int CDirectSoundOgg::GetVolume() { return volume; }

void CDirectSoundOgg::SetPlayerVolume(int percent) {
    playerVolume = std::clamp(percent, 0, 100);
    if (streamBuffer) streamBuffer->SetVolume(BufferVolume());
}

LONG CDirectSoundOgg::BufferVolume() const {
    return std::max<LONG>(DSBVOLUME_MIN, VolumeTable[volume] + PlayerVolume(playerVolume));
}

bool CDirectSoundOgg::Open(const std::string& file) {
    Stop();
    Close();
    fileName = file;
    return OpenStream();
}

bool CDirectSoundOgg::Play(bool loopStream) {
    if (!soundDevice) return false;
    if (IsRunning()) Stop();
    Close();
    OpenStream();
    SetRunning(true);
    loop = loopStream;
    thread = CreateThread(nullptr, 0, StreamThread, this, 0, nullptr);
    if (!thread) SetRunning(false);
    return thread != nullptr;
}

bool CDirectSoundOgg::Resume() {
    if (!paused || !streamBuffer) return false;
    // The streaming buffer is a ring whatever the stream does at its end, as the thread plays it.
    streamBuffer->Play(0, 0, DSBPLAY_LOOPING);
    paused = false;
    return true;
}

bool CDirectSoundOgg::Pause() {
    if (paused) return true;
    if (!IsRunning() || !streamBuffer) return false;
    streamBuffer->Stop();
    paused = true;
    return true;
}

void CDirectSoundOgg::Stop() {
    if (!IsRunning()) return;
    paused = false;
    SetEvent(stopEvent);
    // A refill blocked on a slow file may take longer than this; the thread must still end
    // before anything it uses goes away, so the wait goes on.
    if (WaitForSingleObject(thread, StopWaitMilliseconds) == WAIT_TIMEOUT) WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    thread = nullptr;
    SetRunning(false);
}

void CDirectSoundOgg::Close() {
    Stop();
    // A thread that ended on its own is joined here.
    if (thread) {
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
        thread = nullptr;
    }
    ReleaseStream();
    if (stopEvent) CloseHandle(stopEvent);
    stopEvent = nullptr;
}

void CDirectSoundOgg::ReleaseStream() {
    if (decoderOpen) ov_clear(&vorbisFile);
    decoderOpen = false;
    if (streamBuffer) streamBuffer->Release();
    streamBuffer = nullptr;
}

bool CDirectSoundOgg::IsRunning() {
    EnterCriticalSection(&lock);
    const bool result = running;
    LeaveCriticalSection(&lock);
    return result;
}

void CDirectSoundOgg::SetRunning(bool value) {
    EnterCriticalSection(&lock);
    running = value;
    LeaveCriticalSection(&lock);
}

bool CDirectSoundOgg::OpenStream() {
    if (fileName.empty() || !soundDevice) return false;
    FILE* file = OpenDataFile(fileName.c_str(), "rb");
    if (!file) return false;
    if (ov_open(file, &vorbisFile, nullptr, 0) != 0) {
        std::fclose(file);
        return false;
    }
    decoderOpen = true;
    const vorbis_info* info = ov_info(&vorbisFile, -1);

    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = static_cast<WORD>(info->channels);
    format.nSamplesPerSec = static_cast<DWORD>(info->rate);
    format.wBitsPerSample = 16;
    format.nBlockAlign = static_cast<WORD>(info->channels * 2);
    format.nAvgBytesPerSec = static_cast<DWORD>(info->channels * info->rate * 2);

    DSBUFFERDESC desc{};
    desc.dwSize = 36;
    desc.dwFlags = DSBCAPS_CTRLVOLUME | DSBCAPS_STICKYFOCUS | DSBCAPS_GETCURRENTPOSITION2;
    desc.dwBufferBytes = 2 * HalfSize;
    desc.lpwfxFormat = &format;
    if (FAILED(soundDevice->CreateSoundBuffer(&desc, &streamBuffer, nullptr))) {
        streamBuffer = nullptr;
        ov_clear(&vorbisFile);
        decoderOpen = false;
        return false;
    }
    stopEvent = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    FillHalf(true);
    return true;
}

bool CDirectSoundOgg::FillHalf(bool firstHalf) {
    void* part1 = nullptr;
    void* part2 = nullptr;
    DWORD bytes1 = 0;
    DWORD bytes2 = 0;
    if (FAILED(streamBuffer->Lock(firstHalf ? 0 : HalfSize, HalfSize, &part1, &bytes1, &part2, &bytes2, 0)) ||
        bytes1 != HalfSize)
        return false;

    char* out = static_cast<char*>(part1);
    DWORD pos = 0;
    int errors = 0;
    bool readSinceRewind = true;
    while (pos < HalfSize) {
        int section = 0;
        const long n = ov_read(&vorbisFile, out + pos, static_cast<int>(HalfSize - pos), 0, 2, 1, &section);
        if (n > 0) {
            pos += static_cast<DWORD>(n);
            errors = 0;
            readSinceRewind = true;
            continue;
        }
        // A hole or a damaged page: skip it and read on, but not for ever.
        if (n < 0 && ++errors < MaxReadErrors) continue;
        // The end. A loop starts over, unless the rewind fails or the stream has nothing to give.
        if (n == 0 && loop && readSinceRewind && ov_time_seek(&vorbisFile, 0.0) == 0) {
            readSinceRewind = false;
            continue;
        }
        std::memset(out + pos, 0, HalfSize - pos);
        endOfStream = true;
        break;
    }
    streamBuffer->Unlock(part1, bytes1, part2, bytes2);
    return true;
}

DWORD CDirectSoundOgg::StreamThread(LPVOID param) {
    auto* player = static_cast<CDirectSoundOgg*>(param);
    if (!player->streamBuffer) {
        player->SetRunning(false);
        return 1;
    }
    player->endOfStream = false;
    player->streamBuffer->SetVolume(player->BufferVolume());
    if (FAILED(player->streamBuffer->Play(0, 0, DSBPLAY_LOOPING))) {
        player->SetRunning(false);
        return 0;
    }

    bool error = false;
    bool endSeen = false;
    bool endInFirstHalf = false;
    DWORD lastPos = 2 * HalfSize;  // no cursor is ever here, so the first poll refills
    for (;;) {
        Sleep(PollMilliseconds);
        if (WaitForSingleObject(player->stopEvent, 0) == WAIT_OBJECT_0) break;
        DWORD play = 0;
        player->streamBuffer->GetCurrentPosition(&play, nullptr);
        if (play / HalfSize == lastPos / HalfSize) continue;
        lastPos = play;
        const bool refillFirst = play >= HalfSize;  // the half the cursor has just left
        if (endSeen && refillFirst == endInFirstHalf) break;
        if (!player->FillHalf(refillFirst)) {
            error = true;
            break;
        }
        if (player->endOfStream && !endSeen) {
            endInFirstHalf = refillFirst;
            endSeen = true;
        }
    }
    player->streamBuffer->Stop();
    player->ReleaseStream();
    player->SetRunning(false);
    return error ? 1 : 0;
}
