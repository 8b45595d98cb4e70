/*
 * Keeps one sound player in the current Runtime and hands clip names to it, so callers need not
 * test for a missing player themselves.
 */
#include "skills/SkillSounds.h"

#include "engine/core/Runtime.h"

namespace Corvane::Brasswing {

void SkillSounds::Install(ISkillSounds* sounds) { engine::Runtime::Current().SetService<ISkillSounds>(sounds); }

ISkillSounds* SkillSounds::Installed() { return engine::Runtime::Current().Service<ISkillSounds>(); }

void SkillSounds::Play(std::string_view clipName) {
    if (clipName.empty()) return;
    if (ISkillSounds* sounds = Installed()) sounds->PlaySound(clipName);
}

}  // namespace Corvane::Brasswing
