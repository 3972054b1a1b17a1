// tetherlink-artgen OUTDIR: draws the image sheets and icons into OUTDIR/images/.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "canvas.h"
#include "sheets.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path images = std::filesystem::path(argv[1]) / "images";
    std::filesystem::create_directories(images / "icons");
    if (SDL_Init(0) != 0) return 1;

    bool ok = SavePng(images / "units.png", SheetSize, SheetSize, DrawUnitsSheet()) &&
              SavePng(images / "planets.png", SheetSize, SheetSize, DrawPlanetsSheet());
    std::vector<uint32_t> font = DrawFontSheet(TETHERLINK_FONT_FILE);
    ok = ok && !font.empty() && SaveBmp24(images / "font.bmp", SheetSize, SheetSize, font);
    ok = ok && SavePng(images / "icon.png", 64, 64, DrawIcon(64));
    for (int size : {16, 32, 48, 64, 128, 256}) {
        std::string name = "tetherlink-" + std::to_string(size) + ".png";
        ok = ok && SavePng(images / "icons" / name, size, size, DrawIcon(size));
    }
    ok = ok && SaveIconSvg(images / "icons" / "tetherlink.svg");
    if (!ok) std::fprintf(stderr, "artgen: %s\n", SDL_GetError());
    SDL_Quit();
    return ok ? 0 : 1;
}
