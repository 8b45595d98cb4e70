/*
 * Collects reward lines in m_pending through the reward dialog interface and, on Show, moves them
 * into a new dialog that the manager displays. Enabling puts this object in the progression slot
 * and disabling takes it out, both only while the runtime holds the slots.
 */
#include "ui/RewardDialogOpener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "progression/ProgressionSeams.h"
#include "ui/DialogDB.h"
#include "ui/RewardDialog.h"

namespace Corvane::Brasswing {

namespace {
// Asked before each use of the slot, since the runtime may have no slots.
bool HasSeams() { return engine::Runtime::Current().Find<ProgressionSeamSlots>() != nullptr; }
}  // namespace

void RewardDialogOpener::OnEnable() {
    const DialogDB* manager = DialogDB::Ins();
    const bool canShow =
        manager != nullptr && manager->types() != nullptr && manager->types()->Template(DialogType::Reward) != nullptr;
    if (canShow && HasSeams()) ProgressionSeams::RewardDialogSlot().Install(this);
}

void RewardDialogOpener::OnDisable() {
    // Runs whenever the slots exist, even if OnEnable found no reward template and installed
    // nothing.
    if (HasSeams()) ProgressionSeams::RewardDialogSlot().Remove(this);
}

void RewardDialogOpener::AddCoinLine(int amount) { m_pending.AddCoinLine(amount); }

void RewardDialogOpener::AddSkillLine(const std::string& iconName, int amount) {
    m_pending.AddSkillLine(iconName, amount);
}

void RewardDialogOpener::Show(bool stacked) {
    // Taken and cleared before anything can fail, so lines that found no dialog are dropped and do
    // not turn up in the next reward.
    const RewardList lines = m_pending;
    m_pending.Clear();
    DialogDB* manager = DialogDB::Ins();
    auto* dialog = manager != nullptr ? dynamic_cast<RewardDialog*>(manager->GetDialog(DialogType::Reward)) : nullptr;
    if (dialog == nullptr) {
        engine::Log::Warning("[Dialog] No reward dialog to show the rewards in");
        return;
    }
    for (const RewardLine& line : lines.Lines()) {
        // Each kind other than Coin is added as a skill line with its own icon.
        if (line.kind == RewardLine::Kind::Coin)
            dialog->AddCoinLine(line.amount);
        else
            dialog->AddSkillLine(line.iconName, line.amount);
    }
    // Comes after the lines are added, because the dialog builds its rows while it is being shown.
    manager->Show(dialog, stacked ? ShowType::STACK : ShowType::REPLACE_CURRENT);
}

}  // namespace Corvane::Brasswing
