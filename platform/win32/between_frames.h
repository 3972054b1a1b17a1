// The gap between two frame passes, once the message queue has run dry. Internal to the window
// layer: PeekMessageA runs it at the one place where a frame pass would be next.
#pragma once

enum class BetweenFramesEnd { MessageCame, FramePassStarts };

// In order: the player is told once about the data files the start-up could not find
// (missing_data.h); the frame waits until it is due or an event comes (frame_pacing.h); the
// harness has its turn, once per gap however often the queue runs dry in it (harness.h). When no
// message came of all this, the frame pass starts: one frame more is done and the harness's
// scripted clock moves on by one frame.
BetweenFramesEnd RunBetweenFrames();
// A new window starts a new run: frames count from 0 again.
void ResetBetweenFrames();
