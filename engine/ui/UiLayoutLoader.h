#pragma once

#include "engine/core/Color.h"
#include "engine/ui/UiElementSpec.h"

#include <filesystem>

namespace engine {

class GameObject;
class JsonNode;
class RectTransform;

// Interface layouts as authored data (assets/ui/*.json): a tree of elements, each with a
// "type", a "name", a "rect" (anchorMin, anchorMax, pivot, position, size, or margins from
// the anchors), its look (sprite, color "#rrggbb[aa]", text, fontSize, alignment ...) and
// its "children". Read checks the whole file first and throws AssetError naming the file
// and the JSON path of the first problem: an unknown element type or member, a sprite the
// sprite catalog lacks, a negative size, anchors or a pivot outside 0…1. Nothing is built
// from a bad file. Code wires behaviour to the built elements by name:
//   GameObject* panel = UiLayoutLoader::Load(assets / "ui/example_panel.json", canvasRect);
//   panel->transform()->Find("Close")->gameObject()->GetComponent<Button>()->onClick += ...;
class UiLayoutLoader {
public:
    static UiElementSpec Read(const std::filesystem::path& file);
    // Builds the element tree under parent (null: a root) and returns its top object.
    static GameObject* Instantiate(const UiElementSpec& spec, RectTransform* parent);
    static GameObject* Load(const std::filesystem::path& file, RectTransform* parent);
    // "#rrggbb" or "#rrggbbaa", as layouts write colours; AssetError naming the path otherwise.
    static Color ReadColor(const JsonNode& node);

private:
    static UiElementSpec ReadElement(const JsonNode& node);
    static void ReadRect(const JsonNode& node, UiElementSpec& spec);
    static void ReadLook(const JsonNode& node, UiElementSpec& spec);
    static void ReadControl(const JsonNode& node, UiElementSpec& spec);
};

}  // namespace engine
