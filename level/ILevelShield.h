#pragma once

namespace Corvane::Brasswing {

// The level's shield as the game flow controller sees it; the shield implements it and
// the gameplay scene installs it.
class ILevelShield {
public:
    virtual ~ILevelShield() = default;

    // Durability back to full for the shield's stored level (a level start or replay).
    virtual void LoadStats() = 0;
};

}  // namespace Corvane::Brasswing
