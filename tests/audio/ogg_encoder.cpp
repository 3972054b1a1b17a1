/*
 * Makes Ogg Vorbis files from generated samples and decodes them again as a reference for the
 * player. Samples go from Tone through EncodeOgg to WriteBytes, under a name from TempPath, and
 * DecodeOgg reads the file back. Vorbis is lossy, so tests compare with the decoded samples, not
 * with those Tone made.
 */
#include "tests/audio/ogg_encoder.h"

#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "vorbis_encoder.h"

std::vector<uint8_t> EncodeOgg(const std::vector<int16_t>& samples, int channels, int rate) {
    std::vector<std::vector<float>> planes(static_cast<size_t>(channels));
    for (size_t i = 0; i < samples.size(); ++i) planes[i % channels].push_back(samples[i] / 32768.0f);
    return EncodeVorbis(planes, rate, 0.1f, 1, nullptr);
}

std::vector<int16_t> Tone(int frames, int channels) {
    std::vector<int16_t> samples(static_cast<size_t>(frames) * channels);
    uint32_t noise = 12345;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            noise = noise * 1664525u + 1013904223u;
            const int hiss = static_cast<int>(noise >> 21) - 1024;  // keeps the pages coming
            // The hiss lies in -1024..1023, so values stay within 976..15023: they fit 16 bits and
            // are never zero.
            samples[i * channels + c] = static_cast<int16_t>(8000 + 6000 * std::sin(i * (0.03 + 0.01 * c)) + hiss);
        }
    return samples;
}

std::vector<int16_t> DecodeOgg(const std::string& path, int* errors) {
    std::vector<int16_t> samples;
    if (errors) *errors = 0;
    FILE* file = std::fopen(path.c_str(), "rb");
    OggVorbis_File decoder;
    if (!file || ov_open(file, &decoder, nullptr, 0) != 0) {
        // ov_open takes over the file only when it succeeds, and ov_clear then closes it; after a
        // failure it must be closed here.
        if (file) std::fclose(file);
        return samples;
    }
    char chunk[4096];
    int section = 0;
    for (;;) {
        // Asks for little-endian, 16-bit, signed samples. The result counts bytes, hence n / 2
        // below.
        const long n = ov_read(&decoder, chunk, sizeof chunk, 0, 2, 1, &section);
        if (n == 0) break;
        if (n < 0) {
            if (errors) ++*errors;
            continue;
        }
        const auto* values = reinterpret_cast<const int16_t*>(chunk);
        samples.insert(samples.end(), values, values + n / 2);
    }
    ov_clear(&decoder);
    return samples;
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

std::string TempPath(const std::string& name) {
    // The process id keeps test programs running at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("tetherlink-audio-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}
