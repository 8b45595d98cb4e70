/*
 * Assembles one "Audio" root: the two child sources are created first and handed to the controller
 * on the root, which also receives the sound table, while the sound library goes to a separate
 * player component.
 */
#include "prefabs/AudioPrefab.h"

#include "audio/NamedSoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace Corvane::Brasswing {

AudioController* AudioPrefab::Build(const AudioAssets& assets) {
    engine::GameObject* root = engine::GameObject::Create("Audio");
    auto* music = engine::GameObject::Create("Music", root->transform())->AddComponent<engine::AudioSource>();
    auto* effects = engine::GameObject::Create("Sound Effects", root->transform())->AddComponent<engine::AudioSource>();
    auto* controller = root->AddComponent<AudioController>();
    controller->SetSources(music, effects);
    controller->data = assets.table;
    root->AddComponent<NamedSoundPlayer>(assets.library);
    return controller;
}

}  // namespace Corvane::Brasswing
