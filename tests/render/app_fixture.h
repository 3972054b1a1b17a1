// Puts a device into g_App for one test and takes everything out again afterwards.
#pragma once

#include <gtest/gtest.h>

#include "app/application.h"
#include "recording_device.h"

class RecordingTest : public ::testing::Test {
protected:
    void SetUp() override { g_App.device = &recorder; }
    void TearDown() override {
        g_App.ReleaseGraphics();
        g_App.device = nullptr;
        g_App.waveAngle = 0;
        g_App.mouseX = g_App.mouseY = 0;
        g_App.mouseButtons = 0;
    }
    const RecordedDraw& LastDraw() const { return recorder.draws.back(); }

    RecordingDevice recorder;
};
