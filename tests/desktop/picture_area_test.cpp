// Where the game's picture lands on the screen: the largest 4:3 area that fits, centred, in desktop
// fullscreen and in a resized or maximised window. Measured on screenshots: the title screen's stars and
// texts stay where they are, so the bounds of its bright pixels, taken once at 1:1 in the first window,
// must reappear scaled into the area (the unscaled 1024x768 picture puts them hundreds of pixels off).
// Where there are bars, the grey edge frame lies in them just outside the area.
#include <algorithm>
#include <ostream>

#include "platform/present/letterbox.h"
#include "platform/present/picture_edge.h"
#include "tests/desktop/game_on_desktop.h"

namespace letterbox {
void PrintTo(const Rect& r, std::ostream* os) { *os << r.width << "x" << r.height << "+" << r.x << "+" << r.y; }
}  // namespace letterbox

namespace {

using letterbox::Rect;

constexpr int PictureWidth = 1024, PictureHeight = 768;
// Dimmer than any star's core, brighter than what linear scaling leaves beside one.
constexpr int Bright = 48;
// Linear filtering spreads and dims an edge pixel, so a scaled edge may move by a few pixels.
constexpr int EdgeSlack = 3;

bool IsEdge(uint32_t argb) { return (argb & 0xFFFFFFu) == (d3d8::PictureEdgeColour & 0xFFFFFFu); }

// The edge frame is not the picture.
bool IsBright(uint32_t argb) {
    if (IsEdge(argb)) return false;
    return ((argb >> 16) & 0xFF) > Bright || ((argb >> 8) & 0xFF) > Bright || (argb & 0xFF) > Bright;
}

// The bounds of the bright pixels inside `region` of a screenshot, in screen pixels; empty when none.
Rect BrightBounds(const Picture& shot, const Rect& region) {
    int left = region.x + region.width, top = region.y + region.height, right = region.x, bottom = region.y;
    for (int y = std::max(region.y, 0); y < std::min(region.y + region.height, shot.height); ++y) {
        for (int x = std::max(region.x, 0); x < std::min(region.x + region.width, shot.width); ++x) {
            if (!IsBright(shot.pixels[static_cast<size_t>(y) * shot.width + x])) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    return right > left ? Rect{left, top, right - left, bottom - top} : Rect{0, 0, 0, 0};
}

// Bounds in picture pixels carried onto an area of the screen that shows the picture.
Rect Carried(const Rect& inPicture, const Rect& area) {
    const int left = area.x + inPicture.x * area.width / PictureWidth;
    const int top = area.y + inPicture.y * area.height / PictureHeight;
    const int right = area.x + (inPicture.x + inPicture.width) * area.width / PictureWidth;
    const int bottom = area.y + (inPicture.y + inPicture.height) * area.height / PictureHeight;
    return {left, top, right - left, bottom - top};
}

bool Near(const Rect& a, const Rect& b) {
    return std::abs(a.x - b.x) <= EdgeSlack && std::abs(a.y - b.y) <= EdgeSlack &&
           std::abs(a.x + a.width - b.x - b.width) <= EdgeSlack &&
           std::abs(a.y + a.height - b.y - b.height) <= EdgeSlack;
}

Rect ClientArea(const WindowGeometry& g) { return {g.x, g.y, g.width, g.height}; }

class PictureArea : public GameOnDesktop {
protected:
    // Starts the game and measures its title screen at 1:1 in the first 1024x768 window.
    void StartAndMeasure(int width, int height) {
        Start(width, height);
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_EQ(framed.width, PictureWidth);
        ASSERT_EQ(framed.height, PictureHeight);
        const Rect client = ClientArea(framed);
        // The first frames may still be on their way; the measure is taken once two shots agree.
        Rect previous{};
        for (double waited = 0; waited < 30; waited += 0.5) {
            const Picture shot = desktop->Screenshot();
            ASSERT_TRUE(shot.Valid()) << "no screenshot: is ImageMagick's import installed?";
            const Rect seen = BrightBounds(shot, client);
            if (seen.width > 0 && seen == previous) break;
            previous = seen;
            PauseSeconds(0.5);
        }
        ASSERT_GT(previous.width, PictureWidth / 2) << "the title screen did not show in the window";
        brightInPicture = {previous.x - client.x, previous.y - client.y, previous.width, previous.height};
    }

    // Waits until the bright pixels inside `region` of the screen lie where the picture shown in `area`
    // puts them; the region beyond the area must stay black.
    void ExpectPictureIn(const Rect& area, const Rect& region, const char* what) {
        const Rect expected = Carried(brightInPicture, area);
        Rect seen{};
        for (double waited = 0; waited < 20 && !Near(seen, expected); waited += 0.25) {
            const Picture shot = desktop->Screenshot();
            ASSERT_TRUE(shot.Valid()) << "no screenshot";
            seen = BrightBounds(shot, region);
            if (!Near(seen, expected)) PauseSeconds(0.25);
        }
        EXPECT_PRED2(Near, seen, expected)
            << what << ": the picture's bright pixels, measured at 1:1 as " << testing::PrintToString(brightInPicture)
            << ", should lie in " << testing::PrintToString(area);
        ExpectEdgeAround(area, region, what);
    }

    // Each side of the frame that has room in the bars holds the edge colour along its middle line.
    void ExpectEdgeAround(const Rect& area, const Rect& region, const char* what) {
        const Picture shot = desktop->Screenshot();
        ASSERT_TRUE(shot.Valid()) << "no screenshot";
        const Rect inRegion = {area.x - region.x, area.y - region.y, area.width, area.height};
        for (const Rect& side : letterbox::EdgeFrame(inRegion, region.width, region.height, d3d8::PictureEdgeWidth)) {
            if (side.width <= 0 || side.height <= 0) continue;
            const int x = region.x + side.x + side.width / 2, y = region.y + side.y + side.height / 2;
            EXPECT_TRUE(IsEdge(shot.pixels[static_cast<size_t>(y) * shot.width + x]))
                << what << ": no edge frame at " << x << "," << y << " beside " << testing::PrintToString(area);
        }
    }

    Rect brightInPicture{};
};

TEST_F(PictureArea, AltEnterOnAWideScreenScalesThePictureTo1440x1080AndBackTo1To1InTheFrame) {
    StartAndMeasure(1920, 1080);
    if (IsSkipped() || HasFatalFailure()) return;
    desktop->Run("xdotool key alt+Return");
    desktop->WaitFor(window, 20, [](const WindowGeometry& g) { return IsFullscreen(g) && g.width == 1920; });
    ExpectPictureIn({240, 0, 1440, 1080}, {0, 0, 1920, 1080}, "in fullscreen on 1920x1080");

    desktop->Run("xdotool key alt+Return");
    const WindowGeometry back = desktop->WaitFor(window, 20, [&](const WindowGeometry& g) { return g == framed; });
    ASSERT_TRUE(HasFrame(back)) << "the window came back without its frame";
    ASSERT_TRUE(back == framed) << "the window came back elsewhere or at another size";
    ExpectPictureIn(ClientArea(back), ClientArea(back), "back in the window");
}

TEST_F(PictureArea, AResizedWindowShowsThePictureInTheLargest4To3AreaCentred) {
    StartAndMeasure(1920, 1080);
    if (IsSkipped() || HasFatalFailure()) return;
    desktop->Run("xdotool windowsize " + window + " 1280 1024");
    const WindowGeometry g =
        desktop->WaitFor(window, 20, [](const WindowGeometry& w) { return w.width == 1280 && w.height == 1024; });
    ASSERT_EQ(g.width, 1280);
    ASSERT_EQ(g.height, 1024);
    ExpectPictureIn({g.x, g.y + 32, 1280, 960}, ClientArea(g), "in a 1280x1024 window");
}

TEST_F(PictureArea, AMaximisedWindowShowsThePictureInTheLargest4To3AreaCentred) {
    StartAndMeasure(1280, 1024);
    if (IsSkipped() || HasFatalFailure()) return;
    // openbox maximises a window when its title bar is double-clicked.
    desktop->Run("xdotool mousemove --sync " + std::to_string(framed.x + framed.width / 2) + " " +
                 std::to_string(framed.y - framed.frame[2] / 2) + " click --repeat 2 --delay 100 1");
    const WindowGeometry g = desktop->WaitFor(window, 20, [](const WindowGeometry& w) {
        return w.state.find("MAXIMIZED_HORZ") != std::string::npos && w.width > PictureWidth;
    });
    ASSERT_NE(g.state.find("MAXIMIZED_VERT"), std::string::npos) << "openbox did not maximise the window";
    // Maximised on a 1280-pixel-wide screen the client area is the screen's width and taller than 4:3.
    ASSERT_EQ(g.width, 1280);
    ASSERT_GE(g.height, 960);
    ExpectPictureIn({g.x, g.y + (g.height - 960) / 2, 1280, 960}, ClientArea(g), "maximised on 1280x1024");
}

}  // namespace
