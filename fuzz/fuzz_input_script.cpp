// Any bytes as an input script: the parser must neither crash nor hang, and what it returns must be
// what the grammar allows; a refusal names the file and a line of it, printable as the harness prints it.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/host/gnu_options.h"
#include "tools/replay/replay_script.h"

namespace {

bool InRange(long value, long low, long high) { return value >= low && value <= high; }

bool Allowed(const ScriptEvent& e) {
    switch (e.type) {
    case ScriptEventType::KeyDown:
    case ScriptEventType::KeyUp: return e.key != 0;
    case ScriptEventType::Char: return true;
    case ScriptEventType::MouseMove: return InRange(e.x, -32768, 32767) && InRange(e.y, -32768, 32767);
    case ScriptEventType::ButtonDown:
    case ScriptEventType::ButtonUp: return e.button == SDL_BUTTON_LEFT || e.button == SDL_BUTTON_RIGHT;
    case ScriptEventType::Wheel: return InRange(e.x, -100, 100);
    case ScriptEventType::Resize: return InRange(e.x, 1, 16384) && InRange(e.y, 1, 16384);
    default: return true;
    }
}

bool IsPrintableByte(char byte) { return !(byte >= 0 && byte < 0x20) && byte != 0x7F; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = ParseInputScript(text, "fuzz.txt", error);
    if (script) {
        for (const auto& [frame, events] : *script) {
            if (!InRange(frame, 1, 2147483647) || events.empty()) abort();
            if (!std::all_of(events.begin(), events.end(), Allowed)) abort();
        }
        return 0;
    }
    // "fuzz.txt:LINE: reason", with a line the text has.
    if (error.rfind("fuzz.txt:", 0) != 0) abort();
    const long line = std::strtol(error.c_str() + 9, nullptr, 10);
    if (line < 1 || line > static_cast<long>(std::count(text.begin(), text.end(), '\n')) + 1) abort();
    const std::string shown = Printable(error);
    if (!std::all_of(shown.begin(), shown.end(), IsPrintableByte)) abort();
    return 0;
}
