// Opening the game's data files by the names the game uses ("images\font.bmp", "data/level1.txt").
#pragma once

#include <cstdio>
#include <string>

// The path to open for a data file name: backslashes become slashes, and the name is looked up in
// the data folders in order (platform/data_folders.h). A name found nowhere is noted for the
// player's message and returned as given (with slashes), so opening it fails as usual.
std::string DataFilePath(const char* name);
// fopen of DataFilePath(name); null when the file cannot be opened.
FILE* OpenDataFile(const char* name, const char* mode);
