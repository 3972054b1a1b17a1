// The page has no fontconfig: it ships the one face the game asks for ("Arial"), the Liberation
// Sans that fontconfig gives for it on the desktop, preloaded beside the game's data.
#include "platform/text/font_match.h"

std::string FontFileForFace(const char*, int, bool) { return "/fonts/LiberationSans-Regular.ttf"; }
