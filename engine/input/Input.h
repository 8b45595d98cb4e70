#pragma once

#include "engine/core/Vector3.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"

#include <string>

namespace engine {

class Runtime;

// What game code reads about input this frame. Button 0 is the primary pointer (left
// mouse button or first finger); other buttons read as never pressed. Positions are
// screen pixels, (0, 0) bottom left, y up, the space Camera::ScreenToWorldPoint takes.
//   if (Input::GetMouseButtonDown(0)) Grab(camera.ScreenToWorldPoint(Input::mousePosition()));
//   if (Input::GetKeyDown(KeyCode::Escape)) OpenPauseDialog();
//
// While the pointer is blocked (InputState::SetPointerBlocked), presses and holds read as
// absent; releases and the position still come through.
class Input {
public:
    // The pointer and key state of a Runtime, installed once per Runtime.
    static void InstallState(Runtime& runtime);

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // The button went up this frame because the window lost focus or was minimised, not
    // because it was released: a drag should be undone rather than dropped.
    static bool GetMouseButtonCancelled(int button);
    static Vector3 mousePosition();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    // Text typed this frame (UTF-8); "\b" stands for each Backspace and "\n" for Return, as
    // text fields expect.
    static const std::string& inputString();

    // The state sources write into; the input system and tests use it.
    static InputState& State();
};

}  // namespace engine
