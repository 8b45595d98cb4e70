#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ScrollRect;
}

namespace Corvane::Brasswing {

// Holds a list opened in a dialog at its start for its first quarter second: while the
// wait lasts, every frame the list stops moving, its content goes back to the start and
// its layout is rebuilt at once.
class ScrollView_Fix : public engine::Behaviour {
public:
    static constexpr float kWaitingTime = 0.25f;

    void Awake() override;
    void OnEnable() override { m_waitingTime = kWaitingTime; }
    void Update() override;

    float waitingTime() const { return m_waitingTime; }

private:
    engine::Ref<engine::ScrollRect> m_scrollRect;
    float m_waitingTime = kWaitingTime;
};

}  // namespace Corvane::Brasswing
