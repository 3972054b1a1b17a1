// Whole numbers on the harness's command line and in its scripts.
#pragma once

#include <charconv>
#include <string>

// True when all of `text` is one whole number of T (no blanks, no trailing text, in range).
template <typename T>
bool ParseWholeNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}
