/*
 * Keeps the level being edited with its undo and redo history, and saves it as a numbered file in
 * the editor's own set folder. The history holds whole copies of the level: Change pushes the old
 * one, and Undo and Redo pass levels between the two stacks through StepBack. The first successful
 * Save fixes the number in savedAs, and later saves write to the same file.
 */
#include "app/editor/editor_session.h"

#include <fstream>

#include "app/atomic_file.h"
#include "app/level_set.h"

namespace fs = std::filesystem;

void EditorSession::Change(const EditorLevel& changed) {
    // An edit that alters nothing adds no undo step and leaves the redo history intact.
    if (changed == level) return;
    undone.push_back(level);
    redone.clear();
    level = changed;
    unsaved = true;
}

namespace {

// The level goes back to the last of `from`, and what it was goes onto `to`.
bool StepBack(std::vector<EditorLevel>& from, std::vector<EditorLevel>& to, EditorLevel& level) {
    if (from.empty()) return false;
    to.push_back(std::move(level));
    level = std::move(from.back());
    from.pop_back();
    return true;
}

}  // namespace

bool EditorSession::Undo() {
    const bool done = StepBack(undone, redone, level);
    // A step marks the level unsaved even if it leads back to what was last saved.
    unsaved = unsaved || done;
    return done;
}

bool EditorSession::Redo() {
    const bool done = StepBack(redone, undone, level);
    unsaved = unsaved || done;
    return done;
}

fs::path EditorSession::SetFolder(const fs::path& levels) { return levels / SetFolderName; }

int EditorSession::Number(const fs::path& levels) const {
    if (savedAs) return savedAs;
    std::error_code error;
    int n = 1;
    // Takes the first free number: with level1.txt and level2.txt present, n stops at 3.
    while (n < LevelSet::MaxLevels && fs::exists(SetFolder(levels) / ("level" + std::to_string(n) + ".txt"), error))
        ++n;
    return n;
}

std::error_code EditorSession::Save(const fs::path& levels, fs::path& written) {
    const fs::path folder = SetFolder(levels);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error;
    const int number = Number(levels);
    // Written only when absent, so a set.ini already in the folder is kept.
    if (!fs::exists(folder / "set.ini", error)) {
        error = WriteFileAtomically(folder / "set.ini", std::string("name=") + SetName + "\n");
        if (error) return error;
    }
    written = folder / ("level" + std::to_string(number) + ".txt");
    error = WriteFileAtomically(written, level.Text());
    if (!error) {
        savedAs = number;
        unsaved = false;
    }
    return error;
}
