#pragma once

#include "combat/ICollectedSkills.h"
#include "data/SkillCollectedType.h"
#include "engine/core/Ref.h"
#include "framework/ActionCallback.h"
#include "framework/IActionEventDispatcher.h"
#include "framework/Singleton.h"
#include "skills/SkillController.h"

#include <map>
#include <string>
#include <vector>

namespace Corvane::Brasswing {

// The skills the player has collected: a count per skill type (kept in memory for the
// manager's life, never saved) and the skill controllers, one per type. A skill's count
// drops by one when its effect ends. Lives in the data scene, so counts collected in one
// level (or from a chest opened in the menu) are there for the next. While enabled it is
// the game's collected skills for combat (drops add to it, the enemies find the freeze and
// half-movement controllers through it), and every running skill is reset at game over
// and at level completion.
class SkillCollectedManager : public Corvane::Singleton<SkillCollectedManager>,
                              public ICollectedSkills,
                              public Corvane::ActionEventDispatcher::IActionEventDispatcher {
public:
    // Authored; set before the object wakes.
    void SetSkillControllers(std::vector<engine::Ref<SkillController>> controllers) {
        m_skillControllers = std::move(controllers);
    }
    const std::vector<engine::Ref<SkillController>>& SkillControllers() const { return m_skillControllers; }

    const std::map<SkillCollectedType, int>& SkillCollecteds() const { return m_skillCollecteds; }

    // Collects amount of a skill. A type without a count entry gets one with amount; a
    // type at its capacity is left as it is; otherwise amount is added (the capacity is
    // tested before adding, so a count just below it may end above it). An amount below 1
    // adds nothing.
    void AddSkill(SkillCollectedType skillType, int amount) override;
    // Count - 1 when the type has an entry.
    void RemoveSkill(SkillCollectedType skillType);
    int GetInGameSkillAmount(SkillCollectedType skillType) const;
    bool IsExist(SkillCollectedType skillType) const;
    // False for a type without an entry or without a controller.
    bool IsMaxCapacity(SkillCollectedType skillType) const;
    // The first controller of that type; null when there is none.
    SkillController* GetSkillController(SkillCollectedType skillType) override;
    std::string SkillIconName(SkillCollectedType skillType) const override;
    void Stop(SkillCollectedType skillType);
    // Every controller reset without events; the counts stay.
    void StopAll();
    void ClearAll();
    // A development aid: five random skills.
    void AddRandomSkillForTest();

    void RegisterEvents() override;
    void UnregisterEvents() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SkillController* FindController(SkillCollectedType skillType) const;
    void OnStopAllSkill(const std::any& param);

    std::vector<engine::Ref<SkillController>> m_skillControllers;
    std::map<SkillCollectedType, int> m_skillCollecteds;
    Corvane::ActionEventDispatcher::ActionCallback m_OnStopAllSkill;
    bool m_registered = false;
};

}  // namespace Corvane::Brasswing
