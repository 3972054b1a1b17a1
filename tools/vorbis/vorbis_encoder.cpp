/*
 * Encodes float channels into a complete Ogg Vorbis stream in memory. Samples go into the analysis
 * state in chunks, Drain moves the finished blocks through the bitrate stage into packets, and
 * AppendPages copies the pages made from them to the output. The three header packets must go in
 * before any audio.
 */
#include "vorbis_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace {

void AppendPages(ogg_stream_state& stream, bool flush, std::vector<uint8_t>& out) {
    ogg_page page;
    // Without `flush` only filled pages come out; with it the remainder is forced into a page too.
    // The page points into the stream's own memory, so its bytes are copied before the next call.
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    }
}

// Takes every packet the encoder has ready and keeps the pages that fill up.
void Drain(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream, std::vector<uint8_t>& out) {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            AppendPages(stream, false, out);
        }
    }
}

}  // namespace

std::vector<uint8_t> EncodeVorbis(const std::vector<std::vector<float>>& channels, int rate, float quality, int serial,
                                  const char* title) {
    std::vector<uint8_t> out;
    vorbis_info info;
    vorbis_info_init(&info);
    // The empty check comes first because channels[0] sets the length below. Unusable settings
    // also give an empty result.
    if (channels.empty() || vorbis_encode_init_vbr(&info, static_cast<long>(channels.size()), rate, quality) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    if (title) vorbis_comment_add_tag(&comment, "TITLE", title);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Flushing here makes the audio start on a fresh page, as Ogg Vorbis requires.
    AppendPages(stream, true, out);

    // The first channel's length is used for all, so no other may be shorter. 10000 samples go in
    // as 4096, 4096 and 1808.
    const size_t total = channels[0].size(), chunk = 4096;
    for (size_t at = 0; at < total; at += chunk) {
        const size_t n = std::min(chunk, total - at);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        for (size_t c = 0; c < channels.size(); ++c) std::copy_n(channels[c].begin() + at, n, buffer[c]);
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        Drain(dsp, block, stream, out);
    }
    vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
    Drain(dsp, block, stream, out);
    // The last page is rarely full, so it has to be forced out.
    AppendPages(stream, true, out);

    // Torn down in reverse order of setup: the block refers to the analysis state, and that to
    // `info`, which therefore goes last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}
