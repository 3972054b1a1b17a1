// A string as a JSON string literal for the harness report.
#pragma once

#include <string>

// Quotes `text`, which should be UTF-8: valid UTF-8 passes through unchanged, quotes, backslashes
// and control characters are escaped, and every byte that is not part of a valid UTF-8 sequence
// becomes \ufffd (the replacement character), so the result is valid JSON for any input.
std::string JsonString(const std::string& text);
