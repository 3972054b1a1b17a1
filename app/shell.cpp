// Pause, volumes, continue, settings and remembering, as the shell around the states.
#include "app/shell.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/application.h"
#include "app/editor/editor_state.h"
#include "app/field_size.h"
#include "app/key_repeat.h"
#include "app/keys_overlay.h"
#include "app/level_select.h"
#include "app/level_set.h"
#include "app/mute_mark.h"
#include "app/shadowed_text.h"
#include "app/window_size.h"
#include "audio/player_volume.h"
#include "platform/d3dx/d3dx8.h"
#include "platform/host/gnu_options.h"
#include "states/level_limit.h"
#include "states/play_state.h"

namespace {

constexpr D3DCOLOR White = 0xFFFFFFFF;

bool IsVolumeUp(WPARAM key) { return key == VK_OEM_PLUS || key == VK_ADD; }
bool IsVolumeDown(WPARAM key) { return key == VK_OEM_MINUS || key == VK_SUBTRACT; }

}  // namespace

// While a run plays back the player's keys and the window's focus are not the run's: only Esc,
// which leaves it, and the sound keys get through.
bool CShell::TakenByWatch(UINT message, WPARAM wParam) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP: return wParam != VK_ESCAPE && wParam != 'M' && !IsVolumeUp(wParam) && !IsVolumeDown(wParam);
    case WM_CHAR: return wParam != EscapeCharacter;
    case WM_KILLFOCUS:
    case WM_SETFOCUS: return true;
    case WM_SIZE: return wParam == SIZE_MINIMIZED;
    default: return false;
    }
}

void CShell::Start(const CommandLine& commandLine) {
    display = commandLine.display;
    if (commandLine.forget)
        files.Forget();
    else
        files.Load();
    classicAsked = commandLine.classic;
    autopauseAllowed = commandLine.autopause;
    ApplyModes();
    PlayLevelSet(LevelSet());
    if (!commandLine.levels.empty()) ChooseLevelSet(commandLine.levels, classic);
    ApplyVolumes();
    if (commandLine.watch.empty()) return;
    if (auto run = LoadRunFile(commandLine.watch))
        Watch(std::move(*run));
    else if (!std::filesystem::exists(commandLine.watch))
        std::fprintf(stderr, "tetherlink: no run %s to watch\n", Printable(commandLine.watch).c_str());
}

void CShell::ApplyModes() {
    classic = classicAsked || files.settings.classic;
    autopause = !classic && autopauseAllowed && files.settings.autopause;
    Direct3DShowPictureEdge(!classic);
    D3DXRingFontLines(!classic);
}

bool CShell::StartsFullscreen() const {
    if (display == CommandLine::Display::Remembered) return !classic && files.settings.fullscreen;
    return display == CommandLine::Display::Fullscreen;
}

bool CShell::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const bool typing = g_App.currentState && g_App.currentState->TakesText();
    if (typing && (message == WM_KEYDOWN || message == WM_CHAR)) return false;
    recorder.OnMessage(message, wParam);
    if (watching && !playingBack && TakenByWatch(message, wParam)) return true;
    switch (message) {
    case WM_KEYDOWN:
        // Switches change once a press; the volume steps go on while their key is held.
        if (wParam == 'M' && !IsKeyRepeat(lParam)) ToggleMute();
        if (IsVolumeUp(wParam)) ChangeVolume(+Settings::VolumeStep);
        if (IsVolumeDown(wParam)) ChangeVolume(-Settings::VolumeStep);
        if (OnKeysMessage(message, wParam)) return true;
        // P is for keyboards without a Pause key; on the title it is only the "p" that plays.
        if (!IsKeyRepeat(lParam) && (wParam == VK_PAUSE || (wParam == 'P' && !classic))) SetPaused(!paused);
        // The key, not its character, opens the settings screen: only the key says whether it is the
        // keyboard's auto-repeat. Also in classic play, since the screen is the only way back out of it.
        if (!settingsScreen.Shown()) {
            if (wParam != 'O' || IsKeyRepeat(lParam) || !g_App.currentState || !g_App.currentState->OffersSettings())
                return false;
            settingsScreen.Show();
            return true;
        }
        if (settingsScreen.OnKeyDown(wParam, IsKeyRepeat(lParam), files.settings)) ApplySettings();
        return true;
    case WM_CHAR:
        if (OnKeysMessage(message, wParam)) return true;
        // The settings screen takes every character, so the title never sees one while it is shown.
        if (settingsScreen.Shown()) {
            settingsScreen.OnChar(wParam, IsKeyRepeat(lParam));
            return true;
        }
        if (wParam == 'c' && ContinueOffered()) {
            g_App.SetNextState(new CGSGame(files.progress.level));
            return true;
        }
        if (wParam == 'l' && LevelSelectOffered()) {
            g_App.SetNextState(new CLevelSelect(std::max({1, files.progress.reached, files.progress.level})));
            return true;
        }
        if (wParam == 'e' && EditorOffered()) {
            g_App.SetNextState(new CGSEditor());
            return true;
        }
        // A paused game takes no orders but Esc, which leaves play as always.
        return paused && wParam != EscapeCharacter;
    case WM_SYSKEYUP:
        // The player's Alt+Enter is remembered; --fullscreen and --windowed are for one run.
        if (wParam == VK_RETURN) files.settings.fullscreen = !g_App.isFullscreen;
        return false;
    case WM_KILLFOCUS: AutoPause(); return false;
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED) AutoPause();
        // Kept within what the settings file accepts, whatever size the desktop gave.
        if (wParam == SIZE_RESTORED && !g_App.isFullscreen) {
            files.settings.windowWidth = std::clamp<int>(LOWORD(lParam), MinClientWidth, MaxClientSide);
            files.settings.windowHeight = std::clamp<int>(HIWORD(lParam), MinClientHeight, MaxClientSide);
        }
        return false;
    default: return false;
    }
}

// Only a state that allows it is paused (play, not the title or completion screen); focus and
// size messages also come before the first state.
void CShell::SetPaused(bool on) {
    CGameState* state = g_App.currentState;
    if (on == paused || (on && !(state && state->MayPause()))) return;
    paused = on;
    if (state) state->OnPause(on);
}

// Closing the keys then leaves the game paused: the player was away.
void CShell::AutoPause() {
    if (!autopause) return;
    SetPaused(true);
    pausedForKeys = false;
}

void CShell::ChangeVolume(int step) {
    int& volume = files.settings.volume;
    volume = std::min(100, std::max(0, volume + step));
    files.settings.muted = false;
    readoutLeft = ReadoutSeconds;
    ApplyVolumes();
}

void CShell::ToggleMute() {
    files.settings.muted = !files.settings.muted;
    readoutLeft = ReadoutSeconds;
    ApplyVolumes();
}

// Music and effects keep their own volumes under the master volume, as its share of each.
void CShell::ApplyVolumes() {
    const Settings& s = files.settings;
    DirectSoundSetMasterVolume(s.muted ? 0.0f : static_cast<float>(s.volume) / 100.0f);
    g_App.music.SetPlayerVolume(s.music);
    for (IDirectSoundBuffer* effect : g_App.effects)
        if (effect) effect->SetVolume(PlayerVolume(s.effects));
}

void CShell::ApplySettings() {
    ApplyModes();
    ApplyVolumes();
    if (files.settings.fullscreen != g_App.isFullscreen) g_App.ToggleFullscreen();
}

// The list is of the shipped set's levels, as progress is.
bool CShell::LevelSelectOffered() const {
    return !classic && LevelSetInPlay().Shipped() && g_App.currentState && g_App.currentState->OffersContinue();
}

bool CShell::ContinueOffered() const {
    return !classic && LevelSetInPlay().Shipped() && files.progress.level > 0 && g_App.currentState &&
           g_App.currentState->OffersContinue();
}

bool CShell::EditorOffered() const {
    return !classic && g_App.currentState && g_App.currentState->Shown() == CGameState::Screen::Title;
}

void CShell::OnStateChange(const CGameState* leaving) {
    if (leaving) RememberLevel(leaving->LevelInPlay());
    paused = false;
    keysShown = pausedForKeys = false;
    levelClock.Forget();
    recorder.Leaving(leaving);
    if (leaving && leaving == watchState) {
        watching.reset();
        watchState = nullptr;
    }
    shownCompletion.reset();
    settingsScreen.Hide();
    if (setBeforeSelect && g_App.nextState && g_App.nextState->OffersContinue()) {
        PlayLevelSet(*setBeforeSelect);
        setBeforeSelect.reset();
    }
}

void CShell::PlaySetUntilTheTitle(const LevelSet& set) {
    if (!setBeforeSelect) setBeforeSelect = LevelSetInPlay();
    PlayLevelSet(set);
}

// Level 1 is where "p" starts anyway, so playing it leaves a game saved further on as it was; a
// game past its last level is finished, even when Esc came before the completion screen did, and
// there is nothing to continue.
void CShell::RememberLevel(int level) {
    // A run watched is not the player's progress, and progress is the shipped set's: another set's
    // levels would mix with it.
    if (classic || watchState || !LevelSetInPlay().Shipped()) return;
    // A progress file from before the furthest level was kept has reached its level to continue at.
    Progress& progress = files.progress;
    if (level > 0) progress.reached = std::max({progress.reached, progress.level, std::min(level, LastLevel)});
    if (level == LevelLimit)
        progress.level = 0;
    else if (level > 1)
        progress.level = level;
}

void CShell::AfterFrame(float elapsed) {
    if (readoutLeft > 0) readoutLeft -= elapsed;
    // Classic play shows no marks, but its losses are still reported.
    CGameState* state = g_App.currentState;
    marks.Follow(state ? state->WorldInPlay() : nullptr, state ? state->TakeCableLosses() : std::vector<CableLoss>(),
                 paused ? 0.0f : elapsed);
    completedThisFrame.reset();
    if (state && state->WorldInPlay() && !frameHeld) {
        if (watching && state == watchState) CheckWatched(*state->WorldInPlay());
        if (recorder.FrameEnds(*state->WorldInPlay(), LevelTime().value_or(0))) FinishRun(*LevelTime());
    }
    // A level reached is saved at once, so a game that is killed or loses its display keeps it.
    if (g_App.currentState) RememberLevel(g_App.currentState->LevelInPlay());
    files.SaveChanges();
}

void CShell::DrawOverlay() {
    const World* world = g_App.currentState ? g_App.currentState->WorldInPlay() : nullptr;
    if (world && !classic) marks.Draw(*world, files.settings.marks);
    if (!classic) DrawGhost();
    if (watching) PrintShadowed(FieldWidth / 2, 12, "REPLAY", White);
    DrawAdditions();
    if (paused) {
        PrintShadowed(FieldWidth / 2, 300, "PAUSED", White);
        PrintShadowed(FieldWidth / 2, 440, PauseLine(GamepadConnected()), White);
    }
    if (readoutLeft > 0) {
        const std::string text =
            files.settings.muted ? "MUTED" : "VOLUME " + std::to_string(files.settings.volume) + "%";
        g_App.PrintTextRight(FieldWidth - 20, 12, text.c_str(), White);
    }
    if (ContinueOffered() && !settingsScreen.Shown()) {
        const std::string line = "C CONTINUE LEVEL " + std::to_string(files.progress.level);
        g_App.PrintTextCentered(FieldWidth / 2, 545, line.c_str(), White, false);
    }
    if (settingsScreen.Shown()) settingsScreen.Draw(files.settings, classic, classicAsked);
    if (!classic && files.settings.muted) DrawMuteMark();
    if (keysShown) DrawKeysOverlay();
}
