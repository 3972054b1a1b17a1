// The words of one line of an input script or a run file: "#" starts a comment, blanks separate.
// The harness and the game read the same lines.
#pragma once

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> ScriptWords(std::string line) {
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}
