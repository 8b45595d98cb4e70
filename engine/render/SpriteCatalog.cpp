/*
 * Turns each loaded recipe into a sprite and hands the sprites out by name. Load fills a separate
 * state and swaps it in whole, and Get then answers from the sprite map, adding a placeholder for
 * a name it lacks.
 */
#include "engine/render/SpriteCatalog.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <map>
#include <set>
#include <string>

namespace engine {
namespace {

struct CatalogState {
    SpriteRecipeLibrary recipes;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
    std::set<std::string, std::less<>> warned;
    bool loaded = false;
};

CatalogState& State() { return Runtime::Current().Get<CatalogState>(); }

std::shared_ptr<const Sprite> SpriteOf(const SpriteRecipe& recipe) {
    // A canvas 200 pixels wide at 100 pixels per unit gives 2 world units; a pivotY of 0.25 from
    // the top becomes 0.75 from the bottom.
    const Vector2 size{recipe.width / recipe.pixelsPerUnit, recipe.height / recipe.pixelsPerUnit};
    // Recipes measure the pivot from the top, sprites from the bottom.
    return Sprite::Create(recipe.name, size, {recipe.pivotX, 1.0f - recipe.pivotY});
}

}  // namespace

void SpriteCatalog::InstallState(Runtime& runtime) { runtime.Install<CatalogState>(); }

void SpriteCatalog::Load(const std::filesystem::path& folder) {
    // LoadFolder can throw, so the current state is not touched until everything has been read.
    CatalogState fresh;
    fresh.recipes.LoadFolder(folder);
    for (const std::string& name : fresh.recipes.Names()) fresh.sprites[name] = SpriteOf(*fresh.recipes.Find(name));
    fresh.loaded = true;
    State() = std::move(fresh);
}

bool SpriteCatalog::loaded() { return State().loaded; }

std::shared_ptr<const Sprite> SpriteCatalog::Get(std::string_view name) {
    CatalogState& state = State();
    if (const auto found = state.sprites.find(name); found != state.sprites.end()) return found->second;
    if (state.warned.emplace(name).second) Log::Warning("Sprite '{}' has no recipe; drawn as a placeholder", name);
    auto placeholder = Sprite::Create(std::string(name));
    // Storing the placeholder makes later calls return the same object. Contains looks at the
    // recipes, so it still answers false for this name.
    state.sprites.emplace(std::string(name), placeholder);
    return placeholder;
}

bool SpriteCatalog::Contains(std::string_view name) { return State().recipes.Find(name) != nullptr; }

const SpriteRecipeLibrary& SpriteCatalog::Recipes() { return State().recipes; }

}  // namespace engine
