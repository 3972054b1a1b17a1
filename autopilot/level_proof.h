// Proving a level winnable: the autopilot flies it in a World of its own, a slice at a time, so that
// whoever asks (the editor) keeps drawing its frames meanwhile. The World flies on the caller's thread
// (it plays on the game's keys); the autopilot's plans, the slow part, are made on a worker thread
// while the World waits, so the frames flown are the same however the slices fall.
#pragma once

#include <chrono>
#include <future>
#include <string>

#include "autopilot/autopilot.h"
#include "world/world.h"

// The time a frame of the editor gives the proof: at 60 frames a second most of the frame is left.
constexpr std::chrono::milliseconds LevelProofSlice(6);

class LevelProof {
public:
    // The frame the proof flies by, as the game's frames at 60 per second.
    static constexpr double FrameLength = 1.0 / 60;
    // Game time the autopilot gets before the proof counts as failed.
    static constexpr double SecondsAllowed = 120;

    enum class Outcome { Running, Winnable, Failed };

    // The level is read from the text of a level file; nothing is flown yet.
    explicit LevelProof(const std::string& levelText, unsigned seed = 1);
    LevelProof(const LevelProof&) = delete;
    LevelProof& operator=(const LevelProof&) = delete;

    // Flies frames until `budget` has passed; the outcome after them. A plan still being made when
    // the budget ends is waited for in the next slice.
    Outcome Advance(std::chrono::steady_clock::duration budget);
    Outcome Result() const { return outcome; }
    // Game time flown; once winnable, the time at which the last planet was connected.
    double Seconds() const { return frames * FrameLength; }
    // Planets connected so far, and of how many.
    int Connected() const { return static_cast<int>(world.connectedPlanets.size()); }
    int Planets() const { return world.planetCount; }
    // Why a failed proof failed, in the game's capitals; empty otherwise.
    const std::string& Reason() const { return reason; }

private:
    void FlyFrame(const pilot::Field& field);
    void Fail(const char* why);

    World world;
    Autopilot pilot;
    int frames = 0;
    Outcome outcome = Outcome::Running;
    std::string reason;
    // Last, so that a proof dropped while planning waits for the worker before the pilot goes.
    std::future<void> planning;
};
