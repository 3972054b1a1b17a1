// Bitmap-font layout (pen positions, widths, centring, right alignment, the wave) and the
// system-font call sequence.
#include <cmath>

#include "app_fixture.h"
#include "render/atlas.h"
#include "tests/support/case_names.h"

namespace {

// Glyphs come from LoadGraphics; on the recording device the font sheet fails to load, so the
// glyphs have no texture but their widths, which is all the layout needs.
class Text : public RecordingTest {
protected:
    // The base goes first, as LoadGraphics needs the recording device in place.
    void SetUp() override {
        RecordingTest::SetUp();
        g_App.LoadGraphics();
    }
    struct Placed {
        int x, y;
    };
    // One entry per draw, in drawing order, taken from vertex 0, the top-left corner. Adding 0.5
    // before the cast rounds coordinates that are not negative, so 460.5 and 461.0 both give 461.
    // A draw without textured vertices must not be among them, because element 0 is read
    // unchecked.
    std::vector<Placed> Glyphs() const {
        std::vector<Placed> placed;
        for (const RecordedDraw& d : recorder.draws)
            placed.push_back({static_cast<int>(d.textured[0].x + 0.5f), static_cast<int>(d.textured[0].y + 0.5f)});
        return placed;
    }
};

struct LayoutCase {
    const char* name;
    int op;  // 0 left, 1 centred, 2 right
    int x;
    const char* text;
    // The left edge of each glyph that is drawn, so characters without a glyph have no entry.
    std::vector<int> pens;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class Layout : public Text, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layout, PlacesEveryGlyphAtItsPen) {
    const LayoutCase& c = GetParam();
    if (c.op == 0) g_App.PrintText(c.x, 300, c.text, 0xFFFFFFFF);
    if (c.op == 1) g_App.PrintTextCentered(c.x, 300, c.text, 0xFFFFFFFF, false);
    if (c.op == 2) g_App.PrintTextRight(c.x, 300, c.text, 0xFFFFFFFF);
    std::vector<int> pens;
    for (const Placed& p : Glyphs()) {
        pens.push_back(p.x);
        EXPECT_EQ(p.y, 300);
    }
    EXPECT_EQ(pens, c.pens) << c.name;
}

// The pen advances by each glyph's width. From 7, "I I" gives 7, 7 + 6 = 13 and 13 + 7 = 20, the
// space being drawn like any other glyph. Right alignment takes off the whole width first: "ab" is
// 11 + 10 = 21 wide, so from 100 it starts at 79 and continues at 90.
INSTANTIATE_TEST_SUITE_P(
    Table, Layout,
    ::testing::Values(
        // "COMPLETED!" is 103 wide: 512 - 51 = 461.
        LayoutCase{"completed", 1, 512, "COMPLETED!", {461, 471, 481, 496, 506, 517, 527, 537, 547, 557}},
        LayoutCase{"well_done", 1, 512, "WELL DONE", {465, 479, 489, 500, 511, 518, 528, 538, 549}},
        // Characters without a glyph take no room: "a<b" is 21 wide and starts at 502.
        LayoutCase{"skipped", 1, 512, "a<b", {502, 513}}, LayoutCase{"line_feed", 1, 512, "a\nb\x7f\x80~", {502, 513}},
        LayoutCase{"empty", 1, 512, "", {}},
        // '&' is drawn at zero width and moves nothing.
        LayoutCase{"ampersand", 0, 10, "a&b", {10, 21, 21}}, LayoutCase{"left", 0, 7, "I I", {7, 13, 20}},
        LayoutCase{"right", 2, 100, "ab", {79, 90}},
        // Odd width 11 centred on 100: 100 - 5.
        LayoutCase{"odd_width", 1, 100, "a", {95}}),
    CaseName());

struct WaveCase {
    float waveAngle;
    // Pixels added to the y of the first glyph and taken from that of the second. As y grows
    // downwards, a positive value lowers the first.
    int offset;
};
void PrintTo(const WaveCase& c, std::ostream* os) { *os << c.waveAngle << " degrees"; }

class Wave : public Text, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(Wave, LiftsAndLowersAlternateGlyphs) {
    g_App.waveAngle = GetParam().waveAngle;
    // Five characters but four glyphs, since '<' has none.
    g_App.PrintTextWavy(512, 300, "ab<cd", 0xFFFFFFFF);
    const std::vector<Placed> placed = Glyphs();
    ASSERT_EQ(placed.size(), 4u);
    const int offset = GetParam().offset;
    // The skipped '<' does not change which glyph goes up.
    const int expected[4] = {300 + offset, 300 - offset, 300 + offset, 300 - offset};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(placed[k].y, expected[k]) << k;
    // The wave moves glyphs vertically and leaves the centring alone: the text is 41 wide and half
    // of that truncates to 20, so it starts at 492.
    EXPECT_EQ(placed[0].x, 512 - 41 / 2);
}

// The offsets fit 4 times the cosine, cut to an integer: 45 degrees gives 2.83 and so 2, and 135
// gives -2.83 and so -2.
INSTANTIATE_TEST_SUITE_P(Table, Wave,
                         // With pi taken as 3.1415925 the cosine never quite reaches -1 or 1 away
                         // from 0, and truncation toward zero turns -3.9999... into -3.
                         ::testing::Values(WaveCase{0.0f, 4}, WaveCase{180.0f, -3}, WaveCase{90.0f, 0},
                                           WaveCase{60.0f, 2}, WaveCase{45.0f, 2}, WaveCase{135.0f, -2},
                                           WaveCase{720.0f, 3}),
                         ValueName());

// The last argument selects the wave. At angle 0 the offset is 4, hence 300 + 4 and then 300 - 4.
TEST_F(Text, CentredWavyIsTheWave) {
    g_App.waveAngle = 0.0f;
    g_App.PrintTextCentered(512, 300, "ab", 0xFFFFFFFF, true);
    EXPECT_EQ(Glyphs()[0].y, 304);
    EXPECT_EQ(Glyphs()[1].y, 296);
}

TEST_F(Text, EveryGlyphIsOneColouredSpriteOfHeight33) {
    g_App.PrintText(0, 0, "Hi", 0x80FF0000);
    ASSERT_EQ(recorder.draws.size(), 2u);
    for (const RecordedDraw& d : recorder.draws) {
        // The text colour, its alpha included, must reach all the vertices unchanged.
        for (const auto& v : d.textured) EXPECT_EQ(v.diffuse, 0x80FF0000u);
        // Vertices 0 and 3 are opposite corners of the strip, so their y values differ by the full
        // height.
        EXPECT_FLOAT_EQ(d.textured[3].y - d.textured[0].y, 33.0f);
    }
}

TEST(GlyphTable, HasEightySevenDistinctGlyphsOnSevenRows) {
    std::map<char, GlyphEntry> byChar;
    for (const GlyphEntry& g : GlyphTable) {
        // emplace reports false in second when the character is already there, which catches a
        // duplicate in the table.
        EXPECT_TRUE(byChar.emplace(g.character, g).second) << g.character;
        EXPECT_EQ(g.y % 33, 0);
        // Glyphs have to end within the 256 texels of the sheet's width.
        EXPECT_LE(g.x + g.width, 256);
    }
    EXPECT_EQ(byChar.size(), 87u);
    for (char missing : std::string("<>^`{|}~\n")) EXPECT_EQ(byChar.count(missing), 0u) << missing;
    // at() throws for a character the table lacks, so a lost glyph fails the test instead of being
    // compared as zeros.
    const auto check = [&](char c, int x, int y, int w) {
        const GlyphEntry& g = byChar.at(c);
        EXPECT_EQ(g.x, x) << c;
        EXPECT_EQ(g.y, y) << c;
        EXPECT_EQ(g.width, w) << c;
    };
    check(' ', 0, 0, 7), check('I', 248, 0, 6), check('l', 240, 33, 11), check('&', 0, 66, 0);
    // The apostrophe shares its origin with '&', which is 0 wide and so takes no room on the row.
    check('\'', 0, 66, 6), check('x', 104, 66, 12), check('v', 79, 99, 11), check('u', 69, 132, 10);
    check('y', 69, 165, 10), check('z', 69, 198, 10), check('\\', 96, 33, 15), check('@', 188, 0, 19);
}

// A font object that records what the system-font text asks of it.
class RecordingFont final : public ID3DXFont {
public:
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    HRESULT Begin() override {
        // Recorded before the result is returned, so a failing Begin is also seen in the list.
        calls.push_back("Begin");
        return beginResult;
    }
    int DrawTextA(LPCSTR text, int count, RECT* rect, DWORD format, D3DCOLOR colour) override {
        // Joins the arguments into one string, so a single comparison covers the text, its length,
        // the rectangle, the format and the colour in decimal.
        calls.push_back("Draw " + std::string(text) + " " + std::to_string(count) + " " + std::to_string(rect->left) +
                        "," + std::to_string(rect->top) + "," + std::to_string(rect->right) + "," +
                        std::to_string(rect->bottom) + " " + std::to_string(format) + " " + std::to_string(colour));
        return 16;
    }
    HRESULT End() override {
        calls.push_back("End");
        return D3D_OK;
    }
    std::vector<std::string> calls;
    // A test sets this to a failure code to see what the caller does when Begin fails.
    HRESULT beginResult = D3D_OK;
};

TEST_F(RecordingTest, SystemTextDrawsToTheScreensCorner) {
    RecordingFont font;
    g_App.PrintSystemText(20, 700, "Press p", 0xFFFFFFFF);  // no font: nothing, no crash
    g_App.systemFont = &font;
    g_App.PrintSystemText(20, 700, "Press p", 0xFFFFFFFF);
    // The count is the length of the text, 7 for "Press p". The rectangle runs from the given
    // point to 1024, 768, and 4294967295 is 0xFFFFFFFF in decimal.
    EXPECT_EQ(font.calls, (std::vector<std::string>{"Begin", "Draw Press p 7 20,700,1024,768 0 4294967295", "End"}));
    font.calls.clear();
    font.beginResult = E_FAIL;
    g_App.PrintSystemText(20, 700, "x", 0xFFFFFFFF);
    // After a failed Begin neither a draw nor an End may follow.
    EXPECT_EQ(font.calls, std::vector<std::string>{"Begin"});
    // The font is a local, so the global g_App must not keep its address past this test.
    g_App.systemFont = nullptr;
}

}  // namespace
