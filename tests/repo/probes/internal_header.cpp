// Compiled as game code: an internal platform header is not on its include path.
#include "platform/d3d8/device.h"
