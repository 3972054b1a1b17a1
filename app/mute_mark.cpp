#include "app/mute_mark.h"

#include "app/application.h"
#include "app/field_size.h"

namespace {

constexpr int Width = 30, Height = 20;
constexpr int Left = FieldWidth - 16 - Width, Top = FieldHeight - 16 - Height;

// The speaker: a box and a cone widening to the full height; then a cross beside it.
void DrawMark(int left, int top, D3DCOLOR colour) {
    g_App.DrawFilledRect(left, top + 6, 6, 8, colour, 0, 0, 0);
    for (int column = 0; column < 8; ++column) {
        const int rise = 6 * (column + 1) / 8;
        g_App.DrawFilledRect(left + 6 + column, top + 6 - rise, 1, 8 + 2 * rise, colour, 0, 0, 0);
    }
    for (int thick = 0; thick < 2; ++thick) {
        g_App.DrawLine({left + 19 + thick, top + 5}, {left + 28 + thick, top + 14}, colour, 0);
        g_App.DrawLine({left + 28 + thick, top + 5}, {left + 19 + thick, top + 14}, colour, 0);
    }
}

}  // namespace

void DrawMuteMark() {
    DrawMark(Left + 1, Top + 1, 0xFF000000);
    DrawMark(Left, Top, 0xFFFFFFFF);
}
