#pragma once

#include "engine/render/SpriteRecipe.h"
#include "engine/storage/JsonRecord.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Every sprite recipe of the game by name, read from the JSON files of one folder
// (assets/sprites). A file holds an optional "palette" of named colours (shared by all
// files) and a list of "sprites"; a sprite's "shapes" may place other sprites by name, so
// parts such as the chicken body are drawn once and reused. Any problem (bad JSON, a
// missing field, an unknown colour or sprite, a sprite that contains itself) throws
// AssetError naming the file and the JSON path.
//   SpriteRecipeLibrary library;
//   library.LoadFolder(assets / "sprites");
//   PixelImage image = SpriteRasterizer::Rasterize(*library.Find("coin"));
class SpriteRecipeLibrary {
public:
    // Reads every *.json file of the folder, in name order.
    void LoadFolder(const std::filesystem::path& folder);
    // Adds one file's content; label names it in errors. Sprites are resolved when all
    // files are in, by Resolve() (LoadFolder calls it).
    void AddDocument(std::string label, std::string_view jsonText);
    void Resolve();

    // Null when no recipe has that name.
    const SpriteRecipe* Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    std::size_t size() const { return m_recipes.size(); }

private:
    struct Document {
        std::string label;
        Json root;
    };
    struct Source {
        const Document* document = nullptr;
        std::size_t index = 0;
    };

    const SpriteRecipe& Build(const std::string& name);

    std::vector<std::unique_ptr<Document>> m_documents;
    std::map<std::string, Color, std::less<>> m_palette;
    std::map<std::string, Source, std::less<>> m_sources;
    std::map<std::string, SpriteRecipe, std::less<>> m_recipes;
    std::vector<std::string> m_building;
};

}  // namespace engine
