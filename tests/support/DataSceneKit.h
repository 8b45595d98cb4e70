#pragma once

#include "engine/core/HeadlessRunner.h"
#include "scenes/DataScene.h"
#include "scenes/GameAssets.h"

#include <memory>

namespace test {

// The project's own assets (or $BRASSWING_ASSETS), loaded as the app loads them. Loading
// registers the sprites with the engine, so a test loads them after its world is reset.
inline std::shared_ptr<const Corvane::Brasswing::GameAssets> LoadProjectAssets() {
    using Corvane::Brasswing::GameAssets;
    return std::make_shared<const GameAssets>(GameAssets::Load(GameAssets::DefaultFolder()));
}

// The app's data scene over the assets, started by one frame: the catalog's start-up has
// loaded (or prepared) the save data of the shared store.
inline Corvane::Brasswing::DataScene::Objects StartDataScene(engine::HeadlessRunner& runner,
                                                             const Corvane::Brasswing::GameAssets& assets) {
    const Corvane::Brasswing::DataScene::Objects objects = Corvane::Brasswing::DataScene::Build(assets);
    runner.RunFrames(1);
    return objects;
}

}  // namespace test
