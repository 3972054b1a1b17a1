#include "platform/host/player_messages.h"

#include <errno.h>

#include <cstdio>
#include <set>

#include "platform/host/gnu_options.h"

namespace {

std::set<std::string> told;
std::string startupFailure;

}  // namespace

void TellPlayerOnce(const char* kind, const std::string& text) {
    if (!told.insert(kind).second) return;
    // The text may hold a folder's name, which is anyone's choice of bytes.
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, Printable(text).c_str());
}

void NoteStartupFailure(const std::string& reason) { startupFailure = reason; }

void ForgetPlayerMessages() {
    told.clear();
    startupFailure.clear();
}

std::string TakeStartupFailure() {
    std::string reason;
    reason.swap(startupFailure);
    return reason;
}
