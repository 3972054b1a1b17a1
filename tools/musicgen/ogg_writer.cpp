// Ogg Vorbis encoding with libvorbisenc. A fixed stream serial number keeps the file the
// same on every run.
#include "music.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

namespace {

bool WritePages(ogg_stream_state& stream, FILE* f, bool flush)
{
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        if (std::fwrite(page.header, 1, size_t(page.header_len), f) != size_t(page.header_len) ||
            std::fwrite(page.body, 1, size_t(page.body_len), f) != size_t(page.body_len))
            return false;
    }
    return true;
}

// Takes every packet the encoder has ready and writes the pages that fill up.
bool Drain(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream, FILE* f)
{
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            if (!WritePages(stream, f, false))
                return false;
        }
    }
    return true;
}

}  // namespace

bool WriteOggVorbis(const std::string& path, const Stereo& music, float quality)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    vorbis_info info;
    vorbis_info_init(&info);
    bool ok = vorbis_encode_init_vbr(&info, 2, MusicRate, quality) == 0;
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", "Tetherlink game loop");
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    if (ok) {
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, 0x7E7E0001);
        ogg_packet header, commentHeader, codeHeader;
        vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &commentHeader);
        ogg_stream_packetin(&stream, &codeHeader);
        ok = WritePages(stream, f, true);
        const size_t total = music.left.size(), chunk = 4096;
        for (size_t at = 0; ok && at < total; at += chunk) {
            const size_t n = std::min(chunk, total - at);
            float** buffer = vorbis_analysis_buffer(&dsp, int(n));
            for (size_t i = 0; i < n; ++i) {
                buffer[0][i] = music.left[at + i];
                buffer[1][i] = music.right[at + i];
            }
            vorbis_analysis_wrote(&dsp, int(n));
            ok = Drain(dsp, block, stream, f);
        }
        vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
        ok = ok && Drain(dsp, block, stream, f);
        ok = ok && WritePages(stream, f, true);
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return std::fclose(f) == 0 && ok;
}
