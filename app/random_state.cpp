// rand() draws on the generator that initstate() and setstate() switch between; its state is the
// buffer last handed to them, with the generator's position kept in its first word on every switch.
#include "app/random_state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The size of the library's own state, which rand() starts with.
constexpr size_t StateBytes = 128;

// A second state to switch to, so that switching back leaves the position in the first word of
// the state in use.
char* Spare() {
    alignas(8) static char spare[StateBytes];
    static bool made = false;
    if (!made) {
        made = true;
        setstate(initstate(1, spare, StateBytes));
    }
    return spare;
}

// The state rand() uses, its position written into it.
char* CurrentState() {
    char* current = setstate(Spare());
    setstate(current);
    return current;
}

}  // namespace

std::string SaveRandomState() {
    const char* state = CurrentState();
    std::string hex;
    for (size_t i = 0; i < StateBytes; ++i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(state[i]));
        hex += pair;
    }
    return hex;
}

bool RestoreRandomState(const std::string& hex) {
    if (hex.size() != 2 * StateBytes || hex.find_first_not_of("0123456789abcdef") != std::string::npos) return false;
    char bytes[StateBytes];
    for (size_t i = 0; i < StateBytes; ++i)
        bytes[i] = static_cast<char>(std::strtoul(hex.substr(2 * i, 2).c_str(), nullptr, 16));
    char* current = CurrentState();
    char before[StateBytes];
    std::memcpy(before, current, StateBytes);
    setstate(Spare());
    std::memcpy(current, bytes, StateBytes);
    if (setstate(current)) return true;
    // The position word was not one the library writes.
    std::memcpy(current, before, StateBytes);
    setstate(current);
    return false;
}
