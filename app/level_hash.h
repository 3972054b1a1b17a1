// A level is known by its file's content, so an edited or foreign level is another level.
#pragma once

#include <string>

// Sixteen hex digits of a 64-bit FNV-1a hash of data/level<number>.txt; a level without a file
// hashes as an empty one.
std::string LevelFileHash(int level);
// The same hash of any text.
std::string ContentHash(const std::string& text);
