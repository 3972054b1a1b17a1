// The window-surface route's work for a fullscreen game in play: a run of busy frames made up
// after level 1 with thrust held (a still starfield, planets and text drawn again every frame, a
// ship climbing with its exhaust and rope behind it), each drawn into a 1920x1080 window as the
// route draws it, against scaling whole rows where anything in them changed and against scaling
// every frame whole.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "app/field_size.h"
#include "platform/d3d8/cleared_area.h"
#include "platform/present/changed_rows.h"
#include "platform/present/surface_picture.h"

namespace {

constexpr int ScreenWidth = 1920, ScreenHeight = 1080;

struct Box {
    int x, y, size;
    uint32_t colour;
};

struct Frame {
    std::vector<Box> drawn;
    std::vector<uint8_t> written;  // tiles, as the device reports them
};

class Recording {
public:
    explicit Recording(int count) {
        std::mt19937 random(1);
        auto colour = [&] { return 0xFF000000u | static_cast<uint32_t>(random() & 0xFFFFFF); };
        std::vector<Box> still;  // stars, two planets and a line of text, the same every frame
        for (int i = 0; i < 220; ++i)
            still.push_back({static_cast<int>(random() % FieldWidth), static_cast<int>(random() % FieldHeight),
                             1 + static_cast<int>(random() % 3), colour()});
        still.push_back({260, 340, 64, 0xFFC02020u});
        still.push_back({700, 340, 64, 0xFFC02020u});
        for (int i = 0; i < 40; ++i) still.push_back({20 + i * 24, FieldHeight - 30, 14, 0xFFFFFFFFu});
        std::vector<Box> last;
        for (int f = 0; f < count; ++f) {
            std::vector<Box> moving;
            const int shipY = 600 - f * 4 % 560;
            moving.push_back({490, shipY, 46, 0xFFB0B0C0u});
            for (int i = 0; i < 45; ++i)  // exhaust and rope trailing down
                moving.push_back({495 + static_cast<int>(random() % 24),
                                  shipY + 50 + i * 8 + static_cast<int>(random() % 4), 10,
                                  0xFFFFE000u - static_cast<uint32_t>(random() % 64)});
            Frame frame{still, std::vector<uint8_t>(
                                   static_cast<size_t>(d3d8::TileCount(FieldWidth) * d3d8::TileCount(FieldHeight)))};
            frame.drawn.insert(frame.drawn.end(), moving.begin(), moving.end());
            // What is drawn now and what was drawn last frame (cleared since) is written.
            for (const auto* boxes : {&frame.drawn, &last})
                for (const Box& b : *boxes) Mark(frame, b);
            frames.push_back(std::move(frame));
            last = moving;
        }
    }
    // The back buffer of the next frame, made from the last one as the device makes it.
    const Frame& Next(std::vector<uint32_t>& pixels) {
        for (const Box& b : frames[(next + frames.size() - 1) % frames.size()].drawn) Draw(pixels, b, 0xFF000000u);
        const Frame& frame = frames[next];
        for (const Box& b : frame.drawn) Draw(pixels, b, b.colour);
        next = (next + 1) % frames.size();
        return frame;
    }

private:
    static void Mark(Frame& frame, const Box& b) {
        const int columns = d3d8::TileCount(FieldWidth);
        for (int y = std::max(b.y, 0) / d3d8::TileSide;
             y <= std::min(b.y + b.size, FieldHeight) / d3d8::TileSide && y < d3d8::TileCount(FieldHeight); ++y)
            for (int x = std::max(b.x, 0) / d3d8::TileSide;
                 x <= std::min(b.x + b.size, FieldWidth) / d3d8::TileSide && x < columns; ++x)
                frame.written[static_cast<size_t>(y * columns + x)] = 1;
    }
    static void Draw(std::vector<uint32_t>& pixels, const Box& b, uint32_t colour) {
        for (int y = std::max(b.y, 0); y < std::min(b.y + b.size, FieldHeight); ++y)
            for (int x = std::max(b.x, 0); x < std::min(b.x + b.size, FieldWidth); ++x)
                pixels[static_cast<size_t>(y * FieldWidth + x)] =
                    colour == 0xFF000000u ? colour : colour ^ static_cast<uint32_t>(x * 3 + y);
    }
    std::vector<Frame> frames;
    size_t next = 0;
};

// A recording played into a fullscreen window, its first frame drawn whole.
struct Fullscreen {
    Recording recording{120};
    std::vector<uint32_t> pixels = std::vector<uint32_t>(FieldWidth * FieldHeight, 0xFF000000u);
    std::vector<uint32_t> screen = std::vector<uint32_t>(static_cast<size_t>(ScreenWidth) * ScreenHeight);
    d3d8::PixelImage image = {screen.data(), ScreenWidth, ScreenHeight, ScreenWidth};
    letterbox::Rect area = letterbox::Fit(FieldWidth, FieldHeight, ScreenWidth, ScreenHeight);
    // The next frame's back buffer, made outside the timing.
    const Frame& Next(benchmark::State& state) {
        state.PauseTiming();
        const Frame& frame = recording.Next(pixels);
        state.ResumeTiming();
        return frame;
    }
};

void BM_FullscreenPlay(benchmark::State& state) {
    Fullscreen play;
    d3d8::SurfacePicture picture;
    picture.Draw(play.image, true, play.pixels.data(), FieldWidth, FieldHeight, nullptr, true, false);
    int64_t sent = 0;
    for (auto _ : state) {
        const Frame& frame = play.Next(state);
        for (const letterbox::Rect& r : picture.Draw(play.image, false, play.pixels.data(), FieldWidth, FieldHeight,
                                                     frame.written.data(), true, false))
            sent += int64_t{r.width} * r.height;
        benchmark::ClobberMemory();
    }
    state.counters["sent_px"] = benchmark::Counter(static_cast<double>(sent), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullscreenPlay)->Unit(benchmark::kMicrosecond);

// The rows that changed scaled again across the whole picture, as before only the changed tiles
// were: the same comparison, whole rows scaled.
void BM_FullscreenPlay_WholeRows(benchmark::State& state) {
    Fullscreen play;
    d3d8::ChangedRows rows;
    rows.Compare(play.pixels.data(), FieldWidth, FieldHeight, nullptr);
    d3d8::ScaleInto(play.pixels.data(), FieldWidth, FieldHeight, play.image, play.area);
    for (auto _ : state) {
        const Frame& frame = play.Next(state);
        for (const letterbox::Rect& r :
             *rows.Compare(play.pixels.data(), FieldWidth, FieldHeight, frame.written.data()))
            d3d8::ScaleInto(play.pixels.data(), FieldWidth, FieldHeight, play.image, play.area,
                            {0, r.y, FieldWidth, r.height});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullscreenPlay_WholeRows)->Unit(benchmark::kMicrosecond);

// Every frame scaled whole, as a scaled picture costs with nothing compared.
void BM_FullscreenPlay_WholeFrames(benchmark::State& state) {
    Fullscreen play;
    for (auto _ : state) {
        play.Next(state);
        d3d8::ScaleInto(play.pixels.data(), FieldWidth, FieldHeight, play.image, play.area);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullscreenPlay_WholeFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
