// Test helpers: Ogg Vorbis files made on the spot, and their reference decoding.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Encodes interleaved 16-bit samples to Ogg Vorbis bytes.
std::vector<uint8_t> EncodeOgg(const std::vector<int16_t>& samples, int channels, int rate);
// A tone with a little hiss, `frames` frames long, whose samples are never zero.
std::vector<int16_t> Tone(int frames, int channels);
// Every sample ov_read gives for the file, skipping decoding errors; `errors` counts them.
std::vector<int16_t> DecodeOgg(const std::string& path, int* errors = nullptr);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// A fresh file name in the test's temporary directory.
std::string TempPath(const std::string& name);
