// A level is known by its file's content, so an edited or foreign level is another level.
#pragma once

#include <string>

// The text of data/level<number>.txt as play would read it (at most the size a level may have);
// empty without a file.
std::string LevelFileText(int level);
// Sixteen hex digits of a 64-bit FNV-1a hash of that text; a level without a file hashes as an
// empty one.
std::string LevelFileHash(int level);
// The same hash of any text.
std::string ContentHash(const std::string& text);
