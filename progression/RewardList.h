#pragma once

#include <string>
#include <vector>

namespace Corvane::Brasswing {

// One line of a reward: coins (no icon) or charges of a skill (its icon).
struct RewardLine {
    enum class Kind { Coin, Skill };

    Kind kind = Kind::Coin;
    std::string iconName;
    int amount = 0;

    friend bool operator==(const RewardLine&, const RewardLine&) = default;
};

// The lines a reward dialog collects before it shows them, in the order they were added.
// A dialog keeps one and clears it when it closes.
class RewardList {
public:
    void AddCoinLine(int amount);
    void AddSkillLine(const std::string& iconName, int amount);
    void Clear() { m_lines.clear(); }

    const std::vector<RewardLine>& Lines() const { return m_lines; }
    bool Empty() const { return m_lines.empty(); }

private:
    std::vector<RewardLine> m_lines;
};

}  // namespace Corvane::Brasswing
