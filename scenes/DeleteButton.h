#pragma once

#include "engine/core/Behaviour.h"

namespace Corvane::Brasswing {

// The delete button of the board, a box in the world until the UI toolkit exists: it tells
// the board when the pointer comes over it and when it leaves (a release over it counts
// as leaving, as a button reports it), so a unit carried onto it and let go is deleted.
class DeleteButton : public engine::Behaviour {
public:
    // Half the box's side, in world units, around the object's position.
    float halfSize = 0.65f;

    void Update() override;
    void OnDisable() override;

    bool pointerInside() const { return m_inside; }

private:
    bool m_inside = false;
};

}  // namespace Corvane::Brasswing
