// The five sound effects: WAV files read into static buffers, played by their sound id.
#include <cstring>
#include <memory>

#include "app/application.h"
#include "platform/files.h"

namespace {

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Unread bytes stay zero, so a short read never matches a tag or a size.
template <size_t N>
void ReadBytes(FILE* file, BYTE (&bytes)[N]) {
    std::memset(bytes, 0, N);
    std::fread(bytes, 1, N, file);
}

DWORD Little32(const BYTE* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<DWORD>(p[3]) << 24); }
WORD Little16(const BYTE* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }

// Bytes from the read position to the end of the file.
DWORD BytesLeft(FILE* file) {
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return 0;
    const long end = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return end > here ? static_cast<DWORD>(end - here) : 0;
}

bool IsPlaying(IDirectSoundBuffer* buffer) {
    DWORD status = 0;
    return SUCCEEDED(buffer->GetStatus(&status)) && (status & (DSBSTATUS_PLAYING | DSBSTATUS_LOOPING));
}

void StopAndRewindIfPlaying(IDirectSoundBuffer* buffer) {
    if (!IsPlaying(buffer)) return;
    buffer->Stop();
    buffer->SetCurrentPosition(0);
}

const char* const EffectFiles[SoundCount] = {
    "sounds\\pickup-cable.wav", "sounds\\cable-connect.wav", "sounds\\cable-lost.wav",
    "sounds\\leveldone.wav",    "sounds\\shiploop.wav",
};

}  // namespace

IDirectSoundBuffer* CApplication::LoadWave(const char* file) {
    if (!directSound) return nullptr;
    File in(OpenDataFile(file, "rb"));
    if (!in) return nullptr;

    BYTE riff[8];
    ReadBytes(in.get(), riff);
    if (std::memcmp(riff, "RIFF", 4) != 0) return nullptr;
    BYTE waveFmt[8];
    ReadBytes(in.get(), waveFmt);
    if (std::memcmp(waveFmt, "WAVEfmt ", 8) != 0) return nullptr;
    BYTE formatSize[4];
    ReadBytes(in.get(), formatSize);
    if (Little32(formatSize) != 16) return nullptr;
    BYTE fmt[16];
    ReadBytes(in.get(), fmt);

    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = Little16(fmt + 2);
    format.nSamplesPerSec = Little32(fmt + 4);
    format.nBlockAlign = Little16(fmt + 12);
    format.wBitsPerSample = Little16(fmt + 14);
    format.nAvgBytesPerSec = format.nBlockAlign * format.nSamplesPerSec;
    format.cbSize = 0;

    BYTE dataTag[4];
    ReadBytes(in.get(), dataTag);
    if (std::memcmp(dataTag, "data", 4) != 0) return nullptr;
    BYTE dataSize[4];
    ReadBytes(in.get(), dataSize);
    // A size field may claim far more than the file holds; the buffer only gets what is there.
    DWORD bytes = Little32(dataSize);
    const DWORD available = BytesLeft(in.get());
    if (bytes > available) bytes = available;

    DSBUFFERDESC desc{};
    desc.dwSize = 20;
    desc.dwFlags = DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME;
    desc.dwBufferBytes = bytes;
    desc.lpwfxFormat = &format;
    IDirectSoundBuffer* buffer = nullptr;
    if (FAILED(directSound->CreateSoundBuffer(&desc, &buffer, nullptr))) return nullptr;

    void* part1 = nullptr;
    void* part2 = nullptr;
    DWORD bytes1 = 0;
    DWORD bytes2 = 0;
    if (FAILED(buffer->Lock(0, bytes, &part1, &bytes1, &part2, &bytes2, 0))) {
        buffer->Release();
        return nullptr;
    }
    std::fread(part1, 1, bytes1, in.get());
    if (part2 && bytes2)
        std::fread(part2, 1, bytes2, in.get());
    else
        bytes2 = 0;
    in.reset();
    if (FAILED(buffer->Unlock(part1, bytes1, part2, bytes2))) {
        buffer->Release();
        return nullptr;
    }
    return buffer;
}

void CApplication::LoadEffects() {
    for (int id = 0; id < SoundCount; ++id) effects[id] = LoadWave(EffectFiles[id]);
}

void CApplication::PlayEffect(int id) {
    IDirectSoundBuffer* buffer = effects[id];
    if (!buffer) return;
    StopAndRewindIfPlaying(buffer);
    buffer->SetCurrentPosition(0);
    buffer->Play(0, 0, 0);
}

void CApplication::LoopEffect(int id) {
    IDirectSoundBuffer* buffer = effects[id];
    if (!buffer) return;
    StopAndRewindIfPlaying(buffer);
    buffer->Play(0, 0, DSBPLAY_LOOPING);
}

void CApplication::StopEffect(int id) {
    IDirectSoundBuffer* buffer = effects[id];
    if (buffer && IsPlaying(buffer)) buffer->Stop();
}
