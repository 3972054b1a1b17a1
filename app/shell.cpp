// Pause, volume, continue and remembering, as the shell around the states.
#include "app/shell.h"

#include <algorithm>
#include <string>

#include "app/application.h"
#include "app/field_size.h"
#include "app/window_size.h"
#include "states/done_state.h"
#include "states/menu_state.h"
#include "states/play_state.h"

namespace {

constexpr D3DCOLOR White = 0xFFFFFFFF;
constexpr D3DCOLOR Shadow = 0xFF000000;

CGSGame* InPlay() { return dynamic_cast<CGSGame*>(g_App.currentState); }

// A line in the bitmap font with the one-pixel shadow the title uses.
void PrintShadowed(int x, int y, const char* text) {
    g_App.PrintTextCentered(x + 1, y + 1, text, Shadow, false);
    g_App.PrintTextCentered(x, y, text, White, false);
}

bool IsVolumeUp(WPARAM key) { return key == VK_OEM_PLUS || key == VK_ADD; }
bool IsVolumeDown(WPARAM key) { return key == VK_OEM_MINUS || key == VK_SUBTRACT; }

}  // namespace

void CShell::Start(const CommandLine& commandLine) {
    display = commandLine.display;
    if (commandLine.forget)
        files.Forget();
    else
        files.Load();
    autopause = commandLine.autopause && files.settings.autopause;
    ApplyVolume();
}

bool CShell::StartsFullscreen() const {
    if (display == CommandLine::Display::Remembered) return files.settings.fullscreen;
    return display == CommandLine::Display::Fullscreen;
}

bool CShell::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN:
        if (wParam == VK_PAUSE) SetPaused(!paused);
        if (wParam == 'M') ToggleMute();
        if (IsVolumeUp(wParam)) ChangeVolume(+Settings::VolumeStep);
        if (IsVolumeDown(wParam)) ChangeVolume(-Settings::VolumeStep);
        return false;
    case WM_CHAR:
        if (wParam == 'c' && files.progress.level > 0 && dynamic_cast<CGSMenu*>(g_App.currentState)) {
            StartContinuing();
            return true;
        }
        // A paused game takes no orders but Esc, which leaves play as always.
        return paused && wParam != EscapeCharacter;
    case WM_SYSKEYUP:
        // The player's Alt+Enter is remembered; --fullscreen and --windowed are for one run.
        if (wParam == VK_RETURN) files.settings.fullscreen = !g_App.isFullscreen;
        return false;
    case WM_KILLFOCUS:
        if (autopause) SetPaused(true);
        return false;
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED && autopause) SetPaused(true);
        // Kept within what the settings file accepts, whatever size the desktop gave.
        if (wParam == SIZE_RESTORED && !g_App.isFullscreen) {
            files.settings.windowWidth = std::clamp<int>(LOWORD(lParam), MinClientWidth, MaxClientSide);
            files.settings.windowHeight = std::clamp<int>(HIWORD(lParam), MinClientHeight, MaxClientSide);
        }
        return false;
    default: return false;
    }
}

// The title screen and the completion screen never pause.
void CShell::SetPaused(bool on) {
    if (on == paused || (on && !InPlay())) return;
    paused = on;
    IDirectSoundBuffer* hum = g_App.effects[SoundShipLoop];
    if (!hum) return;
    if (on) {
        DWORD status = 0;
        humPaused = SUCCEEDED(hum->GetStatus(&status)) && (status & DSBSTATUS_PLAYING);
        if (humPaused) hum->Stop();
    } else if (humPaused) {
        humPaused = false;
        // Stop kept the buffer's place; the ship's own code stops it next frame if thrust was let go.
        if (g_App.keyDown[VK_UP] || g_App.keyDown[VK_DOWN]) hum->Play(0, 0, DSBPLAY_LOOPING);
    }
}

void CShell::ChangeVolume(int step) {
    int& volume = files.settings.volume;
    volume = std::min(100, std::max(0, volume + step));
    files.settings.muted = false;
    readoutLeft = ReadoutSeconds;
    ApplyVolume();
}

void CShell::ToggleMute() {
    files.settings.muted = !files.settings.muted;
    readoutLeft = ReadoutSeconds;
    ApplyVolume();
}

void CShell::ApplyVolume() {
    DirectSoundSetMasterVolume(files.settings.muted ? 0.0f : static_cast<float>(files.settings.volume) / 100.0f);
}

// As a player would: "p" on the title, then "n" in play until the level is reached.
void CShell::StartContinuing() {
    continueAt = files.progress.level;
    g_App.currentState->OnChar('p');
}

void CShell::OnStateChange(CGameState* leaving, CGameState* entering) {
    if (auto* game = dynamic_cast<CGSGame*>(leaving)) {
        // Level 1 is where "p" starts anyway; after the last level there is nothing to continue.
        const bool finished = dynamic_cast<CGSDone*>(entering) != nullptr;
        files.progress.level = finished || game->level <= 1 ? 0 : game->level;
    }
    paused = false;
    humPaused = false;
    auto* game = dynamic_cast<CGSGame*>(entering);
    if (game)
        while (game->level < continueAt) game->OnChar('n');
    continueAt = 0;
}

void CShell::AfterFrame(float elapsed) {
    if (readoutLeft > 0) readoutLeft -= elapsed;
    files.SaveChanges();
}

void CShell::DrawOverlay() {
    if (paused) {
        PrintShadowed(kFieldWidth / 2, 300, "PAUSED");
        PrintShadowed(kFieldWidth / 2, 440, "PAUSE OR START TO PLAY ON");
    }
    if (readoutLeft > 0) {
        const std::string text =
            files.settings.muted ? "MUTED" : "VOLUME " + std::to_string(files.settings.volume) + "%";
        g_App.PrintTextRight(kFieldWidth - 20, 12, text.c_str(), White);
    }
    if (files.progress.level > 0 && dynamic_cast<CGSMenu*>(g_App.currentState)) {
        const std::string line = "C CONTINUE LEVEL " + std::to_string(files.progress.level);
        g_App.PrintTextCentered(kFieldWidth / 2, 545, line.c_str(), White, false);
    }
}
