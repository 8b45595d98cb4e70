#include "engine/input/InputState.h"

#include <gtest/gtest.h>

namespace {

using engine::InputState;
using engine::KeyCode;

struct PointerFlags {
    bool down;
    bool held;
    bool up;
};

PointerFlags Flags(const InputState& state) { return {state.pointerDown(), state.pointerHeld(), state.pointerUp()}; }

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
    state.BeginFrame();
    state.ReleaseAll();
    ExpectFlags(state, {false, false, true}, "released");
    EXPECT_TRUE(state.pointerCancelled()) << "a release the player never made reads as cancelled";
    EXPECT_TRUE(state.keyUp(KeyCode::A));
    EXPECT_FALSE(state.keyHeld(KeyCode::A));
    state.BeginFrame();
    EXPECT_FALSE(state.pointerCancelled()) << "the cancel lasts one frame";
}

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
