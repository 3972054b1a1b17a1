// A game state that writes down every call it receives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/game_state.h"

// Each entry is "name: call", so several states can share one log and still be told apart. The log
// is not owned and must outlive the state, because the destructor writes to it too.
struct RecordingState : CGameState {
    explicit RecordingState(std::vector<std::string>* log, std::string name = "state")
        : log(log), name(std::move(name)) {}
    ~RecordingState() override { Note("destroyed"); }
    void Display(IDirect3DDevice8*) override { Note("Display"); }
    void Update(float) override {
        Note("Update");
        // Runs after the note, so a hook that counts entries finds this Update among them. Calling
        // an empty std::function would throw, hence the test.
        if (onUpdate) onUpdate();
    }
    void OnChar(int c) override { Note("OnChar " + std::to_string(c)); }
    void OnKeyDown(int vk) override { Note("OnKeyDown " + std::to_string(vk)); }
    void OnMouse(int x, int y, int buttons) override {
        Note("OnMouse " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(buttons));
    }
    void OnMouseWheel(int step) override { Note("OnMouseWheel " + std::to_string(step)); }

    void Note(const std::string& what) { log->push_back(name + ": " + what); }
    std::vector<std::string>* log;
    std::string name;
    std::function<void()> onUpdate;
};
