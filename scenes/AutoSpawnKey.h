#pragma once

#include "board/AutoSpawnGun.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvane::Brasswing {

// The key A switches the scene's automatic buyer on or off, as the HUD's toggle button
// will.
class AutoSpawnKey : public engine::Behaviour {
public:
    explicit AutoSpawnKey(AutoSpawnGun* buyer) : m_buyer(buyer) {}

    void Update() override;

private:
    engine::Ref<AutoSpawnGun> m_buyer;
};

}  // namespace Corvane::Brasswing
