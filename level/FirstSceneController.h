#pragma once

#include "engine/core/Behaviour.h"

namespace Corvane::Brasswing {

// Sits in the menu: the back key (Escape) with no dialog showing opens the quit dialog.
// With a dialog showing, the dialog manager handles the key itself; without a dialog
// manager nothing happens.
class FirstSceneController : public engine::Behaviour {
public:
    void Update() override;
};

}  // namespace Corvane::Brasswing
