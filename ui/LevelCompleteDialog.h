#pragma once

#include "ui/Dialog.h"

namespace Corvane::Brasswing {

// The end of a won level, after its bonus: "LEVEL n CLEARED" with "Next", "Home" and
// "Replay". Showing it marks the game Completed and offers an interstitial ad. Next plays
// the level now current (the one after the cleared one), or goes to the menu after the
// last level; Replay plays the current level too.
class LevelCompleteDialog final : public Dialog {
public:
    static constexpr const char* kTitleFormat = "LEVEL {} CLEARED";

    void Show() override;
    void NextLevel();
    void BackHome();
    void Replay();

    void Awake() override;
};

}  // namespace Corvane::Brasswing
