// The music as an Ogg Vorbis file. A fixed stream serial number keeps the file the same on every run.
#include <cstdio>

#include "music.h"
#include "vorbis_encoder.h"

bool WriteOggVorbis(const std::string& path, const Stereo& music, float quality) {
    const std::vector<uint8_t> bytes =
        EncodeVorbis({music.left, music.right}, MusicRate, quality, 0x7E7E0001, "Tetherlink game loop");
    if (bytes.empty()) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && written;
}
