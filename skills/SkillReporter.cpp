/*
 * Listens to the skill controllers and to booster purchases and turns each event into one line of
 * text. Enabling and disabling both go through Listen, whose flag adds or removes the same set of
 * listeners. SaySkill and OnBoosterBought build the line from the managers' current state, and Say
 * stamps it and passes it to the report function.
 */
#include "skills/SkillReporter.h"

#include "engine/core/Action.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "level/LevelReporter.h"
#include "skills/BoosterController.h"
#include "skills/BoosterManager.h"
#include "skills/SkillCollectedManager.h"
#include "skills/SkillController.h"

#include <fmt/format.h>

#include <cmath>

namespace Corvane::Brasswing {
namespace {

using ActionEventDispatcher::ActionCallback;
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

std::string BoosterName(BoosterType type) {
    switch (type) {
        case BoosterType::DOUBLE_GUN_DAMAGE:
            return "double gun damage";
        case BoosterType::DOUBLE_GUN_FIRE_RATE:
            return "double fire rate";
        case BoosterType::DOUBLE_ENEMY_COIN:
            return "double enemy coins";
        case BoosterType::INVINCIBLE_SHIELD:
            return "invincible shield";
    }
    // A value outside the four cases still gets a readable word, so the list of running boosters
    // has no gap.
    return "booster";
}

}  // namespace

std::string SkillReporter::SkillName(SkillCollectedType type) {
    switch (type) {
        case SkillCollectedType::FreezeAllEnemy:
            return "freeze";
        case SkillCollectedType::RainOfFireball:
            return "fireball rain";
        case SkillCollectedType::RainOfMissile:
            return "missile rain";
        case SkillCollectedType::ReduceHaftMovement:
            return "half movement";
    }
    return "skill";
}

void SkillReporter::OnEnable() { RegisterEvents(); }

void SkillReporter::OnDisable() { UnregisterEvents(); }

void SkillReporter::RegisterEvents() { Listen(true); }

void SkillReporter::UnregisterEvents() { Listen(false); }

// OnTriggerEnter carries no argument, so the skill type is fixed in the template parameter and
// each type gets a listener method of its own.
template <SkillCollectedType Type>
void SkillReporter::ListenTo(bool on) {
    SkillCollectedManager* skills = SkillCollectedManager::Ins();
    SkillController* controller = skills != nullptr ? skills->GetSkillController(Type) : nullptr;
    // A type whose manager or controller is absent at this moment is skipped, and nothing retries
    // it until the reporter is enabled again. The same test lets OnDisable run after the manager
    // has gone.
    if (controller == nullptr) return;
    // Bound anew for adding and for removing, so the removal relies on both bindings naming the
    // same method and object.
    const auto listener = engine::Action<>::Bind<&SkillReporter::OnSkillTriggered<Type>>(this);
    if (on)
        controller->OnTriggerEnter().AddListener(listener);
    else
        controller->OnTriggerEnter().RemoveListener(listener);
}

// A new skill type needs a line here as well as a case in SkillName, or its triggers go
// unreported.
void SkillReporter::Listen(bool on) {
    ListenTo<SkillCollectedType::FreezeAllEnemy>(on);
    ListenTo<SkillCollectedType::RainOfFireball>(on);
    ListenTo<SkillCollectedType::RainOfMissile>(on);
    ListenTo<SkillCollectedType::ReduceHaftMovement>(on);
    const ActionCallback bought = ActionCallback::Bind<&SkillReporter::OnBoosterBought>(this);
    if (on)
        ActionManagerExtension::RegisterActionEvent(this, GameplayAction::BUY_BOOSTER, bought);
    else
        ActionManagerExtension::RemoveActionEvent(this, GameplayAction::BUY_BOOSTER, bought);
}

void SkillReporter::SaySkill(SkillCollectedType type) const {
    const SkillCollectedManager* skills = SkillCollectedManager::Ins();
    // The count drops when the effect ends, so the one running is still counted here.
    const int held = skills != nullptr ? skills->GetInGameSkillAmount(type) : 0;
    // With 3 held the line says 2 left; the floor keeps a skill triggered while none is held from
    // showing -1.
    Say(fmt::format("skill {} triggered; {} left after it", SkillName(type), std::max(0, held - 1)));
}

void SkillReporter::OnBoosterBought(const std::any&) {
    const BoosterManager* boosters = BoosterManager::Ins();
    if (boosters == nullptr) return;
    std::string running;
    for (const BoosterController* booster : boosters->GetActiveBoosterCtrs()) {
        // The separator is empty before the first name, so two boosters read as "double fire rate,
        // invincible shield" with no comma at either end.
        running += (running.empty() ? "" : ", ") + BoosterName(booster->type);
    }
    Say(fmt::format("booster bought; running: {}", running.empty() ? "none" : running));
}

void SkillReporter::Say(const std::string& line) const {
    // Calling an empty std::function throws, so without a report function the line is dropped.
    if (m_report) m_report(LevelReporter::Stamped(line));
}

}  // namespace Corvane::Brasswing
