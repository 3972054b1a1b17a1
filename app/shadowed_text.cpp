/*
 * Draws the line twice, the text over its shadow.
 */
#include "app/shadowed_text.h"

#include "app/application.h"

void PrintShadowed(int x, int y, const char* text, D3DCOLOR colour) {
    // Masking leaves black: 0x80FFFFFF gives 0x80000000.
    g_App.PrintTextCentered(x + 1, y + 1, text, colour & 0xFF000000, false);
    g_App.PrintTextCentered(x, y, text, colour, false);
}
