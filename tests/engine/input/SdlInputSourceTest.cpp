/*
 * Feeds hand-built SDL events to an SdlInputSource and checks what arrives in an InputState; no
 * test opens a window. Static helpers make the window, mouse and key events, and the tests hand
 * them to Handle directly or, for the queue, through Poll. Window events take a second route: they
 * switch the paused state of the source and reach game objects, where a recorder component writes
 * them to a shared journal. BeginFrame separates one frame's presses from the next, so the fixture
 * calls it last in its set-up.
 */
#include "engine/input/SdlInputSource.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInputSource.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/LifecycleRecorder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using engine::KeyCode;

class SdlInputSourceTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // SDL reads the driver names when a subsystem starts, so they are set before the tests
        // call SDL_Init. The final 1 replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::GameObject::Create("listener")->AddComponent<test::LifecycleRecorder>(&journal, "game");
        // Whatever the recorder writes while the listener starts up is dropped by the clear below,
        // so a test can compare the whole journal with just what it caused.
        RunFrames(1);
        journal.clear();
        state.BeginFrame();
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    }
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        // Motion and button data are different members of the SDL_Event union, so the coordinates
        // must go into the member that matches the type.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        return event;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        return event;
    }

    // The height that y is flipped against: SDL counts rows down from the top, the engine counts
    // up from the bottom.
    engine::SdlInputSource source{960};
    engine::InputState state;
    std::vector<std::string> journal;
};

TEST_F(SdlInputSourceTest, MousePositionsAreFlippedToScreenPixels) {
    // 960 - 900 = 60, measured from the bottom.
    source.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 900), state);
    EXPECT_TRUE(state.pointerDown());
    EXPECT_EQ(state.pointerPosition(), (engine::Vector2{100, 60}));
    // The top row, y = 0, gives the full 960 and not 959.
    source.Handle(Mouse(SDL_MOUSEMOTION, 120, 0), state);
    EXPECT_EQ(state.pointerPosition(), (engine::Vector2{120, 960}));
    source.Handle(Mouse(SDL_MOUSEBUTTONUP, 120, 0), state);
    EXPECT_TRUE(state.pointerUp());
}

TEST_F(SdlInputSourceTest, OnlyTheLeftButtonIsThePointer) {
    // The helper fills in the left button, so the event is changed by hand before it is sent.
    SDL_Event right = Mouse(SDL_MOUSEBUTTONDOWN, 1, 1);
    right.button.button = SDL_BUTTON_RIGHT;
    source.Handle(right, state);
    EXPECT_FALSE(state.pointerDown());
}

TEST_F(SdlInputSourceTest, KeysIgnoreRepeatsAndEditingKeysReachTheText) {
    source.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE), state);
    EXPECT_TRUE(state.keyDown(KeyCode::Escape));
    // The Back key goes down while Escape is still held; the release of Escape must be reported
    // all the same.
    source.Handle(Key(SDL_KEYDOWN, SDLK_AC_BACK), state);
    source.Handle(Key(SDL_KEYUP, SDLK_ESCAPE), state);
    EXPECT_TRUE(state.keyUp(KeyCode::Escape));
    state.BeginFrame();
    source.Handle(Key(SDL_KEYDOWN, SDLK_q, 1), state);
    EXPECT_FALSE(state.keyDown(KeyCode::Q)) << "auto-repeat is not a new press";
    source.Handle(Key(SDL_KEYDOWN, SDLK_7), state);
    EXPECT_TRUE(state.keyDown(KeyCode::Alpha7));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "ok", sizeof text.text.text);
    source.Handle(text, state);
    // Backspace comes as a key event and not as text input, yet it lands in the same string as
    // '\b', after the letters typed before it.
    source.Handle(Key(SDL_KEYDOWN, SDLK_BACKSPACE), state);
    EXPECT_EQ(state.text(), "ok\b");
}

TEST_F(SdlInputSourceTest, LosingTheWindowPausesOnceAndGettingItBackResumes) {
    // The pointer is already held when focus goes, so there is a drag to cancel.
    state.PointerDown({5, 5});
    // Minimizing a window can bring two loss events, and restoring it two events back. The journal
    // must show one pause and one resume for the four.
    source.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST), state);
    source.Handle(Window(SDL_WINDOWEVENT_MINIMIZED), state);
    EXPECT_TRUE(source.paused());
    EXPECT_FALSE(state.pointerHeld()) << "a drag does not stick while the window is away";
    EXPECT_TRUE(state.pointerCancelled()) << "and is undone rather than dropped";
    source.Handle(Window(SDL_WINDOWEVENT_RESTORED), state);
    source.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED), state);
    EXPECT_EQ(journal, (std::vector<std::string>{"game.Pause(true)", "game.Pause(false)"}));
}

TEST_F(SdlInputSourceTest, ClosingTheWindowAsksToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    source.Handle(quit, state);
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(SdlInputSourceTest, AReplacementSourceTakesOverDevicesButNotWindowEvents) {
    // The press is scripted before the move below, because the source then owns the script and
    // this pointer is empty.
    auto script = std::make_unique<engine::ScriptedInputSource>();
    script->Press(1, {7, 8});
    engine::SdlInputSource scripted(960, std::move(script));
    scripted.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 900), state);
    EXPECT_FALSE(state.pointerDown()) << "the real mouse is ignored";
    scripted.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST), state);
    EXPECT_TRUE(scripted.paused()) << "the window still pauses the game";
    // Poll reads SDL's event queue, which needs the events subsystem; the direct Handle calls
    // above do not.
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    scripted.Poll(state);
    SDL_Quit();
    EXPECT_TRUE(state.pointerDown());
    EXPECT_EQ(state.pointerPosition(), (engine::Vector2{7, 8}));
}

TEST_F(SdlInputSourceTest, PollDrainsTheSdlQueue) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_Event down = Mouse(SDL_MOUSEBUTTONDOWN, 10, 950);
    // SDL copies the event into its queue, so the local may go out of scope. With a height of 960,
    // y = 950 comes out as 10.
    SDL_PushEvent(&down);
    source.Poll(state);
    EXPECT_TRUE(state.pointerDown());
    EXPECT_EQ(state.pointerPosition(), (engine::Vector2{10, 10}));
    SDL_Quit();
}

}  // namespace
