// The shipped sounds at the volumes the game plays them (effects at full volume, the music at 50
// percent): the hum a little under the music, the effects over it, and no mix of them can clip.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "audio/direct_sound_ogg.h"

namespace {

const std::string Sounds = std::string(TETHERLINK_SOURCE_DIR) + "/sounds/";
const char* const OneShots[] = {"pickup-cable.wav", "cable-connect.wav", "cable-lost.wav", "leveldone.wav"};

struct Samples {
    std::vector<float> values;  // of full scale
    int rate = 0;
    float Peak() const {
        float top = 0;
        for (float v : values) top = std::max(top, std::fabs(v));
        return top;
    }
    float Rms() const {
        const double power =
            std::accumulate(values.begin(), values.end(), 0.0, [](double sum, float v) { return sum + double(v) * v; });
        return float(std::sqrt(power / double(values.size())));
    }
};

float Decibels(float ratio) { return 20 * std::log10(ratio); }

// A canonical mono 16-bit WAV file, as the sounds test checks.
Samples LoadWav(const std::string& name) {
    std::ifstream in(Sounds + name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Samples s;
    if (bytes.size() <= 44) return s;
    s.rate = uint8_t(bytes[24]) | uint8_t(bytes[25]) << 8 | uint8_t(bytes[26]) << 16;
    for (size_t at = 44; at + 1 < bytes.size(); at += 2)
        s.values.push_back(float(int16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8)) / 32768);
    return s;
}

// Both channels of the music, decoded as the game's player decodes it, at the game's volume.
Samples LoadMusic() {
    Samples s;
    OggVorbis_File file;
    if (ov_fopen((Sounds + "gameloop.ogg").c_str(), &file) != 0) return s;
    s.rate = int(ov_info(&file, -1)->rate);
    const float gain = float(std::pow(10.0, CDirectSoundOgg::VolumeTable[50] / 2000.0));
    char buffer[8192];
    int section;
    for (long n; (n = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0;)
        for (long at = 0; at + 1 < n; at += 2)
            s.values.push_back(gain * float(int16_t(uint8_t(buffer[at]) | uint8_t(buffer[at + 1]) << 8)) / 32768);
    ov_clear(&file);
    return s;
}

class Mix : public testing::Test {
protected:
    static void SetUpTestSuite() { music = new Samples(LoadMusic()); }
    static void TearDownTestSuite() { delete music; }
    static Samples* music;
};
Samples* Mix::music = nullptr;

// Close enough under the music to be heard over it, far enough not to drown it.
TEST_F(Mix, HumSitsThreeToSixDecibelsUnderTheMusic) {
    ASSERT_FALSE(music->values.empty());
    const Samples hum = LoadWav("shiploop.wav");
    ASSERT_FALSE(hum.values.empty());
    const float below = Decibels(music->Rms() / hum.Rms());
    EXPECT_GE(below, 3) << "music " << Decibels(music->Rms()) << " dBFS, hum " << Decibels(hum.Rms()) << " dBFS";
    EXPECT_LE(below, 6) << "music " << Decibels(music->Rms()) << " dBFS, hum " << Decibels(hum.Rms()) << " dBFS";
}

// The whole music loop with the hum looping under it on both channels, as the mixer sums them.
TEST_F(Mix, ThrustRaisesTheMixByAtLeastOneAndAHalfDecibels) {
    ASSERT_FALSE(music->values.empty());
    const Samples hum = LoadWav("shiploop.wav");
    ASSERT_FALSE(hum.values.empty());
    ASSERT_EQ(hum.rate, music->rate);
    Samples thrusting = *music;
    for (size_t i = 0; i < thrusting.values.size(); ++i) thrusting.values[i] += hum.values[i / 2 % hum.values.size()];
    EXPECT_GE(Decibels(thrusting.Rms() / music->Rms()), 1.5f);
    EXPECT_LT(thrusting.Peak(), 0.98f);
}

TEST_F(Mix, EveryOneShotEffectPeaksOverTheMusic) {
    for (const char* name : OneShots) EXPECT_GT(LoadWav(name).Peak(), music->Peak()) << name;
}

TEST_F(Mix, MusicHumAndTheTwoLoudestEffectsAtTheirPeaksStayUnderFullScale) {
    std::vector<float> peaks;
    for (const char* name : OneShots) peaks.push_back(LoadWav(name).Peak());
    std::sort(peaks.rbegin(), peaks.rend());
    const float worst = music->Peak() + LoadWav("shiploop.wav").Peak() + peaks[0] + peaks[1];
    EXPECT_GT(music->Peak(), 0.1f);
    EXPECT_LT(worst, 0.98f);
}

// The share of the signal's energy above `cutoff`, from its discrete Fourier transform.
double EnergyShareAbove(const Samples& s, double cutoff) {
    const size_t n = s.values.size();
    double above = 0, total = 0;
    for (size_t k = 1; k <= n / 2; ++k) {
        double re = 0, im = 0;
        const double w = 2 * M_PI * double(k) / double(n);
        for (size_t i = 0; i < n; ++i) {
            re += s.values[i] * std::cos(w * double(i));
            im -= s.values[i] * std::sin(w * double(i));
        }
        const double energy = re * re + im * im;
        total += energy;
        if (double(k) * s.rate / double(n) > cutoff) above += energy;
    }
    return above / total;
}

TEST(PickupCable, StaysBelowAFewKilohertz) {
    const Samples pickup = LoadWav("pickup-cable.wav");
    ASSERT_FALSE(pickup.values.empty());
    EXPECT_LT(EnergyShareAbove(pickup, 4000), 1e-4);
}

}  // namespace
