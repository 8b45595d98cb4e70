#pragma once

namespace Corvane::Brasswing {

// What happens to the dialog that has focus when another one is shown.
enum class ShowType {
    // Refused while another dialog has focus: the new one is destroyed unseen.
    NOT_SHOW_WHEN_OTHER_ACTIVE = 0,
    // The dialog with focus closes (uncovering the one beneath), then the new one opens.
    REPLACE_CURRENT = 1,
    // The dialog with focus is hidden and comes back when the new one closes.
    STACK = 2,
    // Brings back a dialog that is already on the stack.
    SHOW_PREVIOUS = 3,
    // The new one opens above the dialog with focus, which stays visible.
    OVER_CURRENT = 4,
};

}  // namespace Corvane::Brasswing
