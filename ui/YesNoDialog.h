#pragma once

#include "level/GameState.h"
#include "ui/Dialog.h"

#include <functional>

namespace Corvane::Brasswing {

// A question with two answers ("Yes" and "No" buttons in its layout). The game is paused
// while it shows and goes back to the state it found when it closes, whichever answer
// closed it.
class YesNoDialog : public Dialog {
public:
    std::function<void()> onYesClick;
    std::function<void()> onNoClick;

    void Show() override;
    void Close() override;
    virtual void OnYesClick();
    virtual void OnNoClick();

    void Awake() override;

private:
    // The state found by the first showing; brought back once at the close. A dialog shown
    // again from the stack, or one stacked over another question, must not bring back a
    // pause it found instead of the game's real state.
    GameState m_stateBefore = GameState::Playing;
    bool m_pausedGame = false;
};

}  // namespace Corvane::Brasswing
