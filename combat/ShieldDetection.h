#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace Corvane::Brasswing {

// The enemy's forward probe: every physics step a short ray toward negative x tells
// whether the shield is in reach.
class ShieldDetection : public engine::Behaviour {
public:
    void Configure(int targetLayer, float detectDistance, engine::Vector3 offset);

    bool IsDetected() const { return m_isDetected; }
    void FixedUpdate() override;

private:
    int m_targetLayer = 0;
    float m_detectDistance = 0.0f;
    engine::Vector3 m_offset;
    bool m_isDetected = false;
};

}  // namespace Corvane::Brasswing
