/*
 * Reads the menu return delay from the JSON file, with 0 and kMaxMenuReturnDelay as the bounds
 * given to the reader.
 */
#include "scenes/SceneFlowAssets.h"

#include "engine/storage/JsonFileReader.h"

namespace Corvane::Brasswing {

SceneFlowAssets SceneFlowAssets::Load(const std::filesystem::path& file) {
    engine::JsonFileReader reader(file);
    SceneFlowAssets assets;
    assets.menuReturnDelay = reader.Root()["levelEnd"]["menuReturnDelay"].AsFloat(0.0f, kMaxMenuReturnDelay);
    return assets;
}

}  // namespace Corvane::Brasswing
