// The harness's command line and input scripts: good lines parse, bad ones name the file and line.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/win32/events.h"
#include "tools/replay/replay_options.h"
#include "tools/replay/replay_script.h"

namespace {

// The list holds only the arguments, without a program name. Flags such as --autopilot sit between
// options with values, so a flag that took the next word as its value would upset what follows.
TEST(ReplayOptions, ReadsEveryOption) {
    std::string error;
    const auto options = ParseReplayOptions({"--root",        "r",         "--seed",   "7",         "--dt",
                                             "0.02",          "--frames",  "10",       "--input",   "in.txt",
                                             "--shot",        "5:a.png",   "--shot",   "9:b.png",   "--autopilot",
                                             "--lose-device", "3",         "--report", "out.jsonl", "--config-dir",
                                             "cfg",           "--realtime"},
                                            error);
    // Must be an ASSERT: the lines below dereference the result, which holds nothing after a
    // refusal.
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->root, "r");
    EXPECT_EQ(options->seed, 7u);
    EXPECT_DOUBLE_EQ(options->dt, 0.02);
    EXPECT_EQ(options->frames, 10);
    EXPECT_EQ(options->inputFile, "in.txt");
    // A repeated --shot adds to the list in the order given, so 9:b.png is at index 1. The size is
    // asserted first to keep that index in range.
    ASSERT_EQ(options->shots.size(), 2u);
    EXPECT_EQ(options->shots[1].frame, 9);
    EXPECT_EQ(options->shots[1].file, "b.png");
    EXPECT_TRUE(options->autopilot);
    EXPECT_TRUE(options->realtime);
    // The braces make a vector with the single element 3; parentheses would make three zeros.
    EXPECT_EQ(options->loseDeviceFrames, std::vector<int>{3});
    EXPECT_EQ(options->reportFile, "out.jsonl");
    EXPECT_EQ(options->configDir, "cfg");
}

TEST(ReplayOptions, RefusesBadArguments) {
    // Each inner list is a whole command line. Numbers must use up their word, so 10x fails. nan
    // needs a refusal of its own, since it compares false with everything and would slip past a
    // plain "less than zero" test. An empty value is refused both after an equals sign and as a
    // separate word.
    const std::vector<std::vector<std::string>> bad = {
        {"--frobnicate"},       {"--frames"},        {"--frames", "-1"}, {"--frames", "10x"},   {"--seed", "x"},
        {"--dt", "nan"},        {"--dt", "-0.1"},    {"--shot", "5"},    {"--shot", "x:a.png"}, {"--shot", "5:"},
        {"--lose-device", "0"}, {"stray"},           {"--report="},      {"--input="},          {"--root="},
        {"--config-dir", ""},   {"--", "--frames=3"}};
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(ParseReplayOptions(args, error)) << args[0];
        // The string is new in each turn, so a message left by an earlier case cannot satisfy this
        // check.
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

TEST(ReplayOptions, ReadsValuesAfterAnEqualsSignAsAfterASpace) {
    std::string error;
    // Only the first equals sign splits the word: --root=r=1 gives r=1, and --report== gives a
    // single equals sign, which counts as a value. Both spellings may be mixed in one command
    // line.
    const auto options =
        ParseReplayOptions({"--root=r=1", "--frames=10", "--shot=5:a.png", "--level", "3", "--report=="}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->root, "r=1");
    EXPECT_EQ(options->frames, 10);
    ASSERT_EQ(options->shots.size(), 1u);
    EXPECT_EQ(options->shots[0].file, "a.png");
    EXPECT_EQ(options->startLevel, 3);
    EXPECT_EQ(options->reportFile, "=");
}

TEST(ReplayOptions, NamesTheOptionThatIsWrongAsGetoptWould) {
    // An unknown option is quoted with its value, a known one by its name alone. In the third case
    // --seed=1 is accepted, and the error comes from --report being the last word with nothing
    // after it.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--frobnicate=1"}, "unrecognized option '--frobnicate=1'"},
        {{"--autopilot=yes"}, "option '--autopilot' doesn't allow an argument"},
        {{"--seed=1", "--report"}, "option '--report' requires an argument"},
        {{"--frames=10x"}, "bad value for --frames: '10x' (expected a frame count from 0 to 2147483647)"},
    };
    for (const auto& [args, expected] : cases) {
        std::string error;
        EXPECT_FALSE(ParseReplayOptions(args, error)) << args[0];
        // Compares the full text, so any change of wording in the parser has to be made here too.
        EXPECT_EQ(error, expected);
    }
}

TEST(ReplayOptions, HelpAndVersionAreAskedFor) {
    std::string error;
    // Asking for help is a success, not an error: the result is filled and the flag tells the
    // caller what to do.
    const auto help = ParseReplayOptions({"--frames", "3", "--help"}, error);
    ASSERT_TRUE(help) << error;
    EXPECT_TRUE(help->help);
    EXPECT_FALSE(help->version);
    const auto version = ParseReplayOptions({"--version"}, error);
    ASSERT_TRUE(version) << error;
    EXPECT_TRUE(version->version);
    // As GNU programs read them: the first of --help, --version or a wrong word decides.
    const auto first = ParseReplayOptions({"--help", "--frobnicate", "--version"}, error);
    // Reading ends at --help, so the unknown word after it causes no refusal and --version leaves
    // its flag unset.
    ASSERT_TRUE(first) << error;
    EXPECT_TRUE(first->help);
    EXPECT_FALSE(first->version);
}

TEST(ReplayOptions, DoubleDashEndsTheOptions) {
    std::string error;
    const auto options = ParseReplayOptions({"--frames", "3", "--"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->frames, 3);
    // After the double dash even --help is an ordinary word, and the harness takes none. The bare
    // double dash above is accepted because nothing follows it.
    EXPECT_FALSE(ParseReplayOptions({"--", "--help"}, error));
    EXPECT_EQ(error, "unexpected argument '--help'");
}

// Covers a comment line, a comment after an event and a blank line, none of which may produce an
// event.
TEST(ReplayScript, ParsesEventsByFrameInFileOrder) {
    std::string error;
    const auto script = ParseInputScript(
        "# title, then play\n"
        "1 char p\n"
        "3 key down up   # thrust\n"
        "3 key down a\n"
        "\n"
        "4 mouse -3 700\n"
        "4 button right down\n"
        "5 wheel -2\n"
        "9 close\n",
        "s.txt", error);
    ASSERT_TRUE(script) << error;
    // Counts distinct frames, not events: the seven events fall on frames 1, 3, 4, 5 and 9.
    ASSERT_EQ(script->size(), 5u);
    EXPECT_EQ(script->at(1)[0].type, ScriptEventType::Char);
    EXPECT_EQ(script->at(1)[0].character, 'p');
    ASSERT_EQ(script->at(3).size(), 2u);
    EXPECT_EQ(script->at(3)[0].key, SDLK_UP);
    // SDL's key codes for letters are the lowercase characters themselves, so the character serves
    // as the expected code.
    EXPECT_EQ(script->at(3)[1].key, 'a');
    EXPECT_EQ(script->at(4)[0].x, -3);
    EXPECT_EQ(script->at(4)[1].button, SDL_BUTTON_RIGHT);
    // A wheel event keeps its signed amount in x, the field that holds the horizontal position for
    // a mouse event.
    EXPECT_EQ(script->at(5)[0].x, -2);
    EXPECT_EQ(script->at(9)[0].type, ScriptEventType::Close);
}

TEST(ReplayScript, WindowEventsAndTheShellsKeys) {
    std::string error;
    const auto script = ParseInputScript(
        "1 focus out\n2 focus in\n3 minimize\n4 restore\n5 resize 800 600\n"
        "6 key down pause\n6 key down m\n6 key down minus\n6 key down plus\n",
        "s.txt", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->at(1)[0].type, ScriptEventType::FocusOut);
    EXPECT_EQ(script->at(2)[0].type, ScriptEventType::FocusIn);
    EXPECT_EQ(script->at(3)[0].type, ScriptEventType::Minimize);
    EXPECT_EQ(script->at(4)[0].type, ScriptEventType::Restore);
    EXPECT_EQ(script->at(5)[0].type, ScriptEventType::Resize);
    // A resize reuses the position fields: width in x, height in y.
    EXPECT_EQ(script->at(5)[0].x, 800);
    EXPECT_EQ(script->at(5)[0].y, 600);
    // Gathers the four keys of frame 6 so that one comparison checks both their codes and their
    // order.
    const std::vector<int> keys = {script->at(6)[0].key, script->at(6)[1].key, script->at(6)[2].key,
                                   script->at(6)[3].key};
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(keys, (std::vector<int>{SDLK_PAUSE, SDLK_m, SDLK_MINUS, SDLK_PLUS}));
}

// Every key the game reads has a name, and every name reaches the game as a key it can see.
TEST(ReplayScript, KeyNamesCoverTheGamesKeys) {
    // The names shift and ctrl stand for the left-hand keys. f1 and f12 are the two ends of the
    // function key range.
    const std::pair<const char*, int> table[] = {
        {"f1", SDLK_F1},       {"f12", SDLK_F12}, {"tab", SDLK_TAB}, {"shift", SDLK_LSHIFT},  {"ctrl", SDLK_LCTRL},
        {"space", SDLK_SPACE}, {"w", SDLK_w},     {"7", SDLK_7},     {"escape", SDLK_ESCAPE}, {"plus", SDLK_PLUS}};
    for (const auto& [name, key] : table) {
        std::string error;
        const auto script = ParseInputScript(std::string("1 key down ") + name + "\n", "s.txt", error);
        ASSERT_TRUE(script) << name << ": " << error;
        EXPECT_EQ(script->at(1)[0].key, key) << name;
        // A second step after parsing: the SDL code must also translate to a virtual key, where 0
        // means there is none. A name that parses but fails here would make a script line without
        // effect.
        EXPECT_NE(VirtualKeyFromSdl(key), 0u) << name << " never reaches the game";
    }
    // These sit just outside the accepted names: f0 and f13 are past the ends of the range, f01
    // has a leading zero, and space2 only begins with a known name.
    for (const char* unknown : {"f0", "f01", "f13", "fx", "space2"}) {
        std::string error;
        EXPECT_FALSE(ParseInputScript(std::string("1 key down ") + unknown + "\n", "s.txt", error)) << unknown;
    }
}

TEST(ReplayScript, BadLinesNameFileAndLine) {
    const std::pair<const char*, const char*> bad[] = {{"1 char p\n2 jump\n", "s.txt:2:"},
                                                       {"x char p\n", "s.txt:1:"},
                                                       {"0 char p\n", "s.txt:1:"},
                                                       {"1\n", "s.txt:1:"},
                                                       {"1 key sideways left\n", "s.txt:1:"},
                                                       {"1 key down f13\n", "s.txt:1:"},
                                                       {"1 char pq\n", "s.txt:1:"},
                                                       {"1 mouse 1\n", "s.txt:1:"},
                                                       {"1 mouse 1 99999\n", "s.txt:1:"},
                                                       {"#ok\n\n3 button middle down\n", "s.txt:3:"},
                                                       {"1 wheel 1.5\n", "s.txt:1:"},
                                                       {"1 close now\n", "s.txt:1:"},
                                                       {"1 focus\n", "s.txt:1:"},
                                                       {"1 focus sideways\n", "s.txt:1:"},
                                                       {"1 minimize now\n", "s.txt:1:"},
                                                       {"1 resize 800\n", "s.txt:1:"},
                                                       {"1 resize 0 600\n", "s.txt:1:"},
                                                       {"1 resize 800 x\n", "s.txt:1:"}};
    for (auto [text, where] : bad) {
        std::string error;
        EXPECT_FALSE(ParseInputScript(text, "s.txt", error)) << text;
        EXPECT_EQ(error.rfind(where, 0), 0u) << text << " gave " << error;
    }
}

}  // namespace
