// Reading the game's state for the report.
#include "tools/replay/replay_report.h"

#include "app/application.h"

FrameReport TakeFrameReport(long frame) {
    FrameReport report;
    report.frame = frame;
    report.state = g_App.currentState ? "menu" : "none";
    return report;
}
