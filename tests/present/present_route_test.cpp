// Both ways of showing the picture, in a real (offscreen) SDL window: what the display holds is
// always a full drawing of the last picture, bars and edge included, after any run of pictures,
// resizes, exposures, fullscreen turns and edge toggles; a picture that repeats the last one sends
// nothing; and a small change sends less than the whole.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "platform/d3d8/d3d8.h"
#include "platform/present/letterbox.h"
#include "platform/present/present.h"
#include "tests/present/sdl_sends.h"
#include "tests/present/test_picture.h"
#include "tests/support/case_names.h"

namespace {

using present_test::PictureHeight;
using present_test::PictureWidth;

// What Happen did before a frame. Resized, Exposed and FullscreenTurned make the test's Display
// lose its pixels; EdgeToggled does not, so there the route has to send the changed edge over
// pixels the display still holds.
enum class Happening { Nothing, Resized, Exposed, EdgeToggled, FullscreenTurned };

struct RouteCase {
    const char* name;
    bool renderer;  // SDL's software renderer with a streaming texture, else the window's surface
};
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

// Counts pixels handed over, not area covered: where two rectangles overlap, the shared pixels
// count twice.
int64_t PixelsOf(const std::vector<SDL_Rect>& rects) {
    int64_t total = 0;
    for (const SDL_Rect& r : rects) total += int64_t{r.w} * r.h;
    return total;
}

// What the display has of the window: lost (junk) after a resize or an exposure, and then only
// what was sent.
class Display {
public:
    // Takes the window's present size and fills it with Junk, so a pixel that is not sent
    // afterwards stays Junk and fails the comparison with the full drawing.
    void Lose(SDL_Window* window) {
        SDL_GetWindowSize(window, &width, &height);
        pixels.assign(static_cast<size_t>(width) * height, present_test::Junk);
    }
    // Copies the given rectangles out of the window's surface as it stands after Show. The
    // renderer case reads the same surface, which works because SDL's software renderer draws into
    // it.
    void Take(SDL_Window* window, const std::vector<SDL_Rect>& rects) {
        const SDL_Surface* surface = SDL_GetWindowSurface(window);
        // A failed ASSERT leaves only Take, so the test asks HasFatalFailure before it goes on.
        ASSERT_TRUE(surface && surface->w == width && surface->h == height);
        for (const SDL_Rect& r : rects) {
            ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= width && r.y + r.h <= height);
            // The pitch is in bytes and the pixels are 32 bits wide, so a quarter of it is the
            // step from row to row.
            for (int y = r.y; y < r.y + r.h; ++y)
                std::copy_n(static_cast<const uint32_t*>(surface->pixels) + y * surface->pitch / 4 + r.x, r.w,
                            pixels.begin() + y * width + r.x);
        }
    }
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

class PresentRoutes : public ::testing::TestWithParam<RouteCase> {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("routes", 0, 0, 57, 41, SDL_WINDOW_RESIZABLE);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        // SDL reads this hint when a renderer is created, so it has to be set before the route is
        // made.
        if (GetParam().renderer) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        route = GetParam().renderer ? d3d8::MakeRendererRoute(window, false) : d3d8::MakeSurfaceRoute(window);
        ASSERT_NE(route, nullptr);
    }
    void TearDown() override {
        // The route goes first, while the window it was made for still exists. The window may be
        // null here, since TearDown also runs after a failed ASSERT in SetUp.
        route.reset();
        if (window) SDL_DestroyWindow(window);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        // The edge setting and the noted sends outlive the fixture, so both are put back for the
        // next case, which starts with edged false.
        Direct3DShowPictureEdge(FALSE);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        present_test::TakeSdlSends();
    }
    // Does at most one thing to the window per frame. Eight of the twelve draws do nothing, and
    // fullscreen turns need a second draw of one in four, so they come about once in 48 frames.
    Happening Happen(std::mt19937& random) {
        // Taken in turn, not at random. For the 40x30 picture, 80x60 is exactly twice the size,
        // 40x30 is one to one, 40x31 leaves a single spare row, 90x41 leaves bars at the sides,
        // and 27x20 shrinks it.
        static constexpr int Sizes[][2] = {{80, 60}, {40, 30}, {40, 31}, {90, 41}, {27, 20}, {130, 95}, {57, 41}};
        switch (random() % 12) {
        case 0:
            if (fullscreen) return Happening::Nothing;  // the size is the screen's until it is left
            SDL_SetWindowSize(window, Sizes[nextSize][0], Sizes[nextSize][1]);
            nextSize = (nextSize + 1) % std::size(Sizes);
            return Happening::Resized;
        case 1: {
            // The window's size and pixels stay as they are: only the event tells of the exposure.
            // It stays queued until the test flushes the queue after Show.
            SDL_Event exposed{};
            exposed.type = SDL_WINDOWEVENT;
            exposed.window.windowID = SDL_GetWindowID(window);
            exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
            SDL_PushEvent(&exposed);
            return Happening::Exposed;
        }
        case 2:
            // Keeps the fixture's copy in step with the global setting, because the expected
            // drawing is made from edged.
            edged = !edged;
            Direct3DShowPictureEdge(edged ? TRUE : FALSE);
            return Happening::EdgeToggled;
        case 3:
            if (random() % 4 != 0) return Happening::Nothing;
            fullscreen = !fullscreen;
            SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            return Happening::FullscreenTurned;
        default: return Happening::Nothing;
        }
    }

    SDL_Window* window = nullptr;
    std::unique_ptr<d3d8::PresentRoute> route;
    size_t nextSize = 0;
    bool edged = false, fullscreen = false;
};

// Each frame changes the window or the picture, calls Show, copies to the model display only what
// SDL was asked to send, and compares the whole display with a drawing made from nothing. A region
// the route forgot thus shows as old pixels or Junk.
TEST_P(PresentRoutes, SendOnlyWhatChangedAndAllOfItAfterTheWindowChanged) {
    const bool renderer = GetParam().renderer;
    std::vector<uint32_t> own(static_cast<size_t>(PictureWidth) * PictureHeight);
    present_test::TestPicture picture(own.data());
    Display display;
    display.Lose(window);
    // The fixed seed gives the same run of happenings and patches each time, so a failing frame
    // number can be reproduced.
    std::mt19937 random(5);
    int resizes = 0, repeats = 0;
    for (int frame = 0; frame < 160; ++frame) {
        const Happening happening = frame == 0 ? Happening::Nothing : Happen(random);
        if (happening == Happening::Resized || happening == Happening::FullscreenTurned ||
            happening == Happening::Exposed)
            display.Lose(window);
        resizes += happening == Happening::Resized;
        // A change of the window comes with no change of the picture: the route must see it alone.
        const int patches = happening == Happening::Nothing ? frame % 3 : 0;
        // Called with no patches too, since it clears the written marks: after a window change the
        // route is told that no tile was written and must still send what was lost.
        picture.Change(random, patches);
        // Drops whatever was noted before Show, so the counts below belong to this one call.
        present_test::TakeSdlSends();
        // The first frame passes null instead of the written tiles, as there is no earlier picture
        // for them to be relative to.
        ASSERT_TRUE(route->Show(window, picture.Pixels(), PictureWidth, PictureHeight,
                                frame == 0 ? nullptr : picture.Written()));
        const present_test::SdlSends sends = present_test::TakeSdlSends();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        if (renderer) {
            // A renderer draws every present whole.
            if (sends.presents > 0) display.Take(window, {{0, 0, display.width, display.height}});
        } else {
            display.Take(window, sends.surfaceRects);
        }
        if (HasFatalFailure()) return;

        // Drawn at the display's size and with the edge as it is now, independent of what the
        // route kept from earlier frames.
        const std::vector<uint32_t> expected =
            present_test::FullDrawing(picture.Pixels(), display.width, display.height, edged);
        const letterbox::Rect area = letterbox::Fit(PictureWidth, PictureHeight, display.width, display.height);
        // SDL filters in its own way: its picture is compared where it is sharp.
        const bool comparedInside = !renderer || letterbox::WholeMultiple(area, PictureWidth, PictureHeight);
        for (int y = 0; y < display.height; ++y)
            for (int x = 0; x < display.width; ++x) {
                const bool inside = x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
                if (inside && !comparedInside) continue;
                const size_t at = static_cast<size_t>(y) * display.width + x;
                // Only the three colour bytes are compared; the top byte carries no colour.
                ASSERT_EQ(display.pixels[at] & 0xFFFFFFu, expected[at] & 0xFFFFFFu)
                    << "at " << x << "," << y << " of " << display.width << "x" << display.height << ", frame "
                    << frame;
            }

        // The amount sent is judged only on frames without a happening, because after one a full
        // send is legitimate. The first frame is left out for the same reason.
        if (happening != Happening::Nothing || frame == 0) continue;
        // The renderer route is measured in texture pixels and the surface route in window pixels,
        // so the whole they are held against differs as well.
        const int64_t sent = renderer ? PixelsOf(sends.textureRects) : PixelsOf(sends.surfaceRects);
        if (patches == 0) {
            ++repeats;
            EXPECT_EQ(sends.surfaceSends + sends.presents, 0) << "a repeated picture was sent, frame " << frame;
            EXPECT_EQ(sent, 0) << "frame " << frame;
        } else if (patches == 1) {
            // One patch is at most 14x10 pixels of the 40x30 picture, so even after rounding out
            // to tiles or scaling it has to stay below the whole.
            const int64_t whole =
                renderer ? int64_t{PictureWidth} * PictureHeight : int64_t{display.width} * display.height;
            EXPECT_LT(sent, whole) << "one patch sent it all, frame " << frame;
        }
    }
    // These guard the test itself: without enough resizes and repeats in the random run, the
    // checks above would pass without having tried anything.
    EXPECT_GT(resizes, 3);
    EXPECT_GT(repeats, 10);
}

INSTANTIATE_TEST_SUITE_P(Table, PresentRoutes,
                         ::testing::Values(RouteCase{"window_surface", false}, RouteCase{"texture", true}), CaseName());

}  // namespace
