#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "level/GameScene.h"

#include <memory>

namespace Corvane::Brasswing {

// The first scene of a run: it fixes the frame rate, loads the data scene beside itself
// and, once that is in, replaces everything with the final scene (the data scene's
// persistent singletons stay). OnLoading tells the load's progress every frame until then.
class LoadingScene : public engine::Behaviour {
public:
    static constexpr int kTargetFrameRate = 30;

    LoadingScene(GameScene finalScene, GameScene dataScene) : m_finalScene(finalScene), m_dataScene(dataScene) {}

    // Load progress, 0 … 1.
    engine::Event<float> OnLoading;

    void Start() override;
    void Update() override;

    GameScene finalScene() const { return m_finalScene; }
    GameScene dataScene() const { return m_dataScene; }

private:
    GameScene m_finalScene;
    GameScene m_dataScene;
    std::shared_ptr<engine::AsyncOperation> m_async;
    bool m_switching = false;
};

}  // namespace Corvane::Brasswing
