#pragma once

#include "engine/core/Behaviour.h"
#include "progression/IRewardDialog.h"
#include "progression/RewardList.h"

namespace Corvane::Brasswing {

// The reward dialog as chests reach it: gathers the lines, then makes a reward dialog,
// fills it and shows it through the manager (stacked while another chest waits, else in
// place of the current dialog). Installed for the chests while it is enabled and the
// dialog assets have a reward template, so no chest is opened with nowhere to show it.
class RewardDialogOpener final : public engine::Behaviour, public IRewardDialog {
public:
    void AddCoinLine(int amount) override;
    void AddSkillLine(const std::string& iconName, int amount) override;
    void Show(bool stacked) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    RewardList m_pending;
};

}  // namespace Corvane::Brasswing
