// What the editor works on and keeps while the level is test-flown: the level, its undo history,
// and where it is saved.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/editor/editor_level.h"

class EditorSession {
public:
    // The set the editor saves into, under the player's level sets.
    static constexpr const char* SetFolderName = "mine";
    static constexpr const char* SetName = "MY LEVELS";

    explicit EditorSession(EditorLevel level = {}) : level(std::move(level)) {}

    const EditorLevel& Level() const { return level; }
    // Every change goes through here: the level before it can be had back with Undo.
    void Change(const EditorLevel& changed);
    // A change that carries on the last one (a drag moving on): one undo takes both back.
    void Amend(const EditorLevel& changed) {
        level = changed;
        unsaved = true;
    }
    bool Undo();
    bool Redo();
    // Something changed since the level was opened or last saved.
    bool Unsaved() const { return unsaved; }

    // The folder of the set saved into: `levels` is the folder of the player's sets.
    static std::filesystem::path SetFolder(const std::filesystem::path& levels);
    // The level's number in its set: the one it was saved as, or the next free one.
    int Number(const std::filesystem::path& levels) const;
    // Writes the level atomically as its set's level Number(); the file written, or the error.
    std::error_code Save(const std::filesystem::path& levels, std::filesystem::path& written);

private:
    EditorLevel level;
    std::vector<EditorLevel> undone, redone;
    int savedAs = 0;
    bool unsaved = false;
};
