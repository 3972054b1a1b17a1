// tetherlink-musicgen OUTDIR: composes the background music into OUTDIR/sounds/gameloop.ogg.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "music.h"

namespace {

Stereo Silence(size_t samples) { return {std::vector<float>(samples), std::vector<float>(samples)}; }

// Folds what rings on past the loop end onto its start: played in a loop, the end then runs
// into the start exactly as if the piece went on.
void FoldTail(std::vector<float>& channel) {
    for (size_t i = 0; i < size_t(TailSamples); ++i) channel[i] += channel[LoopSamples + i];
    channel.resize(LoopSamples);
}

// Removes each channel's mean and scales both alike to the peak.
void Finish(Stereo& music, float peak) {
    float top = 0;
    for (std::vector<float>* c : {&music.left, &music.right}) {
        double mean = 0;
        for (float s : *c) mean += s;
        mean /= double(c->size());
        for (float& s : *c) {
            s -= float(mean);
            top = std::max(top, std::fabs(s));
        }
    }
    for (std::vector<float>* c : {&music.left, &music.right})
        for (float& s : *c) s *= peak / top;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path sounds = std::filesystem::path(argv[1]) / "sounds";
    std::filesystem::create_directories(sounds);

    const size_t length = size_t(LoopSamples + TailSamples);
    Stereo dry = Silence(length), wet = Silence(length);
    for (const Note& note : Score()) Render(note, note.voice == Voice::Arp || note.voice == Voice::Lead ? wet : dry);
    Echo(wet, 0.5625f, 0.35f, 0.4f);  // a dotted eighth
    for (size_t i = 0; i < length; ++i) {
        dry.left[i] += wet.left[i];
        dry.right[i] += wet.right[i];
    }
    FoldTail(dry.left);
    FoldTail(dry.right);
    Finish(dry, 0.85f);  // headroom for the lossy encoder

    const std::filesystem::path out = sounds / "gameloop.ogg";
    if (!WriteOggVorbis(out, dry, 0.2f)) {
        std::fprintf(stderr, "musicgen: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
