/*
 * Turns a level number into a hash by reading the file's text and folding its bytes into 64 bits.
 */
#include "app/level_hash.h"

#include <cstdint>
#include <cstdio>

#include "platform/host/files.h"
#include "world/level_grammar.h"

std::string ContentHash(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    // Taken as unsigned, since a negative char would sign-extend and flip the upper 56 bits too.
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

std::string LevelFileText(int level) {
    std::string text;
    if (FILE* file = OpenDataFile(("data/level" + std::to_string(level) + ".txt").c_str(), "rb")) {
        ReadLevelText(file, text);
        std::fclose(file);
    }
    return text;
}

std::string LevelFileHash(int level) { return ContentHash(LevelFileText(level)); }
