// Fontconfig lookup: family, weight and slant in, the best matching file out.
#include "platform/font_match.h"

#include <fontconfig/fontconfig.h>

#include "platform/wingdi.h"

std::string FontFileForFace(const char* face, int weight, bool italic) {
    if (!FcInit()) return {};
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return {};
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face ? face : ""));
    // GDI weights share the OpenType scale, which fontconfig converts to its own.
    if (weight != FW_DONTCARE) FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
    if (italic) FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ITALIC);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    std::string file;
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}
