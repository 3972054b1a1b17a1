/*
 * Edits the level an EditorSession holds: mouse and keys change a copy of it, Changed hands the
 * copy back, and Refresh then rebuilds the drawn field and the findings from the level's text. A
 * proof belongs to the text it was started on, so an edit drops it; until then Update carries it
 * on slice by slice. The test flight takes the session away, so input and drawing test it for null
 * first.
 */
#include "app/editor/editor_state.h"

#include <algorithm>

#include "app/application.h"
#include "app/editor/test_flight_state.h"
#include "app/field_size.h"
#include "app/hud.h"
#include "app/level_set.h"
#include "app/strokes.h"
#include "states/backdrop.h"
#include "states/menu_state.h"
#include "units/unit.h"

namespace {

constexpr D3DCOLOR White = 0xFFFFFFFF, Grey = 0xFFB0B0B0, Warning = 0xFFFF6060, Good = 0xFF80FF80;
constexpr int ShownFindings = 6;
constexpr int ResultTop = 640, NoticeTop = 678;
// Sizes the names and wraps the wheel's choice; the keys 1 to 8 in OnChar are tested apart from it
// and have to change along with it.
constexpr int ColourCount = 8;
const char* const ColourNames[ColourCount] = {"RED", "GREEN", "YELLOW", "BLUE", "LILAC", "CYAN", "ORANGE", "GREY"};
constexpr const char* KeysLine =
    "Left: place / drag   Right: remove   1-8, wheel: colour   Q/E, Shift+wheel: turn   P/B/F: planet, bar, ship   "
    "G: snap";
constexpr const char* KeysLine2 =
    "Ctrl+Z / Ctrl+Y: undo / redo   Tab: name   T: test flight   A: prove   S: save   Esc: title";

// A ring around a unit a finding names, drawn as the marks over play are.
void MarkUnit(const EditorUnit& unit) {
    const int radius = unit.kind == EditorUnit::Kind::Bar ? 66 : unit.kind == EditorUnit::Kind::Ship ? 24 : 38;
    DrawRing(Point(unit.x, unit.y), radius, 3, Warning);
}

}  // namespace

CGameState* OpenEditor(const std::string& file) {
    return new CGSEditor(std::make_unique<EditorSession>(EditorLevel::FromFile(file)));
}

CGameState* EditCopyOfLevel(int number) { return OpenEditor(LevelFileInPlay(number)); }

// Also runs on the way back from a test flight: only what the session holds comes through, while
// tool, snap, proof and notice start at their defaults.
CGSEditor::CGSEditor(std::unique_ptr<EditorSession> given) : session(std::move(given)) {
    g_App.StopEffect(SoundShipLoop);
    stars.AddStars();
    Refresh();
}

void CGSEditor::Refresh() {
    const std::string text = session->Level().Text();
    field.LoadLevelText(text);
    // The editor's own stars stay put from change to change.
    for (Unit* star : field.decorations) delete star;
    // The stars were just deleted, so their pointers must not stay in the list the field draws
    // from.
    field.decorations.clear();
    field.nameTime = 0;
    findings = CheckLevel(text);
}

// The session takes the level first, because Refresh reads it back from there. The proof and the
// notice spoke of the level before.
void CGSEditor::Changed(const EditorLevel& level) {
    session->Change(level);
    proof.reset();
    notice.clear();
    Refresh();
}

// Rounds to the nearest grid line, halves upward: 23 gives 31 / 16 * 16 = 16, and 24 gives 40 / 16
// * 16 = 32.
int CGSEditor::Snapped(int value) const { return snap ? (value + GridSize / 2) / GridSize * GridSize : value; }

void CGSEditor::Display(IDirect3DDevice8* device) {
    if (!session) return;  // handed to the test flight
    SetScreenRenderStates(device);
    stars.Display(device);
    field.Display(device);
    DrawMarks();
    DrawLines();
}

void CGSEditor::DrawMarks() const {
    const EditorLevel& level = session->Level();
    for (const Finding& f : findings) {
        const int unit = EditorLevel::UnitOnLine(f.line);
        // A finding whose line gives no index into the units gets no ring; its message is still
        // listed by DrawLines.
        if (unit < 0 || unit >= static_cast<int>(level.units.size())) continue;
        MarkUnit(level.units[unit]);
    }
}

void CGSEditor::DrawLines() const {
    const EditorLevel& level = session->Level();
    const std::filesystem::path levels = g_App.shell.files.LevelSetsFolder();
    std::string head = "EDITOR  LEVEL " + std::to_string(session->Number(levels)) + " OF " + EditorSession::SetName;
    g_App.PrintText(12, 8, head.c_str(), White);
    const std::string name = std::string("Name: ") + level.name + (naming ? "_" : "") +
                             (naming ? "   (Return or Tab ends)" : "   (Tab to edit)");
    g_App.PrintSystemText(12, 40, name.c_str(), naming ? Good : White);
    std::string toolLine = tool == Tool::Planet ? std::string("PLANET ") + ColourNames[colour]
                           : tool == Tool::Bar  ? "BAR " + std::to_string(angle)
                                                : std::string("SHIP");
    toolLine += snap ? "  SNAP 16" : "";
    g_App.PrintTextRight(FieldWidth - 12, 8, toolLine.c_str(), White);

    int y = 64;
    if (findings.empty()) {
        g_App.PrintSystemText(12, y, "No findings.", Good);
    } else {
        const std::string count = std::to_string(findings.size()) + (findings.size() == 1 ? " finding:" : " findings:");
        g_App.PrintSystemText(12, y, count.c_str(), Warning);
        // The count above covers the findings left out here: nine of them read "9 findings:" over
        // six lines, the last at 64 + 6 * 18 = 172.
        for (size_t i = 0; i < findings.size() && i < ShownFindings; ++i) {
            y += 18;
            g_App.PrintSystemText(24, y, findings[i].message.c_str(), Warning);
        }
    }
    std::string result;
    D3DCOLOR colour = White;
    if (proof) {
        switch (proof->Result()) {
        case LevelProof::Outcome::Running:
            result = "PROVING  " + std::to_string(proof->Connected()) + "/" + std::to_string(proof->Planets()) +
                     " PLANETS  " + FormatLevelTime(proof->Seconds());
            break;
        case LevelProof::Outcome::Winnable:
            result = "WINNABLE IN " + FormatLevelTime(proof->Seconds());
            colour = Good;
            break;
        case LevelProof::Outcome::Failed:
            result = "NOT WINNABLE: " + proof->Reason();
            colour = Warning;
            break;
        }
    }
    // The proof's line stands clear of the notice under it.
    if (!result.empty()) g_App.PrintTextCentered(FieldWidth / 2, ResultTop, result.c_str(), colour, false);
    if (!notice.empty()) g_App.PrintSystemText(12, NoticeTop, notice.c_str(), Grey);
    g_App.PrintSystemText(12, 700, KeysLine, Grey);
    g_App.PrintSystemText(12, 720, KeysLine2, Grey);
}

void CGSEditor::Update(float) {
    if (!session) return;  // handed to the test flight
    // The slice is the same whatever time has passed. A proof that has ended is kept, so its
    // result stays on screen until the level changes or "a" starts another.
    if (proof && proof->Result() == LevelProof::Outcome::Running) proof->Advance(LevelProofSlice);
}

void CGSEditor::OnChar(int character) {
    if (!session) return;  // handed to the test flight
    if (naming) {
        EditorLevel level = session->Level();
        // Return, Tab or Esc ends the name; Esc does not leave the editor from here.
        if (character == 13 || character == 9 || character == EscapeCharacter) {
            naming = false;
        } else if (character == 8) {
            // pop_back on an empty string is undefined, so Backspace stops at the empty name.
            if (!level.name.empty()) level.name.pop_back();
        } else if (character >= ' ' && level.name.size() < 40) {
            level.name += static_cast<char>(character);
        }
        Changed(level);
        return;
    }
    // Leaving with changes not saved takes a second Esc, so that one press cannot throw work away.
    const bool leaveWasAsked = leaveAsked;
    // Any other key takes the question back: Esc, "g", Esc asks a second time instead of leaving.
    leaveAsked = false;
    switch (character) {
    case EscapeCharacter:
        if (session->Unsaved() && !leaveWasAsked) {
            leaveAsked = true;
            notice = "Not saved yet: S saves, Esc again leaves without saving";
        } else {
            g_App.SetNextState(new CGSMenu());
        }
        break;
    case 9: naming = true; break;
    case 'p': tool = Tool::Planet; break;
    case 'b': tool = Tool::Bar; break;
    case 'f': tool = Tool::Ship; break;
    case 'g': snap = !snap; break;
    case 'q':
    case 'e':
        tool = Tool::Bar;
        // Adding 360 before the last % keeps the angle in 0 to 359, as % keeps the sign: "q" at 0
        // gives -15, then 345.
        angle = ((angle + (character == 'e' ? TurnStep : -TurnStep)) % 360 + 360) % 360;
        break;
    // From here on session is null, though this state may still be called until the next one takes
    // over.
    case 't': g_App.SetNextState(new CGSTestFlight(std::move(session))); break;
    case 'a': proof = std::make_unique<LevelProof>(session->Level().Text()); break;
    case 's': Save(); break;
    default:
        if (character >= '1' && character <= '8') {
            tool = Tool::Planet;
            colour = character - '1';
        }
        break;
    }
}

void CGSEditor::OnKeyDown(int virtualKey) {
    if (!session || naming || !g_App.keyDown[VK_CONTROL]) return;
    const bool done = virtualKey == 'Z' ? session->Undo() : virtualKey == 'Y' ? session->Redo() : false;
    if (!done) return;
    // Refresh and not Changed, which would record the undo itself as a new change. When no step
    // was taken the return above keeps the proof, as it still fits the level.
    proof.reset();
    Refresh();
}

void CGSEditor::OnMouse(int x, int y, int buttons) {
    if (!session) return;  // handed to the test flight
    // Only buttons that went down since the last message: left held (1) and now both (3) leaves 3
    // & ~1 = 2, the right one.
    const int pressed = buttons & ~buttonsHeld;
    buttonsHeld = buttons;
    EditorLevel level = session->Level();
    if (pressed & MK_RBUTTON) {
        const int unit = level.UnitAt(x, y);
        if (unit >= 0) level.units.erase(level.units.begin() + unit);
        Changed(level);
        return;
    }
    if (pressed & MK_LBUTTON) {
        dragged = level.UnitAt(x, y);
        dragMoved = false;
        // A press on a unit picks it up, whatever the tool, and changes nothing yet. On empty
        // field dragged stays -1, so moving on with the button held does not drag the unit just
        // placed.
        if (dragged >= 0) return;
        EditorUnit unit;
        unit.kind = tool == Tool::Planet ? EditorUnit::Kind::Planet
                    : tool == Tool::Bar  ? EditorUnit::Kind::Bar
                                         : EditorUnit::Kind::Ship;
        unit.x = Snapped(x);
        unit.y = Snapped(y);
        unit.colour = colour;
        unit.angle = angle;
        level.Place(unit);
        Changed(level);
        return;
    }
    if (!(buttons & MK_LBUTTON)) {
        dragged = -1;
        return;
    }
    if (dragged < 0 || dragged >= static_cast<int>(level.units.size())) return;
    // Clamping after snapping keeps the unit on the grid, since 1024 and 768 are both multiples of
    // 16.
    level.units[dragged].x = std::clamp(Snapped(x), 0, FieldWidth);
    level.units[dragged].y = std::clamp(Snapped(y), 0, FieldHeight);
    // With snap on, many moves end on the same grid point; they must not fill the undo history or
    // drop the proof.
    if (level == session->Level()) return;
    // The whole drag is one change to undo.
    if (dragMoved) {
        // The first move went through Changed, which recorded the level before the drag. Later
        // ones replace the level without a new undo step, so the rest of Changed's work is done
        // here.
        session->Amend(level);
        proof.reset();
        Refresh();
    } else {
        Changed(level);
    }
    dragMoved = true;
}

void CGSEditor::OnWheelNotch(int step) {
    if (!session) return;  // handed to the test flight
    if (g_App.keyDown[VK_SHIFT]) {
        tool = Tool::Bar;
        angle = ((angle + step * TurnStep) % 360 + 360) % 360;
        return;
    }
    tool = Tool::Planet;
    // Wraps both ways: one notch down from colour 0 gives -1, then 7.
    colour = ((colour + step) % ColourCount + ColourCount) % ColourCount;
}

void CGSEditor::Save() {
    if (g_App.shell.files.LevelSetsFolder().empty()) {
        notice = "Not saved: there is no home folder to keep level sets in";
        return;
    }
    std::filesystem::path written;
    const std::error_code error = session->Save(g_App.shell.files.LevelSetsFolder(), written);
    notice = error ? "Not saved: " + error.message() : "Saved as " + written.string();
}

std::optional<EditorReport> CGSEditor::EditorInUse() const {
    if (!session) return std::nullopt;
    EditorReport report;
    report.units = static_cast<int>(session->Level().units.size());
    report.findings = static_cast<int>(findings.size());
    // While no proof has ended, winnable stays empty, which is not the same as false.
    if (proof && proof->Result() != LevelProof::Outcome::Running)
        report.winnable = proof->Result() == LevelProof::Outcome::Winnable;
    return report;
}
