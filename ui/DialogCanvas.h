#pragma once

#include "ui/DialogTypesSO.h"

#include <memory>

namespace Corvane::Brasswing {

class DialogDB;

// The persistent dialog canvas: the manager, the reward dialog the chests use and the
// dimming overlay, drawn under the dialogs (whose own canvases sort above kSortingOrder).
class DialogCanvas {
public:
    static constexpr int kSortingOrder = 50;

    static DialogDB* Build(std::shared_ptr<const DialogTypesSO> types);
};

}  // namespace Corvane::Brasswing
