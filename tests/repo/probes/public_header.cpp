// Compiled as game code: the platform's public headers are on its include path.
#include "platform/d3d8/d3d8.h"
#include "world/world.h"
