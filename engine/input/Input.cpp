/*
 * Answers input queries from the InputState of the current Runtime, fetched again on each call, so
 * two Runtimes do not share pointer or key state. InstallState puts that state in place and
 * therefore comes before any query.
 */
#include "engine/input/Input.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {

InputState& Shared() { return Runtime::Current().Get<InputState>(); }

}  // namespace

void Input::InstallState(Runtime& runtime) { runtime.Install<InputState>(); }

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && Shared().pointerDown() && !Shared().pointerBlocked();
}

bool Input::GetMouseButton(int button) { return button == 0 && Shared().pointerHeld() && !Shared().pointerBlocked(); }

bool Input::GetMouseButtonUp(int button) { return button == 0 && Shared().pointerUp(); }
bool Input::GetMouseButtonCancelled(int button) { return button == 0 && Shared().pointerCancelled(); }

Vector3 Input::mousePosition() {
    const Vector2 position = Shared().pointerPosition();
    return {position.x, position.y, 0.0f};
}

bool Input::GetKeyDown(KeyCode key) { return Shared().keyDown(key); }

bool Input::GetKey(KeyCode key) { return Shared().keyHeld(key); }

bool Input::GetKeyUp(KeyCode key) { return Shared().keyUp(key); }

// A pointer press counts as a key here.
bool Input::anyKeyDown() { return Shared().anyKeyDown(); }

// Refers to the live buffer, which the next BeginFrame clears; copy it to keep the text longer.
const std::string& Input::inputString() { return Shared().text(); }

InputState& Input::State() { return Shared(); }

}  // namespace engine
