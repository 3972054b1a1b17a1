// The command-line habits all three programs share, in the usual GNU form: --help and --version
// on standard output, "--name=value" as well as "--name value", "--" ending the options, and a bad
// option answered by a one-line reason and a pointer to --help on standard error. Words are read in
// order and the first --help, --version or wrong word decides, as GNU programs do. No SDL here: game
// code uses it too.
#pragma once

#include <optional>
#include <string>

// A command-line word split at its first '=' when it is a long option ("--root=DIR").
struct OptionWord {
    std::string name;                  // "--root"; the whole word when it is not a long option
    std::optional<std::string> value;  // what followed the '='
};
OptionWord SplitOptionWord(const std::string& word);

// Whether a word is meant as an option: "-x" or "--x", but not "-" (standard input by custom).
bool IsOptionWord(const std::string& word);
// Whether a word is "--", after which no word is an option.
bool EndsOptions(const std::string& word);

// The reasons, in the words GNU getopt uses, each word shown as Printable makes it.
std::string UnrecognizedOption(const std::string& word);
std::string MissingValue(const std::string& name);
std::string UnwantedValue(const std::string& name);
// A word that is no option where the program takes none but options.
std::string UnexpectedArgument(const std::string& word);

// Text from outside the program (a file name, a command-line word, a line of a file) as a message
// may show it: control characters (C0, DEL and C1), and bytes that are no part of valid UTF-8, become
// \xHH, and a backslash becomes two; the rest, printable UTF-8 included, is unchanged. A message
// read on a terminal can then neither retitle nor clear it, nor be mistaken for another.
std::string Printable(const std::string& text);

// Flushes standard output: false, with "PROGRAM: cannot write standard output: REASON" on standard
// error, when what was printed did not all get out (a full disk, a closed pipe).
bool StandardOutputWritten(const char* program);

// Each prints and returns the exit code: "PROGRAM VERSION" or the help text, 0 (1 when standard
// output cannot take them, as StandardOutputWritten says); or on standard error "PROGRAM: REASON",
// the help's first line (its usage synopsis) and "Try 'PROGRAM --help' for more information.", 2.
int PrintVersion(const char* program);
int PrintHelp(const char* program, const char* help);
int BadUsage(const char* program, const char* help, const std::string& reason);
