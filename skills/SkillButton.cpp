/*
 * Turns a button press into a skill trigger by passing a row of checks, then plays the sound,
 * starts the skill and advances the quest. The held count is only read here; it drops later, when
 * the effect ends.
 */
#include "skills/SkillButton.h"

#include "data/DataGroup.h"
#include "data/QuestType.h"
#include "engine/core/Time.h"
#include "level/GameController.h"
#include "skills/SkillCollectedManager.h"
#include "skills/SkillSounds.h"

namespace Corvane::Brasswing {

bool SkillButtonPress(SkillCollectedType type) {
    // A paused game (time scale 0) and a level that is over take no skills.
    if (engine::Time::timeScale() <= 0.0f || !GameController::IsPlaying()) return false;
    SkillCollectedManager* manager = SkillCollectedManager::Ins();
    if (manager == nullptr || manager->GetInGameSkillAmount(type) <= 0) return false;
    SkillController* controller = manager->GetSkillController(type);
    // Trigger refuses silently and returns nothing, so its conditions are tested here first;
    // otherwise a refused press would still play the sound and count for the quest.
    if (controller == nullptr || controller->IsTriggered() || controller->IsCooldown()) return false;
    if (controller->skillStat) SkillSounds::Play(controller->skillStat->triggerSoundFx);
    controller->Trigger();
    if (DataGroup* catalog = DataGroup::Ins()) catalog->UpdateQuests(QuestType::UseSkill, 1, true);
    return true;
}

}  // namespace Corvane::Brasswing
