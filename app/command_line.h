// The options of the `tetherlink` program. Without any, the game starts as it always has.
#pragma once

#include <optional>
#include <string>

struct CommandLine {
    enum class Display { Remembered, Fullscreen, Windowed };
    Display display = Display::Remembered;
    bool autopause = true;            // --no-autopause turns it off for this run
    bool forget = false;              // --forget: start without settings or progress, and remove them
    bool classic = false;             // --classic: the game exactly as it was first made, without additions
    std::optional<std::string> edit;  // open the editor: on this level file, or a new level when empty
    std::string levels;               // a level set's folder or a level file to play instead of the shipped levels
    std::string watch;                // --watch=RUNFILE: play the recorded run back, then go to the title
};

// Reads argv into `options`. Returns the exit code when the program should end at once (0 after
// --help or --version, 2 after a bad option, with the reason on standard error), or -1 to play.
int ParseCommandLine(int argc, char** argv, CommandLine& options);
