/*
 * Keeps a count per skill type beside the controllers that run the skills, and ties the two
 * together by events. Awake gives each controller's type a zero count and listens for its stop,
 * which calls RemoveSkill. Game over and completion instead lead to StopAll, which resets the
 * controllers without that event. Lookups by type go through FindController.
 */
#include "skills/SkillCollectedManager.h"

#include "combat/CombatSeams.h"
#include "engine/core/Log.h"
#include "framework/ActionManagerExtension.h"
#include "framework/Helper.h"
#include "level/GameState.h"

namespace Corvane::Brasswing {

using ActionEventDispatcher::ActionCallback;
using ActionEventDispatcher::ActionManagerExtension;

void SkillCollectedManager::AddSkill(SkillCollectedType skillType, int amount) {
    // Collecting never takes skills away: a broken chest record must not drain the counts.
    if (amount <= 0) {
        engine::Log::Warning("Skill amount {} to collect is not positive; nothing was added.", amount);
        return;
    }
    const auto found = m_skillCollecteds.find(skillType);
    if (found == m_skillCollecteds.end()) {
        // A first entry takes the amount as given, without a capacity test. After Awake this
        // happens for types without a controller, or for any type once ClearAll has emptied the
        // map.
        m_skillCollecteds[skillType] = amount;
        return;
    }
    if (IsMaxCapacity(skillType)) return;
    // With a capacity of 3, a count of 2 passes the test and adding 2 leaves 4; the next call then
    // adds nothing.
    found->second += amount;
}

// Awake attaches this to each controller's OnStopWithType, so a skill is used up when its effect
// ends, not when it is triggered.
void SkillCollectedManager::RemoveSkill(SkillCollectedType skillType) {
    const auto found = m_skillCollecteds.find(skillType);
    if (found != m_skillCollecteds.end()) --found->second;
}

int SkillCollectedManager::GetInGameSkillAmount(SkillCollectedType skillType) const {
    const auto found = m_skillCollecteds.find(skillType);
    return found == m_skillCollecteds.end() ? 0 : found->second;
}

bool SkillCollectedManager::IsExist(SkillCollectedType skillType) const {
    // Also true for a count of 0, since Awake makes such entries; use GetInGameSkillAmount to
    // learn whether the player holds one.
    return m_skillCollecteds.contains(skillType);
}

bool SkillCollectedManager::IsMaxCapacity(SkillCollectedType skillType) const {
    const auto found = m_skillCollecteds.find(skillType);
    if (found == m_skillCollecteds.end()) return false;
    const SkillController* controller = FindController(skillType);
    // Without a controller or its stat no capacity is known, so the type counts as never full.
    if (controller == nullptr || !controller->skillStat) return false;
    return found->second >= controller->skillStat->capacity;
}

SkillController* SkillCollectedManager::GetSkillController(SkillCollectedType skillType) {
    return FindController(skillType);
}

std::string SkillCollectedManager::SkillIconName(SkillCollectedType skillType) const {
    const SkillController* controller = FindController(skillType);
    if (controller == nullptr || !controller->skillStat) return {};
    return controller->skillStat->skillIcon;
}

void SkillCollectedManager::Stop(SkillCollectedType skillType) {
    // Unlike StopAll this raises the stop events, so ending a running effect here lowers its count
    // by one.
    if (SkillController* controller = FindController(skillType)) controller->Stop();
}

void SkillCollectedManager::StopAll() {
    for (const auto& controller : m_skillControllers) {
        if (controller) controller->ForceStop();
    }
}

void SkillCollectedManager::ClearAll() { m_skillCollecteds.clear(); }

void SkillCollectedManager::AddRandomSkillForTest() {
    // A draw that hits a type at its capacity adds nothing, so the total may grow by less than
    // five.
    for (int i = 0; i < 5; ++i) AddSkill(Helper::GetRandomEnum<SkillCollectedType>(), 1);
}

void SkillCollectedManager::RegisterEvents() {
    // The flag keeps a repeated call from registering the callback twice.
    if (m_registered) return;
    // Kept in a member so that UnregisterEvents passes the same callback for removal.
    m_OnStopAllSkill = ActionCallback::Bind<&SkillCollectedManager::OnStopAllSkill>(this);
    ActionManagerExtension::RegisterActionEvent(this, GameState::Gameover, m_OnStopAllSkill);
    ActionManagerExtension::RegisterActionEvent(this, GameState::Completed, m_OnStopAllSkill);
    m_registered = true;
}

void SkillCollectedManager::UnregisterEvents() {
    if (!m_registered) return;
    ActionManagerExtension::RemoveActionEvent(this, GameState::Gameover, m_OnStopAllSkill);
    ActionManagerExtension::RemoveActionEvent(this, GameState::Completed, m_OnStopAllSkill);
    m_registered = false;
}

void SkillCollectedManager::Awake() {
    Singleton<SkillCollectedManager>::Awake();
    // Tested after the base Awake, which settles the instance. A second manager must not add
    // listeners, or one finished effect would reach two managers.
    if (Ins() != this) return;
    m_skillCollecteds.clear();
    for (const auto& controller : m_skillControllers) {
        if (!controller) continue;
        // Added once per controller in the list; a controller listed twice would lower the count
        // twice for one effect.
        controller->OnStopWithType().AddListener(
            engine::Action<SkillCollectedType>::Bind<&SkillCollectedManager::RemoveSkill>(this));
        m_skillCollecteds[controller->type] = 0;
    }
}

void SkillCollectedManager::OnEnable() {
    // A second manager is on its way out: the first one keeps the counts.
    if (Ins() != this) return;
    RegisterEvents();
    CombatSeams::CollectedSkills().Install(this);
}

void SkillCollectedManager::OnDisable() {
    UnregisterEvents();
    CombatSeams::CollectedSkills().Remove(this);
}

SkillController* SkillCollectedManager::FindController(SkillCollectedType skillType) const {
    for (const auto& controller : m_skillControllers) {
        // With two controllers of one type the first in the list wins; empty references are
        // skipped.
        if (controller && controller->type == skillType) return controller.Get();
    }
    return nullptr;
}

void SkillCollectedManager::OnStopAllSkill(const std::any&) { StopAll(); }

}  // namespace Corvane::Brasswing
