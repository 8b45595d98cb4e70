#pragma once

#include <string>

namespace Corvane::Brasswing {

// The reward dialog as chests need it: the lines of what the player has just received,
// then showing it. The dialog manager implements it and installs it through
// ProgressionSeams; without one a chest cannot be opened.
class IRewardDialog {
public:
    virtual ~IRewardDialog() = default;

    virtual void AddCoinLine(int amount) = 0;
    // iconName is the sprite name of the skill's icon.
    virtual void AddSkillLine(const std::string& iconName, int amount) = 0;
    // stacked: over the dialog shown now (another chest waits behind it); otherwise it
    // replaces the current dialog.
    virtual void Show(bool stacked) = 0;
};

}  // namespace Corvane::Brasswing
