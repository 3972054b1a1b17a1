// What the shell adds around the game: pause, the volumes and their readout, the continue line, the
// settings screen and the level editor's key on the title screen, and the remembered settings and
// progress. It watches the window's messages and draws over the state's picture; the states know
// nothing of it.
#pragma once

#include <optional>

#include "app/command_line.h"
#include "app/level_clock.h"
#include "app/play_marks.h"
#include "app/saved_files.h"
#include "app/settings_screen.h"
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
    // Over the state's picture: the marks over play, the heads-up line, the pause notice, the
    // volume readout, the continue line, the screen's hint, the settings screen, the mute mark and
    // the keys.
    void DrawOverlay();
    // The volumes of the settings on the mixer, the music and every effect loaded so far; once the
    // effects are loaded, and again with each change.
    void ApplyVolumes();

    // The game exactly as first made: none of the additions draw, save progress or pause by themselves.
    bool Classic() const { return classic; }
    bool Paused() const { return paused; }
    // The list of keys covers the screen (and holds play while it does).
    bool KeysShown() const { return keysShown; }
    // Seconds of game time the level in play has run; nothing outside play.
    std::optional<double> LevelTime() const;
    int Volume() const { return files.settings.volume; }
    bool Muted() const { return files.settings.muted; }
    // Why a cable was lost in the frame just run, if one was.
    std::optional<CableLossReason> LostThisFrame() const { return marks.LostThisFrame(); }
    bool SettingsShown() const { return settingsScreen.Shown(); }
    // Should the game start in fullscreen: the command line first, else the remembered choice.
    bool StartsFullscreen() const;

    CSavedFiles files;
    // Fed around every update the state gets.
    LevelClock levelClock;

private:
    void SetPaused(bool on);
    // Focus lost or the window minimised, with auto-pause on.
    void AutoPause();
    // Shows or hides the keys; play pauses under them and goes on when they go, unless paused before.
    void ShowKeys(bool on);
    // The keyboard while the keys are shown: true when the state must not see the message.
    bool OnKeysMessage(UINT message, WPARAM wParam);
    // The heads-up line, the title's and completion screen's hints.
    void DrawAdditions();
    void ChangeVolume(int step);
    void ToggleMute();
    // Classic play and auto-pause from the command line and the settings.
    void ApplyModes();
    // A change made on the settings screen takes effect at once.
    void ApplySettings();
    // Keeps the level a state plays as the one to continue at, or clears it for a finished game.
    void RememberLevel(int level);
    // The saved level is offered on this screen: "c" starts it, and a line says so.
    bool ContinueOffered() const;
    // "e" opens the level editor: on the title screen, not in classic play.
    bool EditorOffered() const;

    CommandLine::Display display = CommandLine::Display::Remembered;
    bool classicAsked = false;     // by the command line, whatever the settings say
    bool autopauseAllowed = true;  // by the command line
    bool classic = false;
    bool autopause = true;
    CSettingsScreen settingsScreen;
    bool paused = false;
    bool keysShown = false;
    bool pausedForKeys = false;
    float readoutLeft = 0;
    CPlayMarks marks;
};
