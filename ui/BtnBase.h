#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace Corvane::Brasswing {

// A behaviour for an authored button: OnButtonClick runs on each click of the push button
// on the same object.
class BtnBase : public engine::Behaviour {
public:
    engine::Button* button() const { return m_button.Get(); }

    void Start() override;
    virtual void OnButtonClick() {}

private:
    engine::Ref<engine::Button> m_button;
};

}  // namespace Corvane::Brasswing
