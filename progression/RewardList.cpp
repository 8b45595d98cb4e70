/*
 * Appends coin and skill lines to one vector, so they stay in the order of the calls.
 */
#include "progression/RewardList.h"

namespace Corvane::Brasswing {

void RewardList::AddCoinLine(int amount) { m_lines.push_back({RewardLine::Kind::Coin, "", amount}); }

void RewardList::AddSkillLine(const std::string& iconName, int amount) {
    m_lines.push_back({RewardLine::Kind::Skill, iconName, amount});
}

}  // namespace Corvane::Brasswing
