// Screenshots that are whole or not there: the picture goes to a temporary beside the file, created
// new, and is renamed over the file only once every byte is written.
#pragma once

#include <string>

#include "platform/d3d8/d3d8.h"

// Writes the back buffer as a PNG file at `path` (an existing one is replaced). Empty on success,
// else the reason, with nothing left behind: the file is not changed and the temporary is removed.
// A path that names something other than a regular file (/dev/full, a folder, a link) is refused.
std::string SaveScreenshot(IDirect3DDevice8* device, const std::string& path);
