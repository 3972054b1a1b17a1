// How the process reports a run that ended on a start-up error box.
#pragma once

// The exit code for main: the entry point's result, or 1 when an error box was shown.
int PlatformExitCode(int winMainResult);
