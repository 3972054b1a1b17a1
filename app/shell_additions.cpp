// What the shell adds over the screens beyond the game as first made: the heads-up line, the hints
// and the list of keys. Classic play has none of them.
#include "app/application.h"
#include "app/field_size.h"
#include "app/hud.h"
#include "app/keys_overlay.h"
#include "app/level_set.h"

namespace {

constexpr D3DCOLOR White = 0xFFFFFFFF;
constexpr int KeysHintTop = 610;
// The completion screen's hint stands where the title's keys stand.
constexpr int LeaveHintTop = 485;

}  // namespace

std::optional<double> CShell::LevelTime() const { return levelClock.Seconds(g_App.currentState); }

bool CShell::OnKeysMessage(UINT message, WPARAM wParam) {
    if (classic) return false;
    const bool toggle =
        message == WM_KEYDOWN ? wParam == VK_F1 : wParam == '?' || (keysShown && wParam == EscapeCharacter);
    if (toggle) ShowKeys(!keysShown);
    return toggle || keysShown;
}

void CShell::ShowKeys(bool on) {
    keysShown = on;
    if (on) {
        const bool before = paused;
        SetPaused(true);
        pausedForKeys = paused && !before;
    } else if (pausedForKeys) {
        pausedForKeys = false;
        SetPaused(false);
    }
}

void CShell::DrawAdditions() {
    const CGameState* state = g_App.currentState;
    if (classic || !state) return;
    switch (state->Shown()) {
    case CGameState::Screen::Title: g_App.PrintTextCentered(FieldWidth / 2, KeysHintTop, KeysHint, White, false); break;
    case CGameState::Screen::Completion:
        g_App.PrintTextCentered(FieldWidth / 2, LeaveHintTop, LeaveHint, White, false);
        break;
    case CGameState::Screen::Play:
        // A skip past the last level still shows play for the frame before the completion screen.
        if (files.settings.hud && state->WorldInPlay() && state->LevelInPlay() <= LevelSetInPlay().LastLevel())
            DrawHud(state->LevelInPlay(), *state->WorldInPlay(), LevelTime().value_or(0));
        DrawCompletionLine();
        break;
    case CGameState::Screen::Other: break;
    }
}
