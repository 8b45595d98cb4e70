#pragma once

#include <string>
#include <utility>

namespace Corvane::Brasswing {

// One thing the player has just received: the sprite it shows and how many.
struct RewardDialogItem {
    RewardDialogItem() = default;
    RewardDialogItem(std::string iconSprite, int count) : icon(std::move(iconSprite)), amount(count) {}

    std::string icon;
    int amount = 0;

    friend bool operator==(const RewardDialogItem&, const RewardDialogItem&) = default;
};

}  // namespace Corvane::Brasswing
