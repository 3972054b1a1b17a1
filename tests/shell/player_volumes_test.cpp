// The player's music and effects volumes: linear shares like the master volume, and the effects'
// one on every effect buffer.
#include <gtest/gtest.h>

#include <cmath>

#include "app/application.h"
#include "audio/player_volume.h"
#include "tests/audio/recording_sound.h"

namespace {

TEST(PlayerVolume, IsALinearGainInPerCent) {
    EXPECT_EQ(PlayerVolume(0), DSBVOLUME_MIN);
    // A DirectSound volume is in hundredths of a decibel, from DSBVOLUME_MIN for silence up to 0
    // for full. Dividing by 2000 turns it back into a gain: 50 per cent should give about -602,
    // and 10^(-602/2000) is 0.5.
    EXPECT_EQ(PlayerVolume(100), 0);
    for (int percent = 10; percent <= 100; percent += 10)
        EXPECT_NEAR(std::pow(10.0, PlayerVolume(percent) / 2000.0), percent / 100.0, 0.001) << percent;
}

class EffectsVolume : public testing::Test {
protected:
    void SetUp() override {
        for (int id : {SoundPickupCable, SoundShipLoop}) ASSERT_EQ(sound.CreateShortBuffer(&g_App.effects[id]), DS_OK);
    }
    // g_App outlives each test, so the default settings are put back and applied while the buffers
    // still exist. Released pointers are nulled, or a later test would find a dead buffer there.
    void TearDown() override {
        g_App.shell.files.settings = Settings();
        g_App.shell.ApplyVolumes();
        for (IDirectSoundBuffer*& effect : g_App.effects) {
            if (effect) effect->Release();
            effect = nullptr;
        }
    }
    static LONG VolumeOf(int id) {
        // 1 lies above the highest DirectSound volume, so a GetVolume that wrote nothing could not
        // pass for full volume, 0.
        LONG volume = 1;
        g_App.effects[id]->GetVolume(&volume);
        return volume;
    }

    RecordingSound sound;
};

TEST_F(EffectsVolume, ReachesEveryLoadedEffectAndLeavesTheMusicsAlone) {
    g_App.shell.files.settings.effects = 30;
    g_App.shell.files.settings.music = 100;
    g_App.shell.ApplyVolumes();
    EXPECT_EQ(VolumeOf(SoundPickupCable), PlayerVolume(30));
    EXPECT_EQ(VolumeOf(SoundShipLoop), PlayerVolume(30));
    g_App.shell.files.settings.effects = 100;
    g_App.shell.files.settings.music = 20;
    g_App.shell.ApplyVolumes();
    EXPECT_EQ(VolumeOf(SoundPickupCable), 0);
    EXPECT_EQ(VolumeOf(SoundShipLoop), 0);
}

}  // namespace
