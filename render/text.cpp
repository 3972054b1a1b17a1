// Text in the bitmap font (glyph sprites) and in the system font.
#include <cmath>
#include <cstring>

#include "app/application.h"
#include "app/field_size.h"
#include "render/angles.h"

namespace {

// Largest offset in pixels, up for one group of letters and down for the other.
constexpr int WaveHeight = 4;

}  // namespace

// Characters without a glyph count for nothing.
int CApplication::TextWidth(const char* text) const {
    int width = 0;
    for (const char* c = text; *c; ++c) {
        const auto found = glyphs.find(*c);
        if (found != glyphs.end()) width += found->second.width;
    }
    return width;
}

void CApplication::PrintText(int x, int y, const char* text, D3DCOLOR colour) {
    int pen = x;
    for (const char* c = text; *c; ++c) {
        const auto found = glyphs.find(*c);
        // Skipped without moving the pen, just as TextWidth leaves such characters out, so centred
        // and right-aligned text stays in place.
        if (found == glyphs.end()) continue;
        DrawSprite(pen, y, found->second, colour, 0, 0, 0, -1, -1, 0);
        pen += found->second.width;
    }
}

void CApplication::PrintTextCentered(int x, int y, const char* text, D3DCOLOR colour, bool wavy) {
    if (wavy) {
        PrintTextWavy(x, y, text, colour);
        return;
    }
    // Integer halving: a text 101 wide centred on 512 starts at 462.
    PrintText(x - TextWidth(text) / 2, y, text, colour);
}

// The letters bob in two alternating groups by one offset for the whole call.
void CApplication::PrintTextWavy(int x, int y, const char* text, D3DCOLOR colour) {
    int pen = x - TextWidth(text) / 2;
    const double angle = waveAngle * Pi / 180.0;
    // The cast cuts towards zero: 0 degrees gives 4 and 90 degrees gives 0.
    const int offset = static_cast<int>(std::cos(angle) * WaveHeight);
    int drawn = 0;
    for (const char* c = text; *c; ++c) {
        const auto found = glyphs.find(*c);
        if (found == glyphs.end()) continue;
        // Counts drawn glyphs, not characters, so a character without a glyph does not break the
        // alternation.
        DrawSprite(pen, drawn % 2 == 0 ? y + offset : y - offset, found->second, colour, 0, 0, 0, -1, -1, 0);
        pen += found->second.width;
        ++drawn;
    }
}

void CApplication::PrintTextRight(int x, int y, const char* text, D3DCOLOR colour) {
    // The text ends just before x: 30 wide at x = 200 covers 170 to 199.
    PrintText(x - TextWidth(text), y, text, colour);
}

void CApplication::PrintSystemText(int x, int y, const char* text, D3DCOLOR colour) {
    if (!systemFont) return;
    // End may only follow a Begin that succeeded, hence the early return.
    if (FAILED(systemFont->Begin())) return;
    // Right and bottom are absolute edges, not sizes, so the text is clipped there wherever it
    // starts.
    RECT rect = {x, y, FieldWidth, FieldHeight};
    systemFont->DrawTextA(text, static_cast<int>(std::strlen(text)), &rect, DT_LEFT | DT_TOP, colour);
    systemFont->End();
}
