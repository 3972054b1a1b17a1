// The command-line habits all three programs share, in the usual GNU form: --help and --version
// on standard output, "--name=value" as well as "--name value", and a bad option answered by a
// one-line reason and a pointer to --help on standard error. No SDL here: game code uses it too.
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

// The reasons, in the words GNU getopt uses.
std::string UnrecognizedOption(const std::string& word);
std::string MissingValue(const std::string& name);
std::string UnwantedValue(const std::string& name);

// Each prints and returns the exit code: "PROGRAM VERSION" (0), the help text (0), or on standard
// error "PROGRAM: REASON", the help's first line (its usage synopsis) and "Try 'PROGRAM --help' for
// more information." (2).
int PrintVersion(const char* program);
int PrintHelp(const char* help);
int BadUsage(const char* program, const char* help, const std::string& reason);
