#pragma once

#include "audio/AudioController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "framework/ActionEventDispatcher.h"
#include "tests/support/HeadlessTest.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

// A clip of a few silent samples: the null back end only reads its name.
inline std::shared_ptr<const engine::AudioClip> Clip(const std::string& name) {
    return engine::AudioClip::FromSamples(name, 8000, 1, std::vector<float>(8, 0.0f));
}

// A sound table whose clips are named after their members.
inline std::shared_ptr<Corvane::Brasswing::AudioSO> NamedTable() {
    auto table = std::make_shared<Corvane::Brasswing::AudioSO>();
    table->gameOver = Clip("gameOver");
    table->levelCompleted = Clip("levelCompleted");
    table->upgradeSuccess = Clip("upgradeSuccess");
    table->buySuccess = Clip("buySuccess");
    table->buyBooster = Clip("buyBooster");
    table->gunUnlocked = Clip("gunUnlocked");
    table->reward = Clip("reward");
    table->btnClick = Clip("btnClick");
    table->bgms = {Clip("bgm0"), Clip("bgm1")};
    table->menus = {Clip("menu0")};
    return table;
}

// The event dispatcher and an audio controller with its two sources, playing through a
// null back end whose record the tests read.
class AudioTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::AudioBackend::SetCurrent(&backend);
        engine::GameObject::Create("Action Event Dispatcher")
            ->AddComponent<Corvane::ActionEventDispatcher::ActionEventDispatcher>();
        engine::GameObject* root = engine::GameObject::Create("Audio");
        music = engine::GameObject::Create("Music", root->transform())->AddComponent<engine::AudioSource>();
        effects = engine::GameObject::Create("Sound Effects", root->transform())->AddComponent<engine::AudioSource>();
        audio = root->AddComponent<Corvane::Brasswing::AudioController>();
        audio->SetSources(music, effects);
        audio->data = table;
    }

    std::vector<engine::NullAudioBackend::Record> Records(engine::NullAudioBackend::Kind kind) const {
        std::vector<engine::NullAudioBackend::Record> found;
        for (const auto& record : backend.records()) {
            if (record.kind == kind) found.push_back(record);
        }
        return found;
    }

    engine::NullAudioBackend backend;
    std::shared_ptr<Corvane::Brasswing::AudioSO> table = NamedTable();
    engine::AudioSource* music = nullptr;
    engine::AudioSource* effects = nullptr;
    Corvane::Brasswing::AudioController* audio = nullptr;
};

}  // namespace test
