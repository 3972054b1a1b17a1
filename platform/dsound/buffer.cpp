// Secondary buffers: creation checks, the ring-buffer Lock, and the cursor and volume controls.
#include "platform/dsound/buffer.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// Validates a buffer description, then holds the PCM bytes and the play state that the mixer reads
// on its own thread. CreateMixerBuffer checks everything before it allocates, so the SoundBuffer
// constructor can divide by the frame size; the constructor then enters the buffer in the mixer's
// list. From there the control methods and the mixer meet only under mixer.mutex: the controls set
// the cursor, flags and gain, while the mixer calls CopySource and moves the cursor on.
constexpr DWORD DescSizeWithoutAlgorithm = 20;
constexpr DWORD DescSizeFull = 36;
constexpr DWORD MinRate = 8000;
constexpr DWORD MaxRate = 96000;

HRESULT CheckFormat(const WAVEFORMATEX* format) {
    if (!format) return DSERR_INVALIDPARAM;
    if (format->wFormatTag != WAVE_FORMAT_PCM) return DSERR_BADFORMAT;
    if (format->nChannels != 1 && format->nChannels != 2) return DSERR_BADFORMAT;
    if (format->wBitsPerSample != 8 && format->wBitsPerSample != 16) return DSERR_BADFORMAT;
    if (format->nSamplesPerSec < MinRate || format->nSamplesPerSec > MaxRate) return DSERR_BADFORMAT;
    // The mixer steps through frames of this size, so it must be what channels and bits say.
    if (format->nBlockAlign != format->nChannels * format->wBitsPerSample / 8) return DSERR_BADFORMAT;
    return DS_OK;
}

// Hundredths of a decibel to an amplitude factor: -2000 is -20 dB and gives 0.1, -600 about 0.5.
// The minimum gives exactly 0 instead of 0.00001, which lets AddSlice skip the slice and Stop skip
// the fade.
float GainOf(LONG volume) {
    if (volume <= DSBVOLUME_MIN) return 0.0f;
    return static_cast<float>(std::pow(10.0, volume / 2000.0));
}

}  // namespace

HRESULT CreateMixerBuffer(SoundMixer& mixer, IUnknown* owner, const DSBUFFERDESC* desc, IDirectSoundBuffer** result) {
    if (!result) return DSERR_INVALIDPARAM;
    *result = nullptr;
    if (!desc || (desc->dwSize != DescSizeWithoutAlgorithm && desc->dwSize != DescSizeFull)) return DSERR_INVALIDPARAM;
    if (desc->dwFlags & DSBCAPS_PRIMARYBUFFER) return DSERR_INVALIDCALL;
    const HRESULT formatCheck = CheckFormat(desc->lpwfxFormat);
    if (FAILED(formatCheck)) return formatCheck;
    // The largest accepted frame is 4 bytes (two 16-bit channels), so the minimum size guarantees
    // at least one whole frame.
    if (desc->dwBufferBytes < DSBSIZE_MIN || desc->dwBufferBytes > DSBSIZE_MAX) return DSERR_INVALIDPARAM;

    std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[desc->dwBufferBytes]());
    if (!data) return DSERR_OUTOFMEMORY;
    *result = new SoundBuffer(mixer, owner, *desc->lpwfxFormat, std::move(data), desc->dwBufferBytes);
    return DS_OK;
}

// frameCount rounds down, so trailing bytes short of a frame are never played. A 22050 Hz format
// gets step 0x80000000, half a source frame per output frame.
SoundBuffer::SoundBuffer(SoundMixer& mixer, IUnknown* owner, const WAVEFORMATEX& format,
                         std::unique_ptr<uint8_t[]> data, DWORD bytes)
    : mixer(mixer),
      owner(owner),
      format(format),
      data(std::move(data)),
      bytes(bytes),
      frameCount(bytes / format.nBlockAlign),
      step((static_cast<uint64_t>(format.nSamplesPerSec) << 32) / SoundMixer::OutputRate) {
    if (owner) owner->AddRef();
    // Registration comes last: once in the list, the buffer can be visited by a running Mix.
    std::lock_guard<std::mutex> hold(mixer.mutex);
    mixer.buffers.push_back(this);
}

SoundBuffer::~SoundBuffer() {
    {
        // The lock must be dropped before the owner is released: that may be the last reference,
        // and closing the device waits for a callback that may itself be waiting for this mutex.
        std::lock_guard<std::mutex> hold(mixer.mutex);
        std::erase(mixer.buffers, this);
    }
    if (owner) owner->Release();
}

HRESULT SoundBuffer::GetStatus(DWORD* status) {
    if (!status) return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> hold(mixer.mutex);
    *status = playing ? (DSBSTATUS_PLAYING | (looping ? DSBSTATUS_LOOPING : 0)) : 0;
    return DS_OK;
}

HRESULT SoundBuffer::GetCurrentPosition(DWORD* play, DWORD* write) {
    uint64_t frame;
    {
        std::lock_guard<std::mutex> hold(mixer.mutex);
        frame = position >> 32;
    }
    // Everything up to one device period ahead may already have been taken by the mixer.
    const uint64_t lead = (step * SoundMixer::DeviceFrames) >> 32;
    if (play) *play = static_cast<DWORD>(frame * format.nBlockAlign);
    // At 22050 Hz the lead is 512 frames. The sum wraps at the end, as the ring does.
    if (write) *write = frameCount ? static_cast<DWORD>((frame + lead) % frameCount * format.nBlockAlign) : 0;
    return DS_OK;
}

HRESULT SoundBuffer::SetCurrentPosition(DWORD offset) {
    if (offset >= bytes) return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> hold(mixer.mutex);
    // Rounds down to a whole frame and clears the fraction: offset 7 with 4-byte frames lands on
    // frame 1.
    position = static_cast<uint64_t>(offset / format.nBlockAlign) << 32;
    return DS_OK;
}

HRESULT SoundBuffer::SetVolume(LONG value) {
    if (value < DSBVOLUME_MIN || value > DSBVOLUME_MAX) return DSERR_INVALIDPARAM;
    const float newGain = GainOf(value);
    std::lock_guard<std::mutex> hold(mixer.mutex);
    volume = value;
    gain = newGain;
    return DS_OK;
}

HRESULT SoundBuffer::GetVolume(LONG* value) {
    if (!value) return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> hold(mixer.mutex);
    *value = volume;
    return DS_OK;
}

HRESULT SoundBuffer::Play(DWORD, DWORD, DWORD flags) {
    std::lock_guard<std::mutex> hold(mixer.mutex);
    // Play on a buffer already playing only updates the looping flag; restarting the fade would
    // make an audible dip.
    if (!playing) fadedIn = 0;
    // An empty buffer must not play, since looping it would take the cursor modulo zero.
    playing = frameCount > 0;
    looping = (flags & DSBPLAY_LOOPING) != 0;
    return DS_OK;
}

// The cursor stays where it is, so a later Play resumes there.
HRESULT SoundBuffer::Stop() {
    std::lock_guard<std::mutex> hold(mixer.mutex);
    // Nothing of it has been heard yet when fadedIn is 0, and nothing is heard at zero gain.
    if (playing && fadedIn > 0 && gain > 0.0f) mixer.FadeOut(*this);
    playing = false;
    return DS_OK;
}

HRESULT SoundBuffer::Lock(DWORD offset, DWORD count, void** part1, DWORD* bytes1, void** part2, DWORD* bytes2, DWORD) {
    if (!part1 || !bytes1 || offset >= bytes || count == 0 || count > bytes) return DSERR_INVALIDPARAM;
    // In a 1000-byte buffer, offset 900 and count 300 give 100 bytes at the end and 200 from the
    // start.
    const DWORD first = std::min(count, bytes - offset);
    const DWORD second = count - first;
    if (second > 0 && (!part2 || !bytes2)) return DSERR_INVALIDPARAM;
    // Taking the lock orders this against the mixer's earlier copies of the same bytes.
    std::lock_guard<std::mutex> hold(mixer.mutex);
    *part1 = data.get() + offset;
    *bytes1 = first;
    if (part2) *part2 = second ? data.get() : nullptr;
    if (bytes2) *bytes2 = second;
    return DS_OK;
}

HRESULT SoundBuffer::Unlock(void* part1, DWORD, void*, DWORD) {
    if (!part1) return DSERR_INVALIDPARAM;
    // Publishes what was written to the mixer's next copy.
    std::lock_guard<std::mutex> hold(mixer.mutex);
    return DS_OK;
}

void SoundBuffer::CopySource(uint64_t from, int count, std::vector<float>& into) const {
    const uint64_t firstFrame = from >> 32;
    const uint64_t span = SoundMixer::SourceSpan(from, step, count);
    const size_t at = into.size();
    into.resize(at + 2 * span);
    // Taken only after the resize, which may move the storage.
    float* out = into.data() + at;
    for (uint64_t i = 0; i < span; ++i) ReadFrame(firstFrame + i, out + 2 * i, out + 2 * i + 1);
}

void SoundBuffer::ReadFrame(uint64_t index, float* left, float* right) const {
    if (index >= frameCount) {
        if (!looping) {
            *left = *right = 0.0f;
            return;
        }
        // Wrapping here lets the last frame of a loop interpolate towards frame 0.
        index %= frameCount;
    }
    const uint8_t* frame = data.get() + index * format.nBlockAlign;
    const auto sample = [this, frame](int channel) -> float {
        // 8-bit samples are unsigned around 128: 0 becomes -32768 and 255 becomes 32512.
        if (format.wBitsPerSample == 8) return static_cast<float>((frame[channel] - 128) * 256);
        const uint8_t* p = frame + channel * 2;
        return static_cast<float>(static_cast<int16_t>(p[0] | (p[1] << 8)));
    };
    *left = sample(0);
    *right = format.nChannels == 2 ? sample(1) : *left;
}
