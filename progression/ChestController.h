#pragma once

#include "data/ChestUserData.h"
#include "framework/Singleton.h"

#include <functional>

namespace Corvane::Brasswing {

// Reads the queue of chests in the save data and opens them, newest first. It does not
// take the open price: the chest dialog takes it (or a rewarded video stands in for it)
// before it asks for the opening.
class ChestController : public Singleton<ChestController> {
public:
    using Callback = std::function<void()>;

    // The most recently queued chest, or null when none waits.
    ChestUserData* CurrentChest() const;
    int ChestRemaining() const;

    // Grants the current chest's coins and skill charges, removes it, saves, shows the
    // reward dialog (stacked while another chest waits), advances the chest quests and
    // then calls onOpenChest (which may be empty). Nothing happens, and the chest stays
    // queued, when no chest waits, no reward dialog is installed, or the chest grants
    // skills and no collected skills are installed to receive them.
    void OpenChest(const Callback& onOpenChest);
};

}  // namespace Corvane::Brasswing
