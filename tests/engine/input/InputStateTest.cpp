/*
 * Checks the input state of a single frame: edges such as down, up and cancelled last until the
 * next BeginFrame, while held and the position carry over. Each test calls BeginFrame, feeds in
 * raw input and reads the result, with no engine running. The later tests look at the list of
 * events the state keeps for the frame, and show that applying that list to a second state gives
 * the same input.
 */
#include "engine/input/InputState.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using engine::InputState;
using engine::KeyCode;

// Down and up are the edges of one frame; held is the lasting state between them. A press sets
// down and held together.
struct PointerFlags {
    bool down;
    bool held;
    bool up;
};

PointerFlags Flags(const InputState& state) { return {state.pointerDown(), state.pointerHeld(), state.pointerUp()}; }

// Compares the flags one by one, so a failure shows which of the three is wrong and at which
// moment.
void ExpectFlags(const InputState& state, PointerFlags expected, const char* when) {
    const PointerFlags actual = Flags(state);
    EXPECT_EQ(actual.down, expected.down) << when;
    EXPECT_EQ(actual.held, expected.held) << when;
    EXPECT_EQ(actual.up, expected.up) << when;
}

TEST(InputState, PointerGoesDownIsHeldAndGoesUpOnSeparateFrames) {
    InputState state;
    state.BeginFrame();
    state.PointerDown({10, 20});
    ExpectFlags(state, {true, true, false}, "frame of the press");
    EXPECT_EQ(state.pointerPosition(), (engine::Vector2{10, 20}));

    state.BeginFrame();
    state.PointerMove({15, 25});
    ExpectFlags(state, {false, true, false}, "held while moving");
    EXPECT_EQ(state.pointerPosition(), (engine::Vector2{15, 25}));

    state.BeginFrame();
    state.PointerUp({16, 26});
    ExpectFlags(state, {false, false, true}, "frame of the release");

    state.BeginFrame();
    ExpectFlags(state, {false, false, false}, "after the release");
    EXPECT_EQ(state.pointerPosition(), (engine::Vector2{16, 26})) << "the last position is kept";
}

// Held is already false when the frame is read, so code that looks only at held would miss the
// tap; the two edges still tell of it.
TEST(InputState, TapInsideOneFrameReportsBothEdges) {
    InputState state;
    state.BeginFrame();
    state.PointerDown({1, 1});
    state.PointerUp({1, 1});
    ExpectFlags(state, {true, false, true}, "a quick tap is not lost");
}

TEST(InputState, RepeatedPressOrReleaseDoesNotFireAgain) {
    InputState state;
    state.BeginFrame();
    state.PointerUp({0, 0});
    ExpectFlags(state, {false, false, false}, "release without a press");
    // The stray release before it must leave no trace: this press counts as the first, and the one
    // in the next frame finds the pointer already held and gives no new edge.
    state.PointerDown({0, 0});
    state.BeginFrame();
    state.PointerDown({0, 0});
    ExpectFlags(state, {false, true, false}, "second press while held");
}

TEST(InputState, KeysHaveTheSameThreeStates) {
    InputState state;
    state.BeginFrame();
    state.KeyDown(KeyCode::Escape);
    EXPECT_TRUE(state.keyDown(KeyCode::Escape));
    EXPECT_TRUE(state.keyHeld(KeyCode::Escape));
    EXPECT_TRUE(state.anyKeyDown());
    EXPECT_FALSE(state.keyDown(KeyCode::Return));
    state.BeginFrame();
    EXPECT_FALSE(state.keyDown(KeyCode::Escape));
    EXPECT_TRUE(state.keyHeld(KeyCode::Escape));
    state.KeyUp(KeyCode::Escape);
    EXPECT_TRUE(state.keyUp(KeyCode::Escape));
    EXPECT_FALSE(state.keyHeld(KeyCode::Escape));
    state.BeginFrame();
    state.KeyDown(KeyCode::None);
    EXPECT_FALSE(state.anyKeyDown()) << "unmapped keys are ignored";
}

TEST(InputState, TextLastsOneFrame) {
    InputState state;
    state.BeginFrame();
    state.AddText("ab");
    // The two bytes are one UTF-8 character. Pieces added in one frame are joined in the order
    // they came.
    state.AddText("\xC3\xA9");
    EXPECT_EQ(state.text(), "ab\xC3\xA9");
    state.BeginFrame();
    EXPECT_EQ(state.text(), "");
}

TEST(InputState, ReleaseAllLetsGoOfPointerAndKeys) {
    InputState state;
    state.BeginFrame();
    state.PointerDown({3, 4});
    state.KeyDown(KeyCode::A);
    // A new frame clears the edge of the press, so the flags below come from ReleaseAll alone.
    state.BeginFrame();
    state.ReleaseAll();
    ExpectFlags(state, {false, false, true}, "released");
    EXPECT_TRUE(state.pointerCancelled()) << "a release the player never made reads as cancelled";
    EXPECT_TRUE(state.keyUp(KeyCode::A));
    EXPECT_FALSE(state.keyHeld(KeyCode::A));
    state.BeginFrame();
    EXPECT_FALSE(state.pointerCancelled()) << "the cancel lasts one frame";
}

// Cancelled needs both things at once: a pointer that is held and a release through ReleaseAll.
// Each half of this test has only one of them.
TEST(InputState, OnlyReleaseAllCancelsThePointer) {
    InputState state;
    state.BeginFrame();
    state.PointerDown({3, 4});
    state.PointerUp({3, 4});
    EXPECT_FALSE(state.pointerCancelled()) << "a real release";
    state.BeginFrame();
    state.ReleaseAll();
    EXPECT_FALSE(state.pointerCancelled()) << "nothing was held";
}

}  // namespace

namespace {

using engine::InputEvent;
using Kind = engine::InputEvent::Kind;

TEST(InputStateEvents, KeepsTheFramesEventsInOrderAndForgetsThemNextFrame) {
    InputState state;
    state.BeginFrame();
    state.PointerDown({1, 2});
    state.KeyDown(KeyCode::F);
    state.AddText("é");
    state.PointerMove({3, 4});
    // Each event fills only the fields its kind uses and leaves the rest at their defaults, and
    // the comparison covers those too.
    const std::vector<InputEvent> expected{{Kind::PointerDown, {1, 2}, KeyCode::None, {}},
                                           {Kind::KeyDown, {}, KeyCode::F, {}},
                                           {Kind::Text, {}, KeyCode::None, "é"},
                                           {Kind::PointerMove, {3, 4}, KeyCode::None, {}}};
    EXPECT_EQ(state.events(), expected);
    state.BeginFrame();
    EXPECT_TRUE(state.events().empty());
}

// ReleaseAll raises the up edges of pointer and key, but the list holds one event for it. Applying
// that event makes the releases again, and separate release events would also lose the cancel.
TEST(InputStateEvents, LosingFocusIsOneEventNotTheReleasesItMakes) {
    InputState state;
    state.BeginFrame();
    state.PointerDown({5, 5});
    state.KeyDown(KeyCode::A);
    state.BeginFrame();
    state.ReleaseAll();
    ASSERT_EQ(state.events().size(), 1u);
    EXPECT_EQ(state.events()[0].kind, Kind::ReleaseAll);
    EXPECT_TRUE(state.pointerCancelled());
    EXPECT_TRUE(state.keyUp(KeyCode::A));
}

// Feeding the events of one state into another gives the same input, frame by frame: the
// ground a replay stands on.
TEST(InputStateEvents, AppliedEventsReproduceTheInput) {
    InputState recorded;
    InputState replayed;
    // Each entry is the input of one frame. Together they cover a press, a move with text, a
    // release with a key change, and a press cancelled within its own frame.
    const auto frames = std::vector<std::function<void(InputState&)>>{
        [](InputState& s) {
            s.PointerDown({10, 10});
            s.KeyDown(KeyCode::Space);
        },
        [](InputState& s) {
            s.PointerMove({20, 30});
            s.AddText("ab");
        },
        [](InputState& s) {
            s.PointerUp({25, 35});
            s.KeyUp(KeyCode::Space);
            s.KeyDown(KeyCode::B);
        },
        [](InputState& s) {
            s.PointerDown({1, 1});
            // Key B is still held from the frame before, so this one event has to let go of both
            // the pointer and a key.
            s.ReleaseAll();
        },
    };
    for (const auto& frame : frames) {
        recorded.BeginFrame();
        frame(recorded);
        replayed.BeginFrame();
        // The list belongs to the other state, so applying events does not change it during the
        // loop. The replayed state keeps its own list, which must come out equal.
        for (const InputEvent& event : recorded.events()) replayed.Apply(event);
        EXPECT_EQ(replayed.events(), recorded.events());
        EXPECT_EQ(Flags(replayed).down, Flags(recorded).down);
        EXPECT_EQ(Flags(replayed).held, Flags(recorded).held);
        EXPECT_EQ(Flags(replayed).up, Flags(recorded).up);
        EXPECT_EQ(replayed.pointerCancelled(), recorded.pointerCancelled());
        EXPECT_EQ(replayed.pointerPosition(), recorded.pointerPosition());
        EXPECT_EQ(replayed.text(), recorded.text());
        for (const KeyCode key : {KeyCode::Space, KeyCode::B}) EXPECT_EQ(replayed.keyHeld(key), recorded.keyHeld(key));
    }
}

}  // namespace
