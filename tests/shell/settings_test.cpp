// The saved files' text: what the game writes it reads back, and anything else is refused whole.
#include "app/settings.h"

#include <gtest/gtest.h>

#include "app/window_size.h"
#include "tests/support/case_names.h"

namespace {

// Feeds short texts to the settings and progress parsers and compares what comes back, with no
// game run. A refused text gives a result that tests false, so tests that read fields first stop
// on ASSERT_TRUE. Refusals share one parameterised body, run once for each row of its table. The
// merge is tested on formatted texts, and its result goes back through the parser.
TEST(SettingsText, WhatIsWrittenReadsBack) {
    Settings changed;
    changed.fullscreen = true;
    changed.windowWidth = 800;
    changed.windowHeight = 600;
    changed.volume = 40;
    changed.muted = true;
    changed.autopause = false;
    changed.music = 0;
    changed.effects = 70;
    changed.hud = false;
    changed.marks = true;
    changed.classic = true;
    // A key lost in writing would read back as its default, so `changed` moves fields off their
    // defaults: music from 100 to 0, for example.
    for (const Settings& s : {Settings(), changed}) EXPECT_EQ(ParseSettings(FormatSettings(s)), s);
    // 0 and 9 are the ends of the accepted range: the last test has -1 and 10 refused.
    for (const int level : {0, 4, 9}) EXPECT_EQ(ParseProgress(FormatProgress({level})), Progress{level});
}

TEST(SettingsText, AWindowSizeEarlierVersionsAllowedReadsAsTheLargestNow) {
    const auto s = ParseSettings("window=16384x9000\n");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowWidth, MaxClientSide);
    // The sides are cut separately, so 16384x9000 becomes a square and does not keep its
    // proportions.
    EXPECT_EQ(s->windowHeight, MaxClientSide);
    // One past 16384 refuses the text; it is not cut down like the size above.
    EXPECT_FALSE(ParseSettings("window=16385x9000\n"));
}

TEST(SettingsText, MissingKeysKeepTheirDefaults) {
    const auto s = ParseSettings("volume=30\n");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->volume, 30);
    EXPECT_TRUE(s->autopause);
    EXPECT_FALSE(s->fullscreen);
    EXPECT_FALSE(s->marks) << "colour marks are off until asked for";
}

// A file written before the music, effects, heads-up and marks keys existed.
TEST(SettingsText, AFileWithoutTheNewerKeysReadsWithTheirDefaults) {
    const auto s = ParseSettings("fullscreen=1\nwindow=800x600\nvolume=40\nmuted=0\nautopause=0\n");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->volume, 40);
    EXPECT_EQ(s->music, 100);
    EXPECT_EQ(s->effects, 100);
    EXPECT_TRUE(s->hud);
    EXPECT_FALSE(s->marks);
    EXPECT_FALSE(s->classic);
}

struct BadText {
    const char* name;
    const char* text;
};
// GoogleTest finds this overload by the argument's type and prints the case's name in its
// messages.
void PrintTo(const BadText& c, std::ostream* os) { *os << c.name; }

class DamagedSettings : public testing::TestWithParam<BadText> {};

// Good lines before a bad one do not count: "volume=40" followed by an unknown key gives no
// settings at all, not a volume of 40.
TEST_P(DamagedSettings, AreRefusedWhole) { EXPECT_FALSE(ParseSettings(GetParam().text)); }

// The volume rows break one rule at a time: 45 is in range but off the steps of ten, 110 is on a
// step but too high.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSettings,
    testing::Values(BadText{"unknown key", "volume=40\ncolour=blue\n"},
                    BadText{"repeated key", "volume=40\nvolume=50\n"}, BadText{"no equals sign", "volume 40\n"},
                    BadText{"volume above 100", "volume=110\n"}, BadText{"volume between steps", "volume=45\n"},
                    BadText{"negative volume", "volume=-10\n"}, BadText{"music between steps", "music=55\n"},
                    BadText{"effects above 100", "effects=110\n"}, BadText{"heads-up line out of range", "hud=2\n"},
                    BadText{"trailing junk", "volume=40x\n"}, BadText{"truncated value", "fullscreen=\n"},
                    BadText{"boolean out of range", "muted=2\n"},
                    BadText{"window below the minimum", "window=320x200\n"},
                    BadText{"window without height", "window=800x\n"}, BadText{"space before the key", " volume=40\n"},
                    BadText{"binary bytes", "\x7f\x45LF\x02\x01\x01\n"}),
    CaseName());

TEST(SettingsText, LineEndsAndAMarkFromOtherEditorsAreRead) {
    // The third text joins the leading mark, a # line and a last line without a line end.
    for (const char* text : {"volume=30\r\nmuted=1\r\n", "\xEF\xBB\xBFvolume=30\nmuted=1\n",
                             "\xEF\xBB\xBF# edited\r\nvolume=30\r\nmuted=1"}) {
        const auto s = ParseSettings(text);
        ASSERT_TRUE(s) << text;
        EXPECT_EQ(s->volume, 30);
        EXPECT_TRUE(s->muted);
    }
}

TEST(SettingsText, AMergeKeepsTheOtherGamesKeysAndWritesOnlyOurChanges) {
    Settings before, ours, theirs;
    ours.volume = 20;     // changed here
    theirs.muted = true;  // changed by another game since `before` was read
    theirs.volume = 70;   // changed there too: ours wins, it is the later change
    // The arguments are the text now saved, the text first read, and ours. Our volume differs from
    // `before`, so 20 replaces 70; our muted does not, so the other game's true stays.
    const auto merged =
        ParseSettings(MergeChangedKeys(FormatSettings(theirs), FormatSettings(before), FormatSettings(ours)));
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->volume, 20);
    EXPECT_TRUE(merged->muted);
}

TEST(ProgressText, LevelsOutsideTheGameAreRefused) {
    for (const char* text : {"level=10\n", "level=-1\n", "level=\n", "levels=3\n"})
        EXPECT_FALSE(ParseProgress(text)) << text;
}

}  // namespace
