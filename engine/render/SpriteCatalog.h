#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRecipeLibrary.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

class Runtime;

// The game's sprites, one per recipe of assets/sprites, sized from the recipe (canvas
// pixels ÷ pixels per unit) with the recipe's pivot. Prefabs take their sprites from
// here so that a picture and its size are authored in one place; the drawing back end
// rasterises the same recipes. Loaded once at start-up and kept across scene loads.
//   SpriteCatalog::Load(assets / "sprites");
//   renderer->SetSprite(SpriteCatalog::Get("chicken_03"));
class SpriteCatalog {
public:
    // The catalog of a Runtime, installed once per Runtime (empty until Load).
    static void InstallState(Runtime& runtime);

    // Replaces the catalog with the recipes of the folder; throws AssetError on a bad file
    // (the catalog is then left as it was).
    static void Load(const std::filesystem::path& folder);
    static bool loaded();

    // The sprite of that recipe. An unknown name gives a 1 × 1 sprite of that name (the
    // back end draws it as a placeholder) and a warning the first time.
    static std::shared_ptr<const Sprite> Get(std::string_view name);
    static bool Contains(std::string_view name);

    static const SpriteRecipeLibrary& Recipes();
};

}  // namespace engine
