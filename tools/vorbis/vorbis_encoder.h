// Ogg Vorbis streams made in memory with libvorbisenc.
#pragma once

#include <cstdint>
#include <vector>

// Encodes planar samples in [-1, 1] (one vector per channel, all of one length) at `quality`
// (libvorbisenc's VBR scale). A fixed `serial` makes the bytes the same on every run; `title`
// (may be null) becomes the TITLE comment.
std::vector<uint8_t> EncodeVorbis(const std::vector<std::vector<float>>& channels, int rate, float quality, int serial,
                                  const char* title);
