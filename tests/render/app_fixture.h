// Puts a device into g_App for one test and releases what was drawn with it afterwards.
#pragma once

#include <gtest/gtest.h>

#include "app/application.h"
#include "recording_device.h"

class RecordingTest : public ::testing::Test {
protected:
    void SetUp() override { g_App.device = &recorder; }
    void TearDown() override { g_App.ReleaseGraphics(); }
    const RecordedDraw& LastDraw() const { return recorder.draws.back(); }

    RecordingDevice recorder;
};
