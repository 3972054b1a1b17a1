// Background music: an Ogg Vorbis file streamed into a two-half looping buffer by a worker thread.
#pragma once

#include <vorbis/vorbisfile.h>

#include <array>
#include <atomic>
#include <string>

#include "platform/dsound/dsound.h"
#include "platform/win32/win32.h"

class CDirectSoundOgg {
public:
    static constexpr DWORD HalfSize = 25600;
    // DirectSound volume (hundredths of a decibel) for each percent: 10 dB less per halving.
    static const std::array<LONG, 101> VolumeTable;

    CDirectSoundOgg();
    virtual bool Initialize(HWND window);
    virtual bool Shutdown();
    virtual bool IsOpen();
    virtual bool SetVolume(int percent);
    virtual int GetVolume();
    // The player's music volume, a linear gain in per cent on top of SetVolume's.
    void SetPlayerVolume(int percent);
    virtual bool Open(const std::string& file);
    virtual ~CDirectSoundOgg();
    virtual bool Play(bool loop);
    virtual bool Resume();
    virtual bool Pause();

    void Stop();
    void Close();
    bool IsRunning();
    void SetRunning(bool running);

private:
    friend struct OggStreamProbe;  // tests and fuzzers drive FillHalf directly

    bool OpenStream();
    // Releases the decoder and the buffer; what the streaming thread does as it ends.
    void ReleaseStream();
    bool FillHalf(bool firstHalf);
    // The buffer's volume: SetVolume's, less what the player's volume takes off.
    LONG BufferVolume() const;
    static DWORD StreamThread(LPVOID player);

    std::string fileName;
    bool decoderOpen = false;
    bool loop = false;
    bool endOfStream = false;
    bool running = false;
    IDirectSound* soundDevice = nullptr;
    OggVorbis_File vorbisFile{};
    IDirectSoundBuffer* streamBuffer = nullptr;
    bool paused = false;
    CRITICAL_SECTION lock{};
    HANDLE thread = nullptr;
    HANDLE stopEvent = nullptr;
    int volume = 100;
    // Set by the game's thread while the streaming thread may be starting the buffer with it.
    std::atomic<int> playerVolume{100};
};
