// Just enough reading of the flat XML files the install ships (AppStream, SVG) for the tests:
// element contents and attributes found by name, without a parser. (No std::regex: GCC 12 warns
// wrongly inside it in the sanitizer builds.)
#pragma once

#include <string>
#include <vector>

// Where each <tag ...> or <tag> start tag begins; not <tagger>.
inline std::vector<size_t> StartTags(const std::string& text, const std::string& tag) {
    std::vector<size_t> starts;
    const std::string open = "<" + tag;
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const char next = at + open.size() < text.size() ? text[at + open.size()] : '\0';
        if (next == ' ' || next == '>' || next == '/' || next == '\n') starts.push_back(at);
    }
    return starts;
}

// The contents of every <tag ...>contents</tag>, in order.
inline std::vector<std::string> Contents(const std::string& text, const std::string& tag) {
    std::vector<std::string> found;
    for (size_t start : StartTags(text, tag)) {
        const size_t open = text.find('>', start), close = text.find("</" + tag + ">", start);
        if (open != std::string::npos && close != std::string::npos && open < close)
            found.push_back(text.substr(open + 1, close - open - 1));
    }
    return found;
}

// The value of `attribute` on the first <tag ...>; empty when there is none.
inline std::string AttributeOf(const std::string& text, const std::string& tag, const std::string& attribute) {
    const std::vector<size_t> starts = StartTags(text, tag);
    if (starts.empty()) return "";
    const std::string startTag = text.substr(starts[0], text.find('>', starts[0]) - starts[0]);
    const std::string key = " " + attribute + "=\"";
    const size_t at = startTag.find(key);
    if (at == std::string::npos) return "";
    const size_t from = at + key.size();
    return startTag.substr(from, startTag.find('"', from) - from);
}
