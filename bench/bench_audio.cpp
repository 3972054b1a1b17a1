// Mixer cost per second of audio, and the delay from PlayEffect to the first mixed sample.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "app/application.h"
#include "platform/dsound/mixer.h"

namespace {

IDirectSoundBuffer* MakeBuffer(SoundMixer& mixer, WORD channels, DWORD rate, WORD bits, DWORD bytes) {
    WAVEFORMATEX format{WAVE_FORMAT_PCM, channels, rate, 0, static_cast<WORD>(channels * bits / 8), bits, 0};
    format.nAvgBytesPerSec = format.nBlockAlign * rate;
    DSBUFFERDESC desc{};
    desc.dwSize = 20;
    desc.dwBufferBytes = bytes;
    desc.lpwfxFormat = &format;
    IDirectSoundBuffer* buffer = nullptr;
    CreateMixerBuffer(mixer, nullptr, &desc, &buffer);
    void *p1, *p2;
    DWORD n1, n2;
    buffer->Lock(0, bytes, &p1, &n1, &p2, &n2, 0);
    auto* data = static_cast<uint8_t*>(p1);
    for (DWORD i = 0; i < n1; ++i) data[i] = static_cast<uint8_t>(i * 37);
    buffer->Unlock(p1, n1, p2, n2);
    return buffer;
}

// Five effects of assorted formats and the music's 51 200-byte stream buffer, all playing.
void BM_MixOneSecond(benchmark::State& state) {
    SoundMixer mixer;
    std::vector<IDirectSoundBuffer*> buffers = {
        MakeBuffer(mixer, 1, 22050, 16, 44100), MakeBuffer(mixer, 2, 44100, 16, 176400),
        MakeBuffer(mixer, 1, 11025, 8, 11025),  MakeBuffer(mixer, 2, 22050, 8, 44100),
        MakeBuffer(mixer, 1, 48000, 16, 96000), MakeBuffer(mixer, 2, 44100, 16, 51200),
    };
    for (IDirectSoundBuffer* buffer : buffers) {
        buffer->SetVolume(-300);
        buffer->Play(0, 0, DSBPLAY_LOOPING);
    }
    std::vector<int16_t> out(2 * SoundMixer::DeviceFrames);
    for (auto _ : state) {
        for (int done = 0; done < SoundMixer::OutputRate; done += SoundMixer::DeviceFrames) {
            mixer.Mix(out.data(), std::min(SoundMixer::DeviceFrames, SoundMixer::OutputRate - done));
            benchmark::DoNotOptimize(out.data());
        }
    }
    for (IDirectSoundBuffer* buffer : buffers) buffer->Release();
}
BENCHMARK(BM_MixOneSecond)->Unit(benchmark::kMillisecond);

// PlayEffect on the real shared device (the dummy driver when there is no sound card) until the
// mixer has taken the effect's first frames, seen as its play cursor leaving 0.
void BM_PlayEffectToFirstMixedSample(benchmark::State& state) {
    if (FAILED(DirectSoundCreate(nullptr, &g_App.directSound, nullptr))) {
        state.SkipWithError("no sound device");
        return;
    }
    WAVEFORMATEX format{WAVE_FORMAT_PCM, 1, 22050, 44100, 2, 16, 0};
    DSBUFFERDESC desc{};
    desc.dwSize = 20;
    desc.dwBufferBytes = 44100;
    desc.lpwfxFormat = &format;
    g_App.directSound->CreateSoundBuffer(&desc, &g_App.effects[SoundCableLost], nullptr);
    IDirectSoundBuffer* effect = g_App.effects[SoundCableLost];
    double worst = 0;
    int round = 0;
    for (auto _ : state) {
        // Start at a different moment of the device period each time, as a game event would.
        std::this_thread::sleep_for(std::chrono::milliseconds(round++ * 7 % 23));
        const auto start = std::chrono::steady_clock::now();
        g_App.PlayEffect(SoundCableLost);
        DWORD play = 0;
        do effect->GetCurrentPosition(&play, nullptr);
        while (play == 0);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
        g_App.StopEffect(SoundCableLost);
    }
    state.counters["worst_ms"] = worst * 1000;
    effect->Release();
    g_App.effects[SoundCableLost] = nullptr;
    g_App.directSound->Release();
    g_App.directSound = nullptr;
}
BENCHMARK(BM_PlayEffectToFirstMixedSample)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
