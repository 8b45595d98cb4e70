#include "prefabs/UnitPrefabs.h"

#include "prefabs/BoardArt.h"

namespace Corvane::Brasswing {

void UnitPrefabs::BuildStandIn(engine::GameObject& root, const std::string& key) {
    const std::string type = key.size() >= 2 ? key.substr(key.size() - 2) : key;
    BoardArt::AddSprite("Picture", "chicken_" + type, {0.0f, 0.0f, 0.0f}, "Gameplay", 0, BoardArt::kUnitScale,
                        root.transform());
}

}  // namespace Corvane::Brasswing
