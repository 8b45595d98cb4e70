#pragma once

#include "ui/Dialog.h"

namespace Corvane::Brasswing {

// Says a purchase lacked coins and offers the coin shop ("GotoShop"), which takes this
// dialog's place. The game is held while it shows and plays again when it closes.
class OutOfCoinDialog final : public Dialog {
public:
    void Show() override;
    void Close() override;
    void GotoShop();

    void Awake() override;
};

}  // namespace Corvane::Brasswing
