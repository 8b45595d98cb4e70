#pragma once

#include "progression/RewardList.h"
#include "ui/Dialog.h"

namespace Corvane::Brasswing {

// What the player has just received, one line each (an icon and an amount) in the
// layout's "Lines" list.
class RewardDialog final : public Dialog {
public:
    static constexpr const char* kCoinIcon = "coin";

    void AddCoinLine(int amount);
    void AddSkillLine(const std::string& iconName, int amount);

    const RewardList& lines() const { return m_lines; }

private:
    void AddLine(const std::string& iconName, int amount);

    RewardList m_lines;
};

}  // namespace Corvane::Brasswing
