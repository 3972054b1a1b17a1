// LoadWave on canonical and malformed files, and the effect operations on the loaded buffers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/application.h"
#include "tests/audio/ogg_encoder.h"
#include "tests/audio/recording_sound.h"
#include "tests/support/case_names.h"

namespace {

// WAVE fields are little-endian, so the lowest byte goes first whatever the host's own order is.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
// Copies exactly four characters without the terminator, so a tag must have at least four.
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// The defaults describe a well-formed file, and a test changes just the fields it is about. By
// default "fmt " starts at byte 12, its size at 16 and its body at 20; "data" starts at 36, its
// size at 40 and the samples at 44.
struct WaveShape {
    const char* riff = "RIFF";
    const char* beforeFmt = nullptr;  // a chunk tag between "WAVE" and "fmt "
    uint32_t fmtSize = 16;
    const char* afterFmt = nullptr;  // a chunk tag between "fmt " and "data"
    bool hasData = true;
    uint16_t channels = 2;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    uint32_t claimed = 0;  // data size field; 0 = the real size
    size_t dataBytes = 400;
    size_t cutTo = 0;  // truncate the file to this many bytes; 0 = whole
};

std::vector<uint8_t> MakeWave(const WaveShape& s) {
    std::vector<uint8_t> out;
    PutTag(out, s.riff);
    // The RIFF size stays zero even in files that must load, so the loader cannot depend on it.
    Put32(out, 0);
    PutTag(out, "WAVE");
    if (s.beforeFmt) {
        PutTag(out, s.beforeFmt);
        Put32(out, 4);
        PutTag(out, "INFO");
    }
    PutTag(out, "fmt ");
    Put32(out, s.fmtSize);
    Put16(out, 1);
    Put16(out, s.channels);
    Put32(out, s.rate);
    Put32(out, 12345);  // average bytes per second: ignored by the loader
    // Bytes per frame: 2 channels of 16 bits give 4.
    Put16(out, static_cast<uint16_t>(s.channels * s.bits / 8));
    Put16(out, s.bits);
    // Fills up a format chunk larger than the 16 bytes written above, so the declared size is true
    // and the next tag stands where a reader expects it.
    for (uint32_t i = 16; i < s.fmtSize; ++i) out.push_back(0);
    if (s.afterFmt) {
        PutTag(out, s.afterFmt);
        Put32(out, 4);
        Put32(out, 0);
    }
    if (s.hasData) {
        PutTag(out, "data");
        // A claimed size changes only this field, not the number of bytes that follow.
        Put32(out, s.claimed ? s.claimed : static_cast<uint32_t>(s.dataBytes));
        // Since 7 and 256 share no factor, the pattern repeats only after 256 bytes, so shifted
        // data would not compare equal.
        for (size_t i = 0; i < s.dataBytes; ++i) out.push_back(static_cast<uint8_t>(i * 7 + 1));
    }
    // The cut comes last, so it can fall in the middle of a field.
    if (s.cutTo) out.resize(s.cutTo);
    return out;
}

class WaveTest : public testing::Test {
protected:
    // LoadWave is a method of the global application object, so the fixture lends it the recording
    // device for one test.
    WaveTest() { g_App.directSound = &sound; }
    ~WaveTest() override {
        // Taken by reference, so the slot itself is cleared and the next test finds no released
        // buffer. This runs before the device and its mixer are destroyed.
        for (IDirectSoundBuffer*& effect : g_App.effects) {
            if (effect) effect->Release();
            effect = nullptr;
        }
        g_App.directSound = nullptr;
    }

    // Every call overwrites the same file. The buffer belongs to the caller, who releases it or
    // leaves it in an effect slot for the destructor.
    IDirectSoundBuffer* Load(const std::vector<uint8_t>& bytes) {
        const std::string path = TempPath("effect.wav");
        WriteBytes(path, bytes);
        return g_App.LoadWave(path.c_str());
    }

    // The bytes the buffer holds, read back through Lock.
    static std::vector<uint8_t> Contents(IDirectSoundBuffer* buffer, DWORD bytes) {
        void *p1, *p2;
        DWORD n1, n2;
        // A failed lock gives an empty result, which shows up as a mismatch in the comparing test.
        if (FAILED(buffer->Lock(0, bytes, &p1, &n1, &p2, &n2, 0))) return {};
        std::vector<uint8_t> out(static_cast<uint8_t*>(p1), static_cast<uint8_t*>(p1) + n1);
        buffer->Unlock(p1, n1, p2, n2);
        return out;
    }

    RecordingSound sound;
};

TEST_F(WaveTest, CanonicalFileLoadsWithItsFormat) {
    WaveShape shape;
    shape.channels = 1;
    shape.rate = 11025;
    shape.bits = 8;
    const std::vector<uint8_t> bytes = MakeWave(shape);
    IDirectSoundBuffer* buffer = Load(bytes);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(sound.lastDesc.dwSize, 20u);
    EXPECT_EQ(sound.lastDesc.dwFlags, 0xE0u);
    EXPECT_EQ(sound.lastDesc.dwBufferBytes, 400u);
    EXPECT_EQ(sound.lastFormat.wFormatTag, WAVE_FORMAT_PCM);
    EXPECT_EQ(sound.lastFormat.nChannels, 1);
    EXPECT_EQ(sound.lastFormat.nSamplesPerSec, 11025u);
    EXPECT_EQ(sound.lastFormat.nBlockAlign, 1);
    EXPECT_EQ(sound.lastFormat.wBitsPerSample, 8);
    EXPECT_EQ(sound.lastFormat.nAvgBytesPerSec, 11025u);  // computed, not the file's 12345
    EXPECT_EQ(sound.lastFormat.cbSize, 0);
    // The header takes 44 bytes, so the buffer must equal everything from there on.
    EXPECT_EQ(Contents(buffer, 400), std::vector<uint8_t>(bytes.begin() + 44, bytes.end()));
    buffer->Release();
}

struct RejectCase {
    const char* name;
    WaveShape shape;
};
void PrintTo(const RejectCase& c, std::ostream* os) { *os << c.name; }

class WaveRejectTest : public WaveTest, public testing::WithParamInterface<RejectCase> {};

TEST_P(WaveRejectTest, GivesNull) { EXPECT_EQ(Load(MakeWave(GetParam().shape)), nullptr); }

// Starts from the well-formed shape, so each rejected case differs from a loadable file in one
// respect only. The lambdas capture nothing and so convert to a plain function pointer.
WaveShape With(void (*change)(WaveShape&)) {
    WaveShape shape;
    change(shape);
    return shape;
}

// The loader takes a strict layout: a 16-byte format chunk straight after "WAVE", then "data"
// directly. Extra chunks are therefore refused even where RIFF allows them. The cuts hit different
// fields: 18 splits the format size, 30 the format body, 40 leaves the data tag without its size,
// and 42 splits that size.
INSTANTIATE_TEST_SUITE_P(Malformed, WaveRejectTest,
                         testing::Values(RejectCase{"Rifx", With([](WaveShape& s) { s.riff = "RIFX"; })},
                                         RejectCase{"ListBeforeFmt", With([](WaveShape& s) { s.beforeFmt = "LIST"; })},
                                         RejectCase{"FmtSize18", With([](WaveShape& s) { s.fmtSize = 18; })},
                                         RejectCase{"FactBeforeData", With([](WaveShape& s) { s.afterFmt = "fact"; })},
                                         RejectCase{"NoData", With([](WaveShape& s) { s.hasData = false; })},
                                         RejectCase{"TruncatedHeader", With([](WaveShape& s) { s.cutTo = 30; })},
                                         RejectCase{"CutInFmtSize", With([](WaveShape& s) { s.cutTo = 18; })},
                                         RejectCase{"CutInDataSize", With([](WaveShape& s) { s.cutTo = 42; })},
                                         RejectCase{"DataTagOnly", With([](WaveShape& s) { s.cutTo = 40; })},
                                         RejectCase{"NoSamples", With([](WaveShape& s) { s.dataBytes = 0; })},
                                         RejectCase{"Bits24", With([](WaveShape& s) { s.bits = 24; })},
                                         RejectCase{"NoChannels", With([](WaveShape& s) { s.channels = 0; })}),
                         CaseName());

TEST_F(WaveTest, MissingFileOrNoDeviceGivesNull) {
    EXPECT_EQ(g_App.LoadWave(TempPath("absent.wav").c_str()), nullptr);
    // The file below is present and well formed, so the absent device is the only reason left for
    // null.
    g_App.directSound = nullptr;
    const std::string path = TempPath("present.wav");
    WriteBytes(path, MakeWave({}));
    EXPECT_EQ(g_App.LoadWave(path.c_str()), nullptr);
}

TEST_F(WaveTest, DataClaimBeyondTheFileGetsOnlyWhatTheFileHas) {
    WaveShape shape;
    // Close to 2 GB is claimed while 400 bytes follow; the buffer must be sized by what was really
    // there.
    shape.claimed = 0x7FFFFFF0;
    IDirectSoundBuffer* buffer = Load(MakeWave(shape));
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(sound.lastDesc.dwBufferBytes, 400u);
    EXPECT_EQ(Contents(buffer, 400).size(), 400u);
    buffer->Release();
}

TEST_F(WaveTest, LoadEffectsOpensTheFiveFilesByTheirGameNames) {
    const std::filesystem::path dir = TempPath("game");
    std::filesystem::create_directories(dir / "sounds");
    // Four of the five files are written; the lost-cable sound is left out to show that one
    // missing file does not keep the others from loading.
    for (const char* name : {"pickup-cable", "cable-connect", "leveldone", "shiploop"})
        WriteBytes((dir / "sounds" / (std::string(name) + ".wav")).string(), MakeWave({}));
    const auto previous = std::filesystem::current_path();
    // LoadEffects finds its files relative to the working directory, which belongs to the whole
    // process and is therefore put back right after the call.
    std::filesystem::current_path(dir);
    g_App.LoadEffects();
    std::filesystem::current_path(previous);
    EXPECT_NE(g_App.effects[SoundPickupCable], nullptr);
    EXPECT_NE(g_App.effects[SoundCableConnect], nullptr);
    EXPECT_EQ(g_App.effects[SoundCableLost], nullptr);  // its file is missing
    EXPECT_NE(g_App.effects[SoundLevelDone], nullptr);
    EXPECT_NE(g_App.effects[SoundShipLoop], nullptr);
    // The missing effect is silent; its operations do nothing.
    g_App.PlayEffect(SoundCableLost);
    // The slot is null here, so these calls must check it before they use the buffer.
    g_App.LoopEffect(SoundCableLost);
    g_App.StopEffect(SoundCableLost);
}

// Effects on a private mixer, advanced one device period at a time.
class EffectTest : public WaveTest {
protected:
    // The base constructor has already lent the device, so loading works here. The base destructor
    // releases the effect.
    EffectTest() {
        WaveShape shape;
        shape.rate = 44100;
        // Four bytes per stereo frame at 44100 frames per second, 176400 in all.
        shape.dataBytes = 4 * 44100;  // one second
        g_App.effects[SoundShipLoop] = Load(MakeWave(shape));
    }

    // Mixing is what moves the play cursor, so the tests control time. The mixed samples
    // themselves are thrown away.
    void Period() {
        int16_t out[2 * SoundMixer::DeviceFrames];
        sound.mixer.Mix(out, SoundMixer::DeviceFrames);
    }
    static DWORD Cursor() {
        DWORD play = 0;
        g_App.effects[SoundShipLoop]->GetCurrentPosition(&play, nullptr);
        return play;
    }
    static DWORD Status() {
        DWORD status = 0;
        g_App.effects[SoundShipLoop]->GetStatus(&status);
        return status;
    }
};

// Two channels of two bytes each make 4 bytes per frame. The effect advances one frame per device
// frame, so this is how far the cursor moves in a period.
constexpr DWORD PeriodBytes = 4 * SoundMixer::DeviceFrames;

TEST_F(EffectTest, PlayWhilePlayingRestartsFromTheBeginning) {
    g_App.PlayEffect(SoundShipLoop);
    EXPECT_EQ(Status(), DSBSTATUS_PLAYING);
    Period();
    Period();
    EXPECT_EQ(Cursor(), 2 * PeriodBytes);
    g_App.PlayEffect(SoundShipLoop);
    // The cursor is back at once, before any further mixing.
    EXPECT_EQ(Cursor(), 0u);
    EXPECT_EQ(Status(), DSBSTATUS_PLAYING);
    Period();
    EXPECT_EQ(Cursor(), PeriodBytes);
}

TEST_F(EffectTest, LoopStopLoopResumesWhereItStopped) {
    g_App.LoopEffect(SoundShipLoop);
    EXPECT_EQ(Status(), DSBSTATUS_PLAYING | DSBSTATUS_LOOPING);
    Period();
    Period();
    Period();
    g_App.StopEffect(SoundShipLoop);
    EXPECT_EQ(Status(), 0u);
    // A period mixed while the effect is stopped must not move its cursor.
    Period();
    EXPECT_EQ(Cursor(), 3 * PeriodBytes);
    g_App.LoopEffect(SoundShipLoop);
    // LoopEffect on a stopped effect keeps the position, where PlayEffect would go back to the
    // beginning.
    EXPECT_EQ(Cursor(), 3 * PeriodBytes);
    Period();
    EXPECT_EQ(Cursor(), 4 * PeriodBytes);
    // Looping again while it loops restarts it.
    g_App.LoopEffect(SoundShipLoop);
    EXPECT_EQ(Cursor(), 0u);
}

TEST_F(EffectTest, StopWhenNotPlayingChangesNothing) {
    g_App.PlayEffect(SoundShipLoop);
    Period();
    g_App.StopEffect(SoundShipLoop);
    // The second stop finds the effect already halted and must leave the cursor where the first
    // one did.
    g_App.StopEffect(SoundShipLoop);
    EXPECT_EQ(Status(), 0u);
    EXPECT_EQ(Cursor(), PeriodBytes);
    g_App.PlayEffect(SoundShipLoop);  // a stopped effect starts from its beginning
    EXPECT_EQ(Cursor(), 0u);
}

}  // namespace
