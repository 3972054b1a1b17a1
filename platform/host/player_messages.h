// One-line messages for the player on standard error, as "PROGRAM: TEXT", in words they can act on.
#pragma once

#include <string>

// Prints the line unless a line of the same kind was printed before in this run.
void TellPlayerOnce(const char* kind, const std::string& text);
// Forgets every kind told and the noted reason, as at start-up: tests start the game many times
// in one process, and each start tells its own lines.
void ForgetPlayerMessages();

// A failed start-up ends in an error box; the layer that failed notes why beforehand, and the box
// prints that reason on standard error (the box's own text is the game's, and may not say it).
void NoteStartupFailure(const std::string& reason);
// The reason noted last, forgotten again; empty when there is none.
std::string TakeStartupFailure();
