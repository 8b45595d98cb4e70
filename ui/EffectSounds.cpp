/*
 * Looks the player up in the current Runtime on each call, so installing another player or
 * removing it takes effect with the next clip.
 */
#include "ui/EffectSounds.h"

#include "engine/core/Runtime.h"

namespace Corvane::Brasswing {

void EffectSounds::Install(IEffectSounds* sounds) { engine::Runtime::Current().SetService<IEffectSounds>(sounds); }

IEffectSounds* EffectSounds::Installed() { return engine::Runtime::Current().Service<IEffectSounds>(); }

void EffectSounds::Play(std::string_view clipName) {
    if (clipName.empty()) return;
    if (IEffectSounds* sounds = Installed()) sounds->PlayOneShot(clipName);
}

}  // namespace Corvane::Brasswing
