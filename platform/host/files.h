// Opening the game's data files by the names the game uses ("images\font.bmp", "data/level1.txt").
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The path to open for a data file name: backslashes become slashes, and the name is looked up in
// the data folders in order (platform/host/data_folders.h). A name found nowhere is noted for the
// player's message and returned as given (with slashes), so opening it fails as usual.
std::string DataFilePath(const char* name);
// `path` opened for reading (`mode` "r" or "rb") if it is a regular file; null otherwise. A pipe
// would block the open or the reads, and a device such as /dev/zero never ends, so neither is data.
FILE* OpenRegularFile(const std::string& path, const char* mode);
// OpenRegularFile of DataFilePath(name): a data file that is not a regular file counts as missing.
FILE* OpenDataFile(const char* name, const char* mode);
// The levels of a set instead of the shipped ones: "data/levelN.txt" is files[N - 1], and a level
// past the last is missing. An empty list gives the shipped levels back.
void UseLevelFiles(const std::vector<std::string>& files);
