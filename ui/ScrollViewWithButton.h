#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ScrollRect;
}

namespace Corvane::Brasswing {

class ScrollButton;

// Scrolls the list on its own object while one of its four buttons is held: each frame one
// step of m_scrollSpeed (a share of the normalised position) per held direction. The list
// itself keeps the position within its ends.
class ScrollViewWithButton : public engine::Behaviour {
public:
    // Authored; any of them may be missing.
    engine::Ref<ScrollButton> m_leftBtn;
    engine::Ref<ScrollButton> m_rightBtn;
    engine::Ref<ScrollButton> m_upBtn;
    engine::Ref<ScrollButton> m_downBtn;
    float m_scrollSpeed = 0.01f;

    void Awake() override;
    void Update() override;

private:
    static bool Held(const engine::Ref<ScrollButton>& button);

    engine::Ref<engine::ScrollRect> m_scrollRect;
};

}  // namespace Corvane::Brasswing
