#include "tests/audio/ogg_encoder.h"

#include <unistd.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

void AppendPage(const ogg_page& page, std::vector<uint8_t>& out) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> EncodeOgg(const std::vector<int16_t>& samples, int channels, int rate) {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, channels, rate, 0.1f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::vector<uint8_t> out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) AppendPage(page, out);

    const auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) AppendPage(page, out);
            }
        }
    };
    const int frames = static_cast<int>(samples.size()) / channels;
    constexpr int Chunk = 1024;
    for (int at = 0; at < frames; at += Chunk) {
        const int count = std::min(Chunk, frames - at);
        float** planes = vorbis_analysis_buffer(&dsp, count);
        for (int i = 0; i < count; ++i)
            for (int c = 0; c < channels; ++c) planes[c][i] = samples[(at + i) * channels + c] / 32768.0f;
        vorbis_analysis_wrote(&dsp, count);
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page)) AppendPage(page, out);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

std::vector<int16_t> Tone(int frames, int channels) {
    std::vector<int16_t> samples(static_cast<size_t>(frames) * channels);
    uint32_t noise = 12345;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            noise = noise * 1664525u + 1013904223u;
            const int hiss = static_cast<int>(noise >> 21) - 1024;  // keeps the pages coming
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
        if (file) std::fclose(file);
        return samples;
    }
    char chunk[4096];
    int section = 0;
    for (;;) {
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
    const auto dir = std::filesystem::temp_directory_path() / ("tetherlink-audio-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}
