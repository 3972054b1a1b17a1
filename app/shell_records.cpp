// Best times and recorded runs: a level's run keeps the random numbers its level was built from, so
// that the run, kept as a script, builds and plays it again exactly.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/application.h"
#include "app/atomic_file.h"
#include "app/field_size.h"
#include "app/hud.h"
#include "app/level_hash.h"
#include "app/random_state.h"
#include "app/world_check.h"
#include "platform/host/gnu_options.h"
#include "states/menu_state.h"
#include "states/play_state.h"

namespace {

constexpr D3DCOLOR White = 0xFFFFFFFF;
// Under "COMPLETED!", which stands at the middle of the field.
constexpr int CompletionLineTop = 430;
constexpr D3DCOLOR GhostColour = 0x70A0D0FF;

}  // namespace

namespace {

// The run's level, built as it was when the run began.
CGameState* RunState(const RunStart& start) {
    auto* game = new CGSGame(start.level);
    game->world.stepClock = start.stepClock;
    return game;
}

}  // namespace

CGameState* CShell::FirstState() { return runStart ? RunState(*runStart) : new CGSMenu(); }

std::filesystem::path CShell::RunFileOf(int level, const std::string& hash) const {
    const std::filesystem::path folder = files.RunsFolder();
    return folder.empty() ? folder : folder / ("level" + std::to_string(level) + "-" + hash + ".run");
}

bool CShell::Watch(RunFile run) {
    if (run.hash != LevelFileHash(run.level)) {
        std::fprintf(stderr,
                     "tetherlink: the run was made on another level %d than this game's; it cannot be watched\n",
                     run.level);
        return false;
    }
    runStart = RunStart{run.level, run.randomState, run.stepClock};
    watching = std::move(run);
    watchStarts = true;
    watchDiverged = false;
    watchClock = 0;
    // Only the run's keys are held while it plays.
    std::fill(std::begin(g_App.keyDown), std::end(g_App.keyDown), false);
    return true;
}

bool CShell::WatchBest(int level) {
    auto run = LoadRunFile(RunFileOf(level, LevelFileHash(level)));
    if (!run || !Watch(std::move(*run))) return false;
    g_App.SetNextState(RunState(*runStart));
    return true;
}

// A key that goes down again while held is the keyboard's repeat, as it was when recorded.
void CShell::PlayBackInputs(const RunFile::Frame& frame) {
    playingBack = true;
    for (const RunInput& input : frame.inputs) {
        const bool repeat = input.message == WM_KEYDOWN && g_App.keyDown[input.wParam & 0xFF];
        g_App.HandleMessage(g_App.window, input.message, input.wParam, repeat ? LPARAM{1} << 30 : 0);
    }
    playingBack = false;
}

void CShell::BeforeLevelLoad(const CGameState* owner, int level) {
    if (classic && !runStart) return;
    if (runStart && !RestoreRandomState(runStart->randomState))
        std::fprintf(
            stderr, "tetherlink: the run's random numbers cannot be used here; level %d is built from others\n", level);
    runStart.reset();
    // The level after the watched one is none of the run's: the watch is over.
    if (watching && !watchStarts) {
        watching.reset();
        g_App.SetNextState(new CGSMenu());
    }
    if (watchStarts) watchState = owner;
    watchStarts = false;
    const std::string hash = LevelFileHash(level);
    recorder.Arm(owner, level, hash, SaveRandomState());
    ghost.reset();
    if (!classic && files.settings.ghost && !watching && !RunFileOf(level, hash).empty())
        ghost = LoadRunFile(RunFileOf(level, hash));
}

float CShell::FrameBegins(float elapsed) {
    frameHeld = false;
    const auto next = static_cast<size_t>(recorder.Frames());
    // Past its last frame the run's completed level stands until the next would begin.
    if (!watching || g_App.currentState != watchState || next >= watching->frames.size()) {
        recorder.FrameBegins(g_App.currentState, elapsed, g_App.keyDown);
        return elapsed;
    }
    // The run keeps the pace it was recorded at: each of its frames waits until as much time has
    // passed, and frame passes that come sooner leave the state as it is.
    const RunFile::Frame& frame = watching->frames[next];
    watchClock += elapsed;
    if (watchClock < frame.step) {
        frameHeld = true;
        return 0;
    }
    watchClock -= frame.step;
    recorder.FrameBegins(g_App.currentState, frame.step, g_App.keyDown);
    PlayBackInputs(frame);
    return frame.step;
}

void CShell::CheckWatched(const World& world) {
    if (watchDiverged || !recorder.Recording()) return;
    const auto frame = static_cast<size_t>(recorder.Frames());
    if (frame == 0 || frame > watching->frames.size()) return;
    const std::optional<std::uint32_t> check = watching->frames[frame - 1].check;
    if (!check || *check == WorldCheck(world)) return;
    watchDiverged = true;
    std::fprintf(stderr, "tetherlink: the watched run of level %d went another way on frame %zu than it was recorded\n",
                 watching->level, frame);
}

std::optional<ShipPose> CShell::GhostPose() const {
    const CGameState* state = g_App.currentState;
    const std::optional<double> seconds = LevelTime();
    if (!ghost || !recorder.Started() || !state || state->LevelInPlay() != ghost->level || !seconds)
        return std::nullopt;
    return ShipAt(*ghost, *seconds);
}

// Where the best run's ship was as long into the level as this one has run, faint.
void CShell::DrawGhost() const {
    const std::optional<ShipPose> at = GhostPose();
    if (!at) return;
    const ShipPose& pose = *at;
    IDirect3DDevice8* device = g_App.device;
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    g_App.DrawSpriteRotated(pose.x, pose.y, g_App.sprites[SpriteShip], pose.angle, GhostColour, 0, 0, 0, -1, -1, 0);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
}

std::optional<double> CShell::BestTime() const {
    const CGameState* state = g_App.currentState;
    if (classic || !state || !state->WorldInPlay() || recorder.Level() != state->LevelInPlay()) return std::nullopt;
    return files.records.Best(recorder.Hash());
}

void CShell::FinishRun(double seconds) {
    // A run watched is no run played: it sets no record.
    const bool newBest = !classic && !watching && files.records.Offer(recorder.Hash(), seconds);
    completedThisFrame = shownCompletion = Completion{recorder.Level(), seconds, newBest};
    if (newBest) SaveRun(recorder.Text(seconds));
}

// One file a level, named for people and keyed by the level's content; a better run replaces it.
void CShell::SaveRun(const std::string& text) const {
    const std::filesystem::path folder = files.RunsFolder();
    if (folder.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = RunFileOf(recorder.Level(), recorder.Hash());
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
