// Ctrl+C, SIGTERM and SIGHUP (the terminal closed) end a run between two frames, so that its report
// ends on a marked line instead of being cut anywhere or looking complete.
#pragma once

// Catches SIGINT, SIGTERM and SIGHUP from now on (a second one ends the process at once; SIGHUP stays
// ignored when it was, as under nohup), and keeps SDL from turning them into a quiet close of the window.
void CatchInterrupts();
// The signal caught, or 0.
int CaughtInterrupt();
