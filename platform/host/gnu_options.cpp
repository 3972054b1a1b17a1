/*
 * Splits and classifies command-line words, phrases the reasons for refusing them, and prints the
 * version, the help or a usage error along with the exit code to return. The reason builders pass
 * outside text through Printable, while BadUsage prints the reason it gets unchanged, so escaping
 * has to happen before that call.
 */
#include "platform/host/gnu_options.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/host/utf8.h"

OptionWord SplitOptionWord(const std::string& word) {
    const size_t equals = word.find('=');
    // "--root=a=b" splits into "--root" and "a=b", and "--root=" gives an empty value, which
    // differs from nullopt; "-x=1" stays whole.
    if (word.rfind("--", 0) != 0 || equals == std::string::npos) return {word, std::nullopt};
    return {word.substr(0, equals), word.substr(equals + 1)};
}

bool IsOptionWord(const std::string& word) { return word.size() > 1 && word[0] == '-'; }

bool EndsOptions(const std::string& word) { return word == "--"; }

std::string UnrecognizedOption(const std::string& word) { return "unrecognized option '" + Printable(word) + "'"; }

std::string MissingValue(const std::string& name) { return "option '" + Printable(name) + "' requires an argument"; }

std::string UnwantedValue(const std::string& name) {
    return "option '" + Printable(name) + "' doesn't allow an argument";
}

std::string UnexpectedArgument(const std::string& word) { return "unexpected argument '" + Printable(word) + "'"; }

namespace {

void AppendEscaped(std::string& out, unsigned char byte) {
    // A backslash, an x, two hex digits and the terminator fill the five bytes exactly.
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
    out += escaped;
}

// U+0080 to U+009F: a terminal may take U+009B as the start of a control sequence, as ESC [.
bool IsC1Control(const std::string& text, size_t at, size_t length) {
    return length == 2 && static_cast<unsigned char>(text[at]) == 0xC2 &&
           static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

}  // namespace

std::string Printable(const std::string& text) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        const size_t length = Utf8SequenceLength(text, at);
        // Doubling the backslash keeps a typed "\x1b" distinct from an escaped ESC byte.
        if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c == 0x7F || length == 0) {
            AppendEscaped(out, c);
        } else if (IsC1Control(text, at, length)) {
            AppendEscaped(out, c);
            AppendEscaped(out, static_cast<unsigned char>(text[at + 1]));
        } else {
            out.append(text, at, length);
        }
        // A byte that starts no valid sequence has length 0 and is stepped over alone, so the loop
        // still advances.
        at += length == 0 ? 1 : length;
    }
    return out;
}

bool StandardOutputWritten(const char* program) {
    // A flush can succeed after an earlier write has failed, so the stream's error flag is checked
    // as well.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    std::fprintf(stderr, "%s: cannot write standard output: %s\n", program, std::strerror(errno));
    return false;
}

int PrintVersion(const char* program) {
    std::printf("%s %s\n", program, TETHERLINK_VERSION);
    return StandardOutputWritten(program) ? 0 : 1;
}

int PrintHelp(const char* program, const char* help) {
    std::fputs(help, stdout);
    return StandardOutputWritten(program) ? 0 : 1;
}

int BadUsage(const char* program, const char* help, const std::string& reason) {
    const std::string text = help;
    // Help text without a newline is used whole, since find then returns npos.
    const std::string synopsis = text.substr(0, text.find('\n'));
    std::fprintf(stderr, "%s: %s\n%s\nTry '%s --help' for more information.\n", program, reason.c_str(),
                 synopsis.c_str(), program);
    return 2;
}
