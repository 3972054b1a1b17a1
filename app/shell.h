// What the shell adds around the game: pause, the master volume and its readout, the continue line
// on the title screen, and the remembered settings and progress. It watches the window's messages
// and draws over the state's picture; the states know nothing of it.
#pragma once

#include <optional>

#include "app/command_line.h"
#include "app/play_marks.h"
#include "app/saved_files.h"
#include "platform/win32/win32.h"

class CGameState;

class CShell {
public:
    static constexpr float ReadoutSeconds = 1.5f;

    // Reads (or with --forget removes) the saved files and sets the mixer's master volume.
    void Start(const CommandLine& commandLine);
    // Sees a window message before the state does; true when the state must not see it.
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // `leaving` (null if there was none) gives way to the next state or to the end of the program:
    // the level to continue at, and no pause outside play.
    void OnStateChange(const CGameState* leaving);
    // After the frame's drawing and update: the readout's clock, and the files if something changed.
    void AfterFrame(float elapsed);
    // Over the state's picture: the marks over play, the pause notice, the volume readout, the continue line.
    void DrawOverlay();

    // The game exactly as first made: none of the additions draw, save progress or pause by themselves.
    bool Classic() const { return classic; }
    bool Paused() const { return paused; }
    int Volume() const { return files.settings.volume; }
    bool Muted() const { return files.settings.muted; }
    // Why a cable was lost in the frame just run, if one was.
    std::optional<CableLossReason> LostThisFrame() const { return marks.LostThisFrame(); }
    // Should the game start in fullscreen: the command line first, else the remembered choice.
    bool StartsFullscreen() const;

    CSavedFiles files;

private:
    void SetPaused(bool on);
    void ChangeVolume(int step);
    void ToggleMute();
    void ApplyVolume();
    // Keeps the level a state plays as the one to continue at, or clears it for a finished game.
    void RememberLevel(int level);
    // The saved level is offered on this screen: "c" starts it, and a line says so.
    bool ContinueOffered() const;

    CommandLine::Display display = CommandLine::Display::Remembered;
    bool classic = false;
    bool autopause = true;
    bool paused = false;
    float readoutLeft = 0;
    CPlayMarks marks;
};
