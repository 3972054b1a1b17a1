// The five sound effects: WAV files read into static buffers, played by their sound id.
#include <algorithm>
#include <cstring>
#include <memory>

#include "app/application.h"
#include "platform/host/files.h"

namespace {

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Whether all N bytes were there: a file that ends inside the header is no WAV file.
template <size_t N>
bool ReadBytes(FILE* file, BYTE (&bytes)[N]) {
    return std::fread(bytes, 1, N, file) == N;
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

// Reads N bytes and says whether they were there and begin with `tag`.
template <size_t N>
bool ReadTag(FILE* file, const char* tag) {
    BYTE bytes[N];
    return ReadBytes(file, bytes) && std::memcmp(bytes, tag, std::strlen(tag)) == 0;
}

bool Read32(FILE* file, DWORD& value) {
    BYTE bytes[4];
    if (!ReadBytes(file, bytes)) return false;
    value = Little32(bytes);
    return true;
}

WAVEFORMATEX FormatFromFmtChunk(const BYTE (&fmt)[16]) {
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = Little16(fmt + 2);
    format.nSamplesPerSec = Little32(fmt + 4);
    format.nBlockAlign = Little16(fmt + 12);
    format.wBitsPerSample = Little16(fmt + 14);
    format.nAvgBytesPerSec = format.nBlockAlign * format.nSamplesPerSec;
    format.cbSize = 0;
    return format;
}

// The canonical header: "RIFF" and a size the loader does not need, "WAVEfmt ", a 16-byte format,
// "data" and the data size. Leaves the file at the first sample.
bool ReadWaveHeader(FILE* file, WAVEFORMATEX& format, DWORD& bytes) {
    DWORD fmtSize = 0;
    if (!ReadTag<8>(file, "RIFF") || !ReadTag<8>(file, "WAVEfmt ") || !Read32(file, fmtSize) || fmtSize != 16)
        return false;
    BYTE fmt[16];
    if (!ReadBytes(file, fmt)) return false;
    format = FormatFromFmtChunk(fmt);
    DWORD claimed = 0;
    if (!ReadTag<4>(file, "data") || !Read32(file, claimed)) return false;
    // A size field may claim far more than the file holds; the buffer only gets what is there.
    bytes = std::min(claimed, BytesLeft(file));
    return true;
}

// Reads up to `bytes` into `part`; false when the file had fewer (at its end, or failing).
bool ReadPart(FILE* file, void* part, DWORD bytes) { return std::fread(part, 1, bytes, file) == bytes; }

// Copies the next `bytes` of `file` into `buffer` between Lock and Unlock. A short read is no failure:
// what the file lacks stays as the buffer held it, and a first part that came short leaves nothing
// for the second.
bool FillBuffer(IDirectSoundBuffer* buffer, FILE* file, DWORD bytes) {
    void* part1 = nullptr;
    void* part2 = nullptr;
    DWORD bytes1 = 0;
    DWORD bytes2 = 0;
    if (FAILED(buffer->Lock(0, bytes, &part1, &bytes1, &part2, &bytes2, 0))) return false;
    const bool firstWhole = ReadPart(file, part1, bytes1);
    if (!part2 || !bytes2)
        bytes2 = 0;
    else if (firstWhole)
        ReadPart(file, part2, bytes2);
    return SUCCEEDED(buffer->Unlock(part1, bytes1, part2, bytes2));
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
    WAVEFORMATEX format{};
    DWORD bytes = 0;
    if (!ReadWaveHeader(in.get(), format, bytes)) return nullptr;

    DSBUFFERDESC desc{};
    desc.dwSize = 20;
    desc.dwFlags = DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME;
    desc.dwBufferBytes = bytes;
    desc.lpwfxFormat = &format;
    IDirectSoundBuffer* buffer = nullptr;
    if (FAILED(directSound->CreateSoundBuffer(&desc, &buffer, nullptr))) return nullptr;
    if (!FillBuffer(buffer, in.get(), bytes)) {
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
