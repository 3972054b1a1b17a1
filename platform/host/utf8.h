// Telling valid UTF-8 from other bytes, for text that is shown or reported as it came.
#pragma once

#include <cstddef>
#include <string>

// The length of the valid UTF-8 sequence at text[at], or 0 when the byte there starts none:
// no overlong forms, no surrogates, nothing above U+10FFFF. ASCII bytes are sequences of 1.
size_t Utf8SequenceLength(const std::string& text, size_t at);
