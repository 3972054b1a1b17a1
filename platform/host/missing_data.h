// Telling the player about data files the game could not find, so white squares and silence
// come with a reason.
#pragma once

#include <string>

// Remembers a data file name (as the game asked for it, with slashes) found in no data folder.
void NoteMissingDataFile(const std::string& name);
// The first time files are missing, prints one line naming them all and the folders the game
// looked in, in order; never again in this run. Called between frame passes, so the files the
// game's start-up missed are told together before its first frame.
void ReportMissingDataFiles();
// Forgets the names noted and that they were told, as at start-up (for tests, which start the game
// many times in one process).
void ForgetMissingDataFiles();
