#pragma once

#include "engine/core/Behaviour.h"

namespace Corvane::Brasswing {

// What the menu's back-key handling needs from the dialog manager, which lives in a higher
// layer: whether a dialog is showing, and opening the quit dialog (as QuitGame, replacing
// the current one). The dialog manager implements it and registers itself while alive.
class IQuitDialogHost {
public:
    virtual ~IQuitDialogHost() = default;

    virtual bool IsShowingDialog() const = 0;
    virtual void ShowQuitGameDialog() = 0;

    // The registered host; null when there is none or it has been destroyed.
    static IQuitDialogHost* Current();
    // The host's component registers itself (it is forgotten when destroyed).
    static void Register(engine::Behaviour* host);
};

}  // namespace Corvane::Brasswing
