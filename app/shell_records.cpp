// Best times and recorded runs: a level's run keeps the random numbers its level was built from, so
// that the run, kept as a script, builds and plays it again exactly.
#include <cstdio>
#include <cstdlib>

#include "app/application.h"
#include "app/atomic_file.h"
#include "app/field_size.h"
#include "app/hud.h"
#include "app/level_hash.h"
#include "app/random_state.h"
#include "platform/host/gnu_options.h"
#include "states/menu_state.h"
#include "states/play_state.h"

namespace {

constexpr D3DCOLOR White = 0xFFFFFFFF;
// Under "COMPLETED!", which stands at the middle of the field.
constexpr int CompletionLineTop = 430;

}  // namespace

CGameState* CShell::FirstState() {
    if (runStart) {
        const float stepClock = runStart->stepClock;
        auto* game = new CGSGame(runStart->level);
        game->world.stepClock = stepClock;
        return game;
    }
    return new CGSMenu();
}

void CShell::BeforeLevelLoad(const CGameState* owner, int level) {
    if (classic && !runStart) return;
    if (runStart && !RestoreRandomState(runStart->randomState))
        std::fprintf(
            stderr, "tetherlink: the run's random numbers cannot be used here; level %d is built from others\n", level);
    runStart.reset();
    recorder.Arm(owner, level, LevelFileHash(level), SaveRandomState());
}

void CShell::FrameBegins(float elapsed) { recorder.FrameBegins(g_App.currentState, elapsed, g_App.keyDown); }

std::optional<double> CShell::BestTime() const {
    const CGameState* state = g_App.currentState;
    if (classic || !state || !state->WorldInPlay() || recorder.Level() != state->LevelInPlay()) return std::nullopt;
    return files.records.Best(recorder.Hash());
}

void CShell::FinishRun(double seconds) {
    const bool newBest = !classic && files.records.Offer(recorder.Hash(), seconds);
    completedThisFrame = shownCompletion = Completion{recorder.Level(), seconds, newBest};
    if (newBest) SaveRun(recorder.Text(seconds));
}

// One file a level, named for people and keyed by the level's content; a better run replaces it.
void CShell::SaveRun(const std::string& text) const {
    const std::filesystem::path folder = files.RunsFolder();
    if (folder.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file =
        folder / ("level" + std::to_string(recorder.Level()) + "-" + recorder.Hash() + ".run");
    error = WriteFileAtomically(file, text);
    if (error)
        std::fprintf(stderr, "tetherlink: cannot write the run %s (%s); the best time is kept without it\n",
                     Printable(file.string()).c_str(), error.message().c_str());
}

void CShell::DrawCompletionLine() const {
    const CGameState* state = g_App.currentState;
    if (!shownCompletion || !state || !state->WorldInPlay() || !state->WorldInPlay()->AllPlanetsConnected() ||
        state->LevelInPlay() != shownCompletion->level)
        return;
    std::string line = "TIME " + FormatLevelTime(shownCompletion->seconds);
    if (shownCompletion->newBest)
        line += "  NEW BEST";
    else if (const auto best = files.records.Best(recorder.Hash()))
        line += "  BEST " + FormatLevelTime(*best);
    g_App.PrintTextCentered(FieldWidth / 2, CompletionLineTop, line.c_str(), White, false);
}
