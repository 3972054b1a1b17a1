// The composition: a four-chord progression played five times, voices entering and leaving
// so that the last round thins out into the sparse opening again.
#include "music.h"

namespace {

constexpr float Beat = float(BeatSamples) / MusicRate;
constexpr float Bar = 4 * Beat;

// Am9, Fmaj7, Cmaj7, G6: root for the bass and the chord tones above it.
struct Chord {
    int root;
    int tones[4];
};
constexpr Chord Progression[4] = {
    {45, {57, 60, 64, 71}},  // A:  A3 C4 E4 B4
    {41, {57, 60, 64, 65}},  // F:  A3 C4 E4 F4
    {48, {55, 59, 64, 67}},  // C:  G3 B3 E4 G4
    {43, {55, 59, 62, 64}},  // G:  G3 B3 D4 E4
};

// Lead melody for one round of four bars: (beat within the round, length in beats, pitch).
struct Phrase {
    float beat, beats;
    int midi;
};
constexpr Phrase Melody[] = {
    {0, 3, 76}, {3, 1, 79}, {4, 2, 77}, {6, 2, 76}, {8, 3, 72}, {11, 1, 74}, {12, 4, 71},
};
constexpr Phrase Answer[] = {
    {0, 2, 81}, {2, 1, 79}, {3, 1, 76}, {4, 4, 77}, {8, 2, 79}, {10, 2, 76}, {12, 3, 74}, {15, 1, 71},
};

void Drums(std::vector<Note>& notes, float barStart, bool full) {
    for (int beat = 0; beat < 4; ++beat) {
        float t = barStart + beat * Beat;
        if (beat % 2 == 0)
            notes.push_back({Voice::Kick, t, 0, 0, full ? 0.9f : 0.6f, 0});
        else if (full)
            notes.push_back({Voice::Snap, t, 0, 0, 0.45f, 0.15f});
        notes.push_back({Voice::Hat, t + Beat / 2, 0, 0, full ? 0.5f : 0.35f, -0.3f});
        if (full) notes.push_back({Voice::Hat, t, 0, 0, 0.2f, 0.3f});
    }
}

void Arpeggio(std::vector<Note>& notes, float barStart, const Chord& chord, float velocity) {
    static const int order[8] = {0, 1, 2, 3, 2, 1, 3, 1};
    for (int k = 0; k < 8; ++k) {
        int midi = chord.tones[order[k]] + 12;
        notes.push_back({Voice::Arp, barStart + k * Beat / 2, Beat / 2, midi, velocity, k % 2 ? 0.45f : -0.45f});
    }
}

void Phrases(std::vector<Note>& notes, float roundStart, const Phrase* phrase, int count) {
    for (int i = 0; i < count; ++i)
        notes.push_back({Voice::Lead, roundStart + phrase[i].beat * Beat, phrase[i].beats * Beat * 0.95f,
                         phrase[i].midi, 0.55f, 0.1f});
}

}  // namespace

std::vector<Note> Score() {
    std::vector<Note> notes;
    for (int bar = 0; bar < Bars; ++bar) {
        const int round = bar / 4;
        const Chord& chord = Progression[bar % 4];
        const float t = bar * Bar;
        for (int i = 0; i < 4; ++i) notes.push_back({Voice::Pad, t, Bar, chord.tones[i], 0.35f, i % 2 ? 0.5f : -0.5f});
        notes.push_back({Voice::Bass, t, 2 * Beat, chord.root, 0.8f, 0});
        notes.push_back({Voice::Bass, t + 2.5f * Beat, 1.5f * Beat, chord.root + (bar % 2 ? 7 : 12), 0.6f, 0});
        if (round >= 1) Drums(notes, t, round == 2 || round == 3);
        if (round >= 1) Arpeggio(notes, t, chord, round == 4 ? 0.3f : 0.45f);
    }
    Phrases(notes, 2 * 4 * Bar, Melody, int(std::size(Melody)));
    Phrases(notes, 3 * 4 * Bar, Answer, int(std::size(Answer)));
    return notes;
}
