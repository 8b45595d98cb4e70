#pragma once

#include "ui/Dialog.h"

namespace Corvane::Brasswing {

// The end of a lost level: "Home" or "Replay" (the same level again, at once, in this
// scene). Showing it offers an interstitial ad and leaves the game state as the loss set it.
class LevelFailedDialog final : public Dialog {
public:
    void Show() override;
    void BackHome();
    void Replay();

    void Awake() override;
};

}  // namespace Corvane::Brasswing
