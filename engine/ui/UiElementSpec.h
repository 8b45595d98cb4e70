/*
 * Plain data with one flat set of fields shared by the element types; the type decides which of
 * them are used when objects are built. The defaults stand for members a layout leaves out.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/TextMesh.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// One element of an authored interface layout, as read and checked from its file; the
// loader builds objects from it, as often as asked.
struct UiElementSpec {
    enum class Type {
        Canvas,
        Panel,
        Image,
        Text,
        Button,
        Toggle,
        Slider,
        ScrollView,
        InputField,
        HorizontalLayout,
        VerticalLayout,
        GridLayout,
    };
    // The order of the fields matters: margins are filled by position from [left, bottom, right,
    // top].
    struct Margins {
        float left = 0.0f;
        float bottom = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
    };
    enum class Fit { None, Horizontal, Vertical, Both };

    Type type = Type::Panel;
    std::string name;
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position;
    Vector2 size{100.0f, 100.0f};
    // When present, these are applied after position and size and so override them.
    std::optional<Margins> margins;
    bool safeArea = false;
    bool active = true;

    std::string sprite;
    // Left empty, the color of the built component is not touched; the same goes for textColor.
    std::optional<Color> color;
    std::string imageType = "simple";
    std::string fillMethod = "horizontal";
    float fillAmount = 1.0f;
    bool preserveAspect = false;

    std::string text;
    float fontSize = 24.0f;
    // Places text in its rectangle and, for layout groups, the children in theirs.
    TextAnchor alignment = TextAnchor::MiddleCenter;
    std::optional<Color> textColor;
    bool bold = false;
    bool wrap = true;

    int sortingOrder = 0;
    bool interactable = true;
    std::optional<float> alpha;
    bool blocksRaycasts = true;

    float spacing = 0.0f;
    Margins padding;
    Vector2 cellSize{100.0f, 100.0f};
    int columns = 0;
    Fit fit = Fit::None;

    float minValue = 0.0f;
    float maxValue = 1.0f;
    // Read against minValue and maxValue, so those have to be filled first.
    float value = 0.0f;
    bool wholeNumbers = false;
    std::string fillSprite;
    std::string checkSprite;
    bool isOn = false;
    std::string contentType = "standard";
    int characterLimit = 0;
    std::string placeholder;

    std::vector<UiElementSpec> children;
};

}  // namespace engine
