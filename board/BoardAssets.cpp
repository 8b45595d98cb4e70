#include "board/BoardAssets.h"

#include "engine/storage/JsonFileReader.h"

namespace Corvane::Brasswing {

BoardAssets BoardAssets::Load(const std::filesystem::path& file) {
    engine::JsonFileReader reader(file);
    const engine::JsonNode autoSpawn = reader.Root()["autoSpawn"];
    BoardAssets assets;
    // A period of 0 would buy every frame; a tiny positive one is the author's own choice.
    const engine::JsonNode spawnTime = autoSpawn["spawnTime"];
    assets.autoSpawnTime = spawnTime.AsFloat(0.0f, kMaxSpawnTime);
    spawnTime.Check(assets.autoSpawnTime > 0.0f, "must be above 0");
    return assets;
}

}  // namespace Corvane::Brasswing
