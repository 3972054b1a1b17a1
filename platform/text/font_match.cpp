// Fontconfig lookup: family, weight and slant in, the best matching file out.
#include "platform/text/font_match.h"

#include <fontconfig/fontconfig.h>

#include <memory>

#include "platform/gdi/wingdi.h"

namespace {

// A configuration of our own, destroyed at exit: fontconfig links its tables through encoded offsets
// that leak checkers cannot follow, so the library's global one reads as a leak when left alive.
FcConfig* Config() {
    static const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                              &FcConfigDestroy);
    return config.get();
}

}  // namespace

std::string FontFileForFace(const char* face, int weight, bool italic) {
    FcConfig* config = Config();
    if (!config) return {};
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return {};
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face ? face : ""));
    // GDI weights share the OpenType scale, which fontconfig converts to its own.
    if (weight != FW_DONTCARE) FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
    if (italic) FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ITALIC);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    std::string file;
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}
