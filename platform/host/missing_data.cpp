/*
 * Collects the names of data files that lookups failed to find and turns them into one message for
 * the player. Noting, reporting and forgetting hold the same mutex, as they share the list and the
 * flag that says it was told.
 */
#include "platform/host/missing_data.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <vector>

#include "platform/host/data_folders.h"
#include "platform/host/player_messages.h"

namespace {

// The music thread looks up its file too.
std::mutex guard;
std::vector<std::string> missing;
bool reported = false;

// "name, name, name".
std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : ", ") + word;
    return text;
}

std::string FoldersLookedIn() {
    std::vector<std::string> folders;
    for (const std::filesystem::path& folder : DataFolders()) {
        std::error_code ignored;
        const std::filesystem::path whole = folder.empty() ? std::filesystem::current_path(ignored) : folder;
        std::string shown = std::filesystem::absolute(whole, ignored).lexically_normal().string();
        // Normalizing keeps a trailing slash, so without this /a/ and /a would be listed as two
        // folders; the root stays "/".
        if (shown.size() > 1 && shown.back() == '/') shown.pop_back();
        // The working directory is often the executable's folder too: the same folder is named once.
        if (std::find(folders.begin(), folders.end(), shown) == folders.end()) folders.push_back(shown);
    }
    return Joined(folders);
}

}  // namespace

void NoteMissingDataFile(const std::string& name) {
    const std::lock_guard<std::mutex> lock(guard);
    if (std::find(missing.begin(), missing.end(), name) == missing.end()) missing.push_back(name);
}

void ReportMissingDataFiles() {
    const std::lock_guard<std::mutex> lock(guard);
    // An empty list leaves the flag unset, so a later call can still report; names noted after the
    // report are kept but not told.
    if (missing.empty() || reported) return;
    reported = true;
    TellPlayerOnce("missing data",
                   "data files not found: " + Joined(missing) + " (looked in " + FoldersLookedIn() +
                       "); set TETHERLINK_DATA_DIR to the folder that holds data/, images/ and sounds/");
}

// TellPlayerOnce keeps its own record of kinds, so printing the message again also takes
// ForgetPlayerMessages.
void ForgetMissingDataFiles() {
    const std::lock_guard<std::mutex> lock(guard);
    missing.clear();
    reported = false;
}
