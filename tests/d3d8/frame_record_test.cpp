// A frame counts as a repeat of the one shown last only when nothing it depends on can differ:
// the same calls from a full clear on, after a frame that was itself recorded and shown.
#include "platform/present/frame_record.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/case_names.h"

namespace {

using Steps = std::function<void(d3d8::FrameRecord&)>;

// One scenario on a single FrameRecord. Frame 1 is recorded and shown, `between` changes the
// state, `second` records the next frame, and RepeatsShown must then equal `repeats`.
struct RepeatCase {
    const char* name;
    Steps between;  // after the first frame is shown
    Steps second;   // the second frame's calls, up to its Present
    bool repeats;
};
void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

// A single integer stands for all the calls of a frame, so two frames match when their numbers do.
// The address given to Add is that of a parameter and is valid only until this function returns.
void Frame(d3d8::FrameRecord& r, int call) {
    r.Begin();
    r.Add(&call, sizeof call);
}

class Repeats : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(Repeats, OnlyWhenNothingCanDiffer) {
    d3d8::FrameRecord record;
    Frame(record, 1);
    // Ends the frame as shown, which makes it the one later frames are compared with.
    record.EndFrame(true);
    GetParam().between(record);
    GetParam().second(record);
    // Asked before the second frame is ended, while the record still holds frame 1 as the last
    // shown.
    EXPECT_EQ(record.RepeatsShown(), GetParam().repeats);
}

// A callable that does nothing; an empty std::function would throw when the test calls it.
const Steps Nothing = [](d3d8::FrameRecord&) {};

// In the last case a frame is shown without Begin, so the picture on show is no longer frame 1 and
// the same calls do not count as a repeat.
INSTANTIATE_TEST_SUITE_P(
    Table, Repeats,
    ::testing::Values(RepeatCase{"same_calls", Nothing, [](d3d8::FrameRecord& r) { Frame(r, 1); }, true},
                      RepeatCase{"other_calls", Nothing, [](d3d8::FrameRecord& r) { Frame(r, 2); }, false},
                      RepeatCase{"more_calls", Nothing,
                                 [](d3d8::FrameRecord& r) {
                                     Frame(r, 1);
                                     // The frame starts with the same bytes as the first and adds
                                     // one more: an equal beginning is not enough.
                                     r.Add("x", 1);
                                 },
                                 false},
                      RepeatCase{"no_full_clear", Nothing,
                                 [](d3d8::FrameRecord& r) {
                                     const int call = 1;
                                     // The same bytes as in frame 1 but without Begin, so only the
                                     // missing start makes this no repeat.
                                     r.Add(&call, sizeof call);
                                 },
                                 false},
                      RepeatCase{"broken_within", Nothing,
                                 [](d3d8::FrameRecord& r) {
                                     Frame(r, 1);
                                     // Break comes after matching calls and still spoils the
                                     // frame.
                                     r.Break();
                                 },
                                 false},
                      RepeatCase{"broken_between", [](d3d8::FrameRecord& r) { r.Break(); },
                                 [](d3d8::FrameRecord& r) { Frame(r, 1); }, false},
                      RepeatCase{"unshown_frame_between",
                                 [](d3d8::FrameRecord& r) {
                                     Frame(r, 2);
                                     // Ended as not shown, so frame 1 stays the reference and the
                                     // next frame 1 is a repeat, although frame 2 was recorded in
                                     // between.
                                     r.EndFrame(false);
                                 },
                                 [](d3d8::FrameRecord& r) { Frame(r, 1); }, true},
                      RepeatCase{"unrecorded_frame_shown_between", [](d3d8::FrameRecord& r) { r.EndFrame(true); },
                                 [](d3d8::FrameRecord& r) { Frame(r, 1); }, false}),
    CaseName());

}  // namespace
