#pragma once

#include "audio/AudioBase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Corvane::Brasswing {

// Plays the click sound on every press of the push button on its own object. Button is
// the toolkit's push button: a component with a public `engine::Event<> onClick`.
//   object->AddComponent<SoundBtn<engine::Button>>();
template <typename Button>
class SoundBtn : public engine::Behaviour {
public:
    void Awake() override { m_btn = gameObject()->template GetComponent<Button>(); }

    void Start() override {
        if (Button* button = m_btn.Get())
            button->onClick.AddListener(engine::Action<>::Bind<&SoundBtn::PlayClick>(this));
    }

    void PlayClick() {
        if (AudioBase* audio = AudioBase::Ins(); audio != nullptr && audio->data)
            audio->PlaySound(audio->data->btnClick, nullptr);
    }

private:
    engine::Ref<Button> m_btn;
};

}  // namespace Corvane::Brasswing
