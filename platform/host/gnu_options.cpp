#include "platform/host/gnu_options.h"

#include <cstdio>

OptionWord SplitOptionWord(const std::string& word) {
    const size_t equals = word.find('=');
    if (word.rfind("--", 0) != 0 || equals == std::string::npos) return {word, std::nullopt};
    return {word.substr(0, equals), word.substr(equals + 1)};
}

bool IsOptionWord(const std::string& word) { return word.size() > 1 && word[0] == '-'; }

std::string UnrecognizedOption(const std::string& word) { return "unrecognized option '" + word + "'"; }

std::string MissingValue(const std::string& name) { return "option '" + name + "' requires an argument"; }

std::string UnwantedValue(const std::string& name) { return "option '" + name + "' doesn't allow an argument"; }

int PrintVersion(const char* program) {
    std::printf("%s %s\n", program, TETHERLINK_VERSION);
    return 0;
}

int PrintHelp(const char* help) {
    std::fputs(help, stdout);
    return 0;
}

int BadUsage(const char* program, const char* help, const std::string& reason) {
    const std::string text = help;
    const std::string synopsis = text.substr(0, text.find('\n'));
    std::fprintf(stderr, "%s: %s\n%s\nTry '%s --help' for more information.\n", program, reason.c_str(),
                 synopsis.c_str(), program);
    return 2;
}
