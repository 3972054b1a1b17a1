#include "autopilot/level_proof.h"

#include <algorithm>

#include "app/application.h"
#include "autopilot/pilot_field.h"

namespace {

// The proof's World plays on the game's own keys and sound effects: for one frame the keys are the
// pilot's alone and the effects are silent, and then the player's keys and sounds are back.
class PilotAtTheKeys {
public:
    explicit PilotAtTheKeys(const pilot::Keys& keys) {
        std::copy(std::begin(g_App.keyDown), std::end(g_App.keyDown), heldKeys);
        std::copy(std::begin(g_App.effects), std::end(g_App.effects), sounds);
        std::fill(std::begin(g_App.effects), std::end(g_App.effects), nullptr);
        // Every key up first: a letter the player holds steers too outside classic play.
        std::fill(std::begin(g_App.keyDown), std::end(g_App.keyDown), false);
        g_App.keyDown[VK_LEFT] = keys.left;
        g_App.keyDown[VK_RIGHT] = keys.right;
        g_App.keyDown[VK_UP] = keys.up;
        g_App.keyDown[VK_DOWN] = keys.down;
    }
    ~PilotAtTheKeys() {
        std::copy(std::begin(heldKeys), std::end(heldKeys), g_App.keyDown);
        std::copy(std::begin(sounds), std::end(sounds), g_App.effects);
    }
    PilotAtTheKeys(const PilotAtTheKeys&) = delete;
    PilotAtTheKeys& operator=(const PilotAtTheKeys&) = delete;

private:
    bool heldKeys[256];
    IDirectSoundBuffer* sounds[SoundCount];
};

}  // namespace

LevelProof::LevelProof(const std::string& levelText, unsigned seed) : pilot(seed) {
    world.LoadLevelText(levelText);
    if (world.planetCount == 0)
        Fail("THERE ARE NO PLANETS");
    else if (!pilot::ReadField(world).ship)
        Fail("THERE IS NO SHIP");
}

LevelProof::Outcome LevelProof::Advance(std::chrono::steady_clock::duration budget) {
    const auto end = std::chrono::steady_clock::now() + budget;
    // At least one step, however small the budget.
    do {
        if (outcome != Outcome::Running) break;
        if (planning.valid()) {
            if (planning.wait_until(end) != std::future_status::ready) break;
            planning.get();
            FlyFrame(pilot::ReadField(world));
            continue;
        }
        pilot::Field field = pilot::ReadField(world);
        if (pilot.PlanDue(field, 1))
            planning = std::async(std::launch::async, [this, field = std::move(field)] { pilot.Replan(field); });
        else
            FlyFrame(field);
    } while (std::chrono::steady_clock::now() < end);
    return outcome;
}

void LevelProof::FlyFrame(const pilot::Field& field) {
    {
        PilotAtTheKeys keys(pilot.Steer(field));
        world.Update(static_cast<float>(FrameLength));
    }
    ++frames;
    world.lostCables.clear();
    if (world.AllPlanetsConnected())
        outcome = Outcome::Winnable;
    else if (Seconds() >= SecondsAllowed)
        Fail("NOT WON IN TWO MINUTES");
}

void LevelProof::Fail(const char* why) {
    outcome = Outcome::Failed;
    reason = why;
}
