// Opening the game's data files by the names the game uses ("images\font.bmp", "data/level1.txt").
#pragma once

#include <cstdio>
#include <string>

// The path to open for a data file name: backslashes become slashes, and the name is looked up
// relative to the working directory first, then beside the executable and in its ../share/tetherlink/.
// A name found nowhere is returned as given (with slashes), so opening it fails as usual.
std::string DataFilePath(const char* name);
// fopen of DataFilePath(name); null when the file cannot be opened.
FILE* OpenDataFile(const char* name, const char* mode);
