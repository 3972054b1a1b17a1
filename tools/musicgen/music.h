// The background music: a calm loop of 20 bars at 80 beats per minute.
#pragma once

#include <string>
#include <vector>

constexpr int MusicRate = 44100;
constexpr int BeatSamples = MusicRate * 3 / 4;  // 80 bpm
constexpr int BarSamples = 4 * BeatSamples;
constexpr int Bars = 20;
constexpr int LoopSamples = Bars * BarSamples;  // exactly 60 s
// Rendered past the loop end so that releases and echoes can be folded onto the start.
constexpr int TailSamples = 4 * BarSamples;

enum class Voice { Pad, Bass, Arp, Lead, Kick, Hat, Snap };

struct Note {
    Voice voice;
    float start;     // seconds
    float length;    // seconds (held notes); the percussive voices ignore it
    int midi;        // pitch; ignored by the drums
    float velocity;  // 0..1
    float pan;       // -1 left .. 1 right
};

struct Stereo {
    std::vector<float> left, right;
};

// The whole score, in no particular order.
std::vector<Note> Score();

// Adds one note into the buffers (which are long enough for the loop and its tail).
void Render(const Note& note, Stereo& out);

// A ping-pong echo on a bus, in place.
void Echo(Stereo& bus, float delaySeconds, float feedback, float mix);

// Encodes interleaved-by-channel float samples as Ogg Vorbis; false on failure.
bool WriteOggVorbis(const std::string& path, const Stereo& music, float quality);
