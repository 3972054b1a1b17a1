// Compiled as game code: SDL is only for platform/.
#include <SDL.h>
