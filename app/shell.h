// What the shell adds around the game: pause, the volumes and their readout, the continue line, the
// settings screen and the level editor's key on the title screen, and the remembered settings and
// progress. It watches the window's messages and draws over the state's picture; the states know
// nothing of it.
#pragma once

#include <optional>

#include "app/command_line.h"
#include "app/level_clock.h"
#include "app/level_set.h"
#include "app/play_marks.h"
#include "app/run_file.h"
#include "app/run_recorder.h"
#include "app/saved_files.h"
#include "app/settings_screen.h"
#include "platform/win32/win32.h"

class CGameState;
class World;

// The level a recorded run starts with, built from the same random numbers.
struct RunStart {
    int level;
    std::string randomState;  // as SaveRandomState gives it
    float stepClock;          // what the World's fixed steps had left over when the run began
};

// A level completed in the frame just run.
struct Completion {
    int level;
    double seconds;
    bool newBest;
};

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
    // The frame pass has read its time step and is about to update the state: the step to use,
    // which is the recorded one while a run is watched (or 0 while it holds the frame).
    float FrameBegins(float elapsed);
    // After the frame's drawing and update: the readout's clock, the run's end, and the files if
    // something changed.
    void AfterFrame(float elapsed);
    // A level is about to be built by `owner`: the random numbers it is built from are what its
    // run records (outside classic play), or what the run being re-played recorded.
    void BeforeLevelLoad(const CGameState* owner, int level);
    // The first screen: the title, or the level of a run to re-play.
    CGameState* FirstState();
    // The game begins with this run's level (the harness's re-play and the watch).
    void StartWithRun(const RunStart& start) { runStart = start; }
    // Plays the best run of `level` back from the next frame on; false when it has none.
    bool WatchBest(int level);
    // Plays `set` until the title comes back, then the set played before (the level select's choice).
    void PlaySetUntilTheTitle(const LevelSet& set);
    // A run is being played back.
    bool Watching() const { return watching.has_value(); }
    // The watched run's next frame is not due yet: this frame pass leaves the state as it is.
    bool HoldsFrame() const { return frameHeld; }
    // Where the level's best run had its ship at this point of the level, when the ghost is shown.
    std::optional<ShipPose> GhostPose() const;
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
    // The best time of the level in play; nothing without one or outside play.
    std::optional<double> BestTime() const;
    // The level completed in the frame just run, if one was.
    std::optional<Completion> CompletedThisFrame() const { return completedThisFrame; }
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
    // What the player does while a run plays back: true when the run alone may do it.
    bool TakenByWatch(UINT message, WPARAM wParam);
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
    // Keeps the time of the completed run and, when it is the level's best, the run itself.
    void FinishRun(double seconds);
    void SaveRun(const std::string& text) const;
    std::filesystem::path RunFileOf(int level, const std::string& hash) const;
    // Watches `run` from its level's start, unless it was made on another level file than ours.
    bool Watch(RunFile run);
    // The watched run's events for the frame now beginning, as if they came from the window.
    void PlayBackInputs(const RunFile::Frame& frame);
    // The World of the watched run's frame against the one recorded: the first frame it went
    // another way on is said once.
    void CheckWatched(const World& world);
    void DrawGhost() const;
    // The level completed on screen now, for the line over "COMPLETED!".
    void DrawCompletionLine() const;
    // The title: "l" opens the level select.
    bool LevelSelectOffered() const;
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
    RunRecorder recorder;
    std::optional<RunStart> runStart;
    std::optional<LevelSet> setBeforeSelect;  // what the title plays again once it is back
    std::optional<Completion> completedThisFrame;
    std::optional<Completion> shownCompletion;  // until the level on screen changes
    std::optional<RunFile> ghost;               // the best run of the level in play
    std::optional<RunFile> watching;            // the run played back
    bool watchStarts = false;                   // its level is being built
    bool playingBack = false;
    bool watchDiverged = false;
    double watchClock = 0;  // time passed that the watched run's frames have not used yet
    bool frameHeld =
        false;  // this frame pass waits for the watched run's next frame              // its events are being handled
    const CGameState* watchState = nullptr;  // the state that plays it
};
