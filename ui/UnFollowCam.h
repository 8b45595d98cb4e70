#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace Corvane::Brasswing {

// Holds its object at the world position it had when it woke up, whatever its parent
// (a moving camera) does.
class UnFollowCam : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    engine::Vector3 startingPos() const { return m_startingPos; }

private:
    engine::Vector3 m_startingPos;
};

}  // namespace Corvane::Brasswing
