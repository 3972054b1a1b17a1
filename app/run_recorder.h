// A level's run as it is played, in the harness's input-script format: the level, its hash, the
// program's version, the World's step clock and the random numbers' state it was built from, then every frame's time
// step with a fingerprint of the World after it, and every input event on the frame it came before. The man page
// tetherlink-replay(6) describes the format.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win32/win32.h"

class CGameState;
class World;

class RunRecorder {
public:
    // `owner` loaded the level, built from `randomState`: the run's first frame is the first that begins with it
    // as the state in play. A run begun before is dropped.
    void Arm(const CGameState* owner, int level, const std::string& hash, const std::string& randomState);
    // `leaving` gives way to another state: its run is over.
    void Leaving(const CGameState* leaving) {
        if (leaving == owner) armed = started = false;
    }
    // A window message as it comes; input is kept for the frame it comes before.
    void OnMessage(UINT message, WPARAM wParam);
    // A frame pass with `current` in play begins with this time step; `keyDown` is the keys held.
    void FrameBegins(const CGameState* current, float elapsed, const bool keyDown[256]);
    // The World the frame left, `seconds` into the level; true once, on the frame its last planet is
    // connected.
    bool FrameEnds(const World& world, double seconds);

    bool Started() const { return started; }
    // The run's frames are being counted: it has begun and is not complete.
    bool Recording() const { return started && !completed; }
    int Level() const { return level; }
    const std::string& Hash() const { return hash; }
    long Frames() const { return frame; }
    // The whole run, ending with its completion in `seconds` on the last frame.
    std::string Text(double seconds) const;

private:
    void Event(const std::string& event);

    const CGameState* owner = nullptr;
    bool armed = false;
    bool started = false;
    bool completed = false;
    int level = 0;
    std::string hash;
    std::string randomState;
    long frame = 0;
    float step = 0;
    std::string pending;  // the events for the next frame, one a line without its number
    std::string text;     // the frames so far
};
