#pragma once

#include "ui/Dialog.h"
#include "ui/RewardDialogItem.h"

#include <string>
#include <vector>

namespace Corvane::Brasswing {

// What the player has just received, one row each (an icon and "+amount") in the layout's
// "Lines" list. Callers add every item before Show. While it shows, the game is held
// (Pausing); it closes itself after kAutoCloseDelay seconds of game time unless the player
// closes it first, and closing lets the game play again and posts REWARD_DIALOG_CLOSED.
//   auto* reward = dynamic_cast<RewardDialog*>(DialogDB::Ins()->GetDialog(DialogType::Reward));
//   reward->AddCoinRewardItem(120);
//   DialogDB::Ins()->Show(reward, ShowType::REPLACE_CURRENT);
class RewardDialog final : public Dialog {
public:
    static constexpr const char* kCoinIcon = "coin";
    static constexpr float kAutoCloseDelay = 2.0f;

    void AddRewardItem(RewardDialogItem item);
    void AddCoinRewardItem(int amount);
    // The chests' names for the same two.
    void AddCoinLine(int amount) { AddCoinRewardItem(amount); }
    void AddSkillLine(const std::string& iconName, int amount) { AddRewardItem({iconName, amount}); }

    const std::vector<RewardDialogItem>& rewardItems() const { return m_rewardItems; }

    void Show() override;
    void Close() override;
    void Awake() override;

private:
    void UpdateUI();

    std::string m_coinIconSp = kCoinIcon;
    std::vector<RewardDialogItem> m_rewardItems;
    bool m_closeStepsDone = false;
};

}  // namespace Corvane::Brasswing
