// The effects are canonical PCM WAV files the game's loader accepts, clean and unclipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/case_names.h"

namespace {

// Holds a whole file and reads its fields low byte first. The readers check no bounds, so a caller
// must know the offset exists.
struct Wav {
    std::string bytes;
    uint32_t U32(size_t at) const {
        // Going through uint8_t keeps a byte above 127 from sign-extending over the others; the
        // top byte is widened first so its shift cannot reach an int's sign bit.
        return uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8 | uint8_t(bytes[at + 2]) << 16 |
               uint32_t(uint8_t(bytes[at + 3])) << 24;
    }
    uint16_t U16(size_t at) const { return uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8); }
    std::vector<int> Samples() const {
        std::vector<int> s;
        // Samples follow the 44-byte header that IsCanonicalMono16BitPcm pins down. An odd last
        // byte is dropped, and the int16_t cast restores the sign: FF FF reads as 65535 and
        // becomes -1.
        for (size_t at = 44; at + 1 < bytes.size(); at += 2) s.push_back(int16_t(U16(at)));
        return s;
    }
};

Wav Load(const char* name) {
    std::ifstream in(std::string(TETHERLINK_SOURCE_DIR) + "/sounds/" + name, std::ios::binary);
    // A file that cannot be opened gives empty bytes, which the tests' size and emptiness
    // assertions catch.
    return {{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}};
}

class Effect : public testing::TestWithParam<const char*> {};

TEST_P(Effect, IsCanonicalMono16BitPcm) {
    Wav w = Load(GetParam());
    // Fatal, because the header reads below would run past the end of a shorter file.
    ASSERT_GT(w.bytes.size(), 44u);
    EXPECT_EQ(w.bytes.compare(0, 4, "RIFF"), 0);
    EXPECT_EQ(w.bytes.compare(8, 8, "WAVEfmt "), 0);
    EXPECT_EQ(w.U32(16), 16u);
    EXPECT_EQ(w.U16(20), 1);       // PCM
    EXPECT_EQ(w.U16(22), 1);       // mono
    EXPECT_EQ(w.U32(24), 44100u);  // the mixer's rate: played unconverted
    EXPECT_EQ(w.U16(32), 2);       // block alignment
    EXPECT_EQ(w.U16(34), 16);      // bits
    EXPECT_EQ(w.bytes.compare(36, 4, "data"), 0);
    // No chunk may follow the samples: a 1044-byte file must state 1000 here and 1036 at offset 4.
    EXPECT_EQ(w.U32(40), w.bytes.size() - 44);
    EXPECT_EQ(w.U32(4), w.bytes.size() - 8);
}

TEST_P(Effect, IsNeitherClippedNorOffCentre) {
    std::vector<int> s = Load(GetParam()).Samples();
    ASSERT_FALSE(s.empty());
    long long sum = 0;
    int peak = 0;
    for (int v : s) {
        sum += v;
        peak = std::max(peak, std::abs(v));
    }
    EXPECT_LT(peak, 32000);
    // The mean sample is the constant offset from zero.
    EXPECT_LT(std::abs(double(sum) / double(s.size())), 16.0);
}

INSTANTIATE_TEST_SUITE_P(Sounds, Effect,
                         testing::Values("pickup-cable.wav", "cable-connect.wav", "cable-lost.wav", "leveldone.wav",
                                         "shiploop.wav"),
                         StringName());

TEST(ShipLoop, RunsFromItsEndIntoItsStartWithoutAJump) {
    std::vector<int> s = Load("shiploop.wav").Samples();
    ASSERT_GT(s.size(), 2u);
    int steepest = 0;
    // The largest step inside the loop is the yardstick for the step across its seam.
    for (size_t i = 1; i < s.size(); ++i) steepest = std::max(steepest, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), steepest);
}

TEST(OneShotEffects, StartAndEndInSilence) {
    for (const char* name : {"pickup-cable.wav", "cable-connect.wav", "cable-lost.wav", "leveldone.wav"}) {
        std::vector<int> s = Load(name).Samples();
        ASSERT_FALSE(s.empty());
        EXPECT_LT(std::abs(s.front()), 200) << name;
        EXPECT_LT(std::abs(s.back()), 200) << name;
    }
}

}  // namespace
