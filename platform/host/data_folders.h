// Where the game looks for its data files, in order.
#pragma once

#include <filesystem>
#include <vector>

// $TETHERLINK_DATA_DIR when set and not empty, then the working directory (as the empty path, so
// names stay relative), the executable's folder, and the installed data folder as seen from the
// installed executable (../share/tetherlink/ by default; cmake/install.cmake sets it).
std::vector<std::filesystem::path> DataFolders();
