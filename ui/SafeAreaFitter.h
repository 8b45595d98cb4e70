#pragma once

#include "engine/core/Behaviour.h"

namespace Corvane::Brasswing {

// Keeps an interface rectangle inside the part of the screen nothing covers (notches,
// rounded corners): when it wakes, its anchors become the device's safe area as fractions
// of the screen. A screen without a size leaves the anchors as authored.
class SafeAreaFitter : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace Corvane::Brasswing
