/*
 * Turns a JSON layout file into a tree of interface objects in two stages. Read checks the file
 * and fills a UiElementSpec tree, refusing unknown members, bad values and unknown sprites;
 * Instantiate then creates the objects from the specs, parent before children. Because reading
 * finishes first, a refused file creates no objects, and one spec can be instantiated many times.
 * A new member needs an entry in the name lists, a line in ReadLook or ReadControl, and a use in
 * the building code.
 */
#include "engine/ui/UiLayoutLoader.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/storage/JsonFileReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <array>
#include <string_view>
#include <utility>

namespace engine {
namespace {

using Type = UiElementSpec::Type;

// Names are matched exactly, including case. The name found here also serves as the object's name
// when the file gives none.
constexpr std::array<std::pair<std::string_view, Type>, 12> kTypes{{
    {"Canvas", Type::Canvas},
    {"Panel", Type::Panel},
    {"Image", Type::Image},
    {"Text", Type::Text},
    {"Button", Type::Button},
    {"Toggle", Type::Toggle},
    {"Slider", Type::Slider},
    {"ScrollView", Type::ScrollView},
    {"InputField", Type::InputField},
    {"HorizontalLayout", Type::HorizontalLayout},
    {"VerticalLayout", Type::VerticalLayout},
    {"GridLayout", Type::GridLayout},
}};

// One list serves the element types together, so a member that a type does not use, such as
// columns on a Text, is accepted and has no effect.
constexpr std::array<std::string_view, 34> kMembers{
    "type",         "name",       "rect",        "safeArea",       "active",       "sprite",   "color",
    "imageType",    "fillMethod", "fillAmount",  "preserveAspect", "text",         "fontSize", "alignment",
    "textColor",    "bold",       "wrap",        "sortingOrder",   "interactable", "alpha",    "blocksRaycasts",
    "spacing",      "padding",    "cellSize",    "columns",        "fit",          "range",    "value",
    "wholeNumbers", "fillSprite", "checkSprite", "isOn",           "contentType",  "children"};
// Accepted beside kMembers; comment is a place for notes and is not read into the spec.
constexpr std::array<std::string_view, 3> kExtraMembers{"characterLimit", "placeholder", "comment"};
constexpr std::array<std::string_view, 6> kRectMembers{"anchorMin", "anchorMax", "pivot",
                                                       "position",  "size",      "margins"};

constexpr std::array<std::pair<std::string_view, TextAnchor>, 9> kAlignments{{
    {"upperLeft", TextAnchor::UpperLeft},
    {"upperCenter", TextAnchor::UpperCenter},
    {"upperRight", TextAnchor::UpperRight},
    {"middleLeft", TextAnchor::MiddleLeft},
    {"middleCenter", TextAnchor::MiddleCenter},
    {"middleRight", TextAnchor::MiddleRight},
    {"lowerLeft", TextAnchor::LowerLeft},
    {"lowerCenter", TextAnchor::LowerCenter},
    {"lowerRight", TextAnchor::LowerRight},
}};

template <std::size_t N>
bool Listed(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::string_view each : names)
        if (each == name) return true;
    return false;
}

// Catches misspelt members, which would otherwise leave a default in place without a word. It also
// makes sure the node is an object before its members are looked up.
void RefuseUnknownMembers(const JsonNode& node, bool rect) {
    node.Check(node.Value().is_object(), "expected object");
    for (const auto& [key, unused] : node.Value().items()) {
        (void)unused;
        const bool known = rect ? Listed(kRectMembers, key) : (Listed(kMembers, key) || Listed(kExtraMembers, key));
        // Fails on the member's own node rather than on the object that holds it.
        if (!known) node[key].Fail("unknown member \"" + key + "\"");
    }
}

// Both components share the same bounds, so it suits anchors and sizes but not pairs with
// different limits.
Vector2 ReadVector(const JsonNode& node, float min, float max) {
    node.Check(node.Value().is_array() && node.Size() == 2, "expected [x, y]");
    return {node[0].AsFloat(min, max), node[1].AsFloat(min, max)};
}

// The four numbers fill Margins in its declared order; reordering that struct would swap sides
// silently.
UiElementSpec::Margins ReadMargins(const JsonNode& node, float min) {
    node.Check(node.Value().is_array() && node.Size() == 4, "expected [left, bottom, right, top]");
    return {node[0].AsFloat(min), node[1].AsFloat(min), node[2].AsFloat(min), node[3].AsFloat(min)};
}

// Gives -1 for anything that is not a hexadecimal digit; ReadColor checks for that before
// combining digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string ReadSprite(const JsonNode& node) {
    std::string name = node.AsString();
    // An empty name in the spec means that no sprite was given, so a file may not write one out.
    node.Check(!name.empty(), "empty sprite name");
    node.Check(SpriteCatalog::Contains(name), "unknown sprite \"" + name + "\"");
    return name;
}

// Returns the matching choice as text. Fail must not return, as nothing follows it; the choices
// gathered on the way go into its message.
std::string ReadChoice(const JsonNode& node, std::initializer_list<std::string_view> choices) {
    std::string value = node.AsString();
    std::string listed;
    for (std::string_view choice : choices) {
        if (choice == value) return value;
        listed += (listed.empty() ? "" : ", ") + std::string(choice);
    }
    node.Fail("unknown value \"" + value + "\" (expected one of " + listed + ")");
}

template <typename T>
T* Add(GameObject* object) {
    if (T* existing = object->GetComponent<T>()) return existing;
    return object->AddComponent<T>();
}

GameObject* CreateChild(const std::string& name, RectTransform* parent) {
    GameObject* object = GameObject::Create(name, parent == nullptr ? nullptr : parent->transform());
    // The rectangle is added here because callers fetch it from the child or hand it on, as the
    // slider does with its fill.
    object->AddComponent<RectTransform>()->Stretch();
    return object;
}

// Used for text elements, button captions and both texts of an input field. The color comes from
// textColor, since color belongs to the background image on the same spec.
Text* AddLabel(GameObject* object, const UiElementSpec& spec) {
    auto* text = object->AddComponent<Text>();
    text->SetText(spec.text);
    text->SetFontSize(spec.fontSize);
    text->SetAlignment(spec.alignment);
    text->SetBold(spec.bold);
    // The label does not take pointer hits, which leaves them to the control it lies on.
    text->SetRaycastTarget(false);
    text->SetHorizontalOverflow(spec.wrap ? Text::HorizontalOverflow::Wrap : Text::HorizontalOverflow::Overflow);
    if (spec.textColor) text->SetColor(*spec.textColor);
    return text;
}

Image* AddImage(GameObject* object, const UiElementSpec& spec) {
    auto* image = object->AddComponent<Image>();
    image->SetSprite(spec.sprite);
    if (spec.color) image->SetColor(*spec.color);
    // "simple" and "horizontal" have no branch; for them the image keeps the type and fill method
    // it starts with.
    if (spec.imageType == "sliced") image->SetType(Image::Type::Sliced);
    if (spec.imageType == "filled") image->SetType(Image::Type::Filled);
    if (spec.fillMethod == "vertical") image->SetFillMethod(Image::FillMethod::Vertical);
    if (spec.fillMethod == "radial") image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillAmount(spec.fillAmount);
    image->SetPreserveAspect(spec.preserveAspect);
    return image;
}

void PlaceRect(RectTransform& rect, const UiElementSpec& spec) {
    rect.SetAnchors(spec.anchorMin, spec.anchorMax);
    rect.SetPivot(spec.pivot);
    rect.SetAnchoredPosition(spec.position);
    rect.SetSizeDelta(spec.size);
    // Set after position and size so that the margins have the last word. Right and top are
    // negated because a positive margin pulls the upper corner inwards: [10, 20, 30, 40] gives
    // offsets (10, 20) and (-30, -40).
    if (spec.margins) {
        rect.SetOffsetMin({spec.margins->left, spec.margins->bottom});
        rect.SetOffsetMax({-spec.margins->right, -spec.margins->top});
    }
    rect.SetFitsSafeArea(spec.safeArea);
}

void AddFitter(GameObject* object, UiElementSpec::Fit fit) {
    if (fit == UiElementSpec::Fit::None) return;
    auto* fitter = object->AddComponent<ContentSizeFitter>();
    using Mode = ContentSizeFitter::FitMode;
    // Each test excludes the opposite single direction, so Both passes the two of them and
    // Horizontal just the first.
    if (fit != UiElementSpec::Fit::Vertical) fitter->SetHorizontalFit(Mode::PreferredSize);
    if (fit != UiElementSpec::Fit::Horizontal) fitter->SetVerticalFit(Mode::PreferredSize);
}

// Where the element's authored children go: a scroll view's content, the element itself
// otherwise.
RectTransform* BuildBody(GameObject* object, const UiElementSpec& spec) {
    auto* rect = object->GetComponent<RectTransform>();
    // Parts created here come before the authored children in sibling order, since Instantiate
    // adds those after this returns.
    switch (spec.type) {
        case Type::Canvas:
            object->AddComponent<Canvas>()->SetSortingOrder(spec.sortingOrder);
            break;
        case Type::Panel:
            break;
        case Type::Image:
            AddImage(object, spec);
            break;
        case Type::Text:
            AddLabel(object, spec);
            break;
        case Type::Button: {
            // The image goes on before the control, which uses the graphic on its own object as
            // its tint target unless told otherwise.
            AddImage(object, spec);
            auto* button = object->AddComponent<Button>();
            button->SetInteractable(spec.interactable);
            // A button without text gets no caption object at all.
            if (!spec.text.empty()) AddLabel(CreateChild("Text", rect), spec);
            break;
        }
        case Type::Toggle: {
            AddImage(object, spec);
            auto* toggle = object->AddComponent<Toggle>();
            GameObject* check = CreateChild("Checkmark", rect);
            // A fresh spec carries just the check sprite, so the toggle's own color, image type
            // and fill do not spill over to the mark. The slider's fill does the same.
            UiElementSpec look;
            look.sprite = spec.checkSprite;
            Image* mark = AddImage(check, look);
            mark->SetRaycastTarget(false);
            toggle->SetGraphic(mark);
            // Shows or hides the mark to match the starting state without raising a change.
            toggle->SetIsOnWithoutNotify(spec.isOn);
            toggle->SetInteractable(spec.interactable);
            break;
        }
        case Type::Slider: {
            AddImage(object, spec);
            auto* slider = object->AddComponent<Slider>();
            GameObject* fill = CreateChild("Fill", rect);
            UiElementSpec look;
            look.sprite = spec.fillSprite;
            AddImage(fill, look)->SetRaycastTarget(false);
            slider->SetFillRect(fill->GetComponent<RectTransform>());
            // Range and rounding come before the value, which is clamped as it is set: with a
            // range of 0 to 10, a value of 7 set first would be cut to 1 by the default range.
            slider->SetRange(spec.minValue, spec.maxValue);
            slider->SetWholeNumbers(spec.wholeNumbers);
            slider->SetValueWithoutNotify(spec.value);
            slider->SetInteractable(spec.interactable);
            break;
        }
        case Type::ScrollView: {
            // The background is optional here, unlike on buttons, toggles and sliders, which get
            // an image even without a sprite.
            if (!spec.sprite.empty() || spec.color) AddImage(object, spec);
            auto* scroll = object->AddComponent<ScrollRect>();
            GameObject* content = GameObject::Create("Content", object->transform());
            auto* contentRect = content->AddComponent<RectTransform>();
            // Anchored along the top edge at full width with a top pivot, the content grows
            // downwards as the fitter below raises its height from the initial zero.
            contentRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
            contentRect->SetPivot({0.5f, 1.0f});
            contentRect->SetSizeDelta({0.0f, 0.0f});
            auto* column = content->AddComponent<VerticalLayoutGroup>();
            column->SetSpacing(spec.spacing);
            column->SetPadding({spec.padding.left, spec.padding.right, spec.padding.top, spec.padding.bottom});
            // The children's width is handed to the column, while their heights add up to the
            // content's height.
            column->SetChildControlWidth(true);
            content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
            scroll->SetContent(contentRect);
            // The scroll view's own rectangle is the viewport; there is no separate object for it.
            scroll->SetViewport(rect);
            // Authored children go into the column, so they are stacked there and do not use their
            // own anchors.
            return contentRect;
        }
        case Type::InputField: {
            AddImage(object, spec);
            auto* field = object->AddComponent<InputField>();
            GameObject* shown = CreateChild("Text", rect);
            // A copy keeps font, alignment and color but drops the text, which the field is given
            // itself further down. Wrapping is off to keep the input on one line.
            UiElementSpec label = spec;
            label.text.clear();
            label.wrap = false;
            field->SetTextComponent(AddLabel(shown, label));
            if (!spec.placeholder.empty()) {
                label.text = spec.placeholder;
                // The placeholder is a fixed grey whatever textColor says; as label is a copy, the
                // spec itself does not change.
                label.textColor = Color{0.5f, 0.5f, 0.5f, 1.0f};
                field->SetPlaceholder(AddLabel(CreateChild("Placeholder", rect), label));
            }
            // "standard" has no branch and leaves the field's content type as it starts. Type and
            // limit are set before the text, so they are already in place when it arrives.
            if (spec.contentType == "integer") field->SetContentType(InputField::ContentType::IntegerNumber);
            if (spec.contentType == "decimal") field->SetContentType(InputField::ContentType::DecimalNumber);
            if (spec.contentType == "email") field->SetContentType(InputField::ContentType::EmailAddress);
            field->SetCharacterLimit(spec.characterLimit);
            field->SetText(spec.text);
            field->SetInteractable(spec.interactable);
            break;
        }
        case Type::HorizontalLayout:
        case Type::VerticalLayout: {
            // The base pointer lets both directions share the padding and alignment calls after
            // the branch.
            LayoutGroup* group = nullptr;
            if (spec.type == Type::HorizontalLayout) {
                auto* row = object->AddComponent<HorizontalLayoutGroup>();
                row->SetSpacing(spec.spacing);
                group = row;
            } else {
                auto* column = object->AddComponent<VerticalLayoutGroup>();
                column->SetSpacing(spec.spacing);
                group = column;
            }
            // The order changes here: the spec holds left, bottom, right, top, while the group is
            // given left, right, top, bottom. Padding [1, 2, 3, 4] is passed as 1, 3, 4, 2.
            group->SetPadding({spec.padding.left, spec.padding.right, spec.padding.top, spec.padding.bottom});
            group->SetChildAlignment(spec.alignment);
            break;
        }
        case Type::GridLayout: {
            auto* grid = object->AddComponent<GridLayoutGroup>();
            grid->SetCellSize(spec.cellSize);
            // The file has a single spacing number, used between columns and between rows.
            grid->SetSpacing({spec.spacing, spec.spacing});
            grid->SetConstraintCount(spec.columns);
            grid->SetPadding({spec.padding.left, spec.padding.right, spec.padding.top, spec.padding.bottom});
            grid->SetChildAlignment(spec.alignment);
            break;
        }
    }
    // These types have no graphic of their own; they get a background when a color or sprite asks
    // for one, and otherwise stay without an image.
    const bool plain = spec.type == Type::Panel || spec.type == Type::HorizontalLayout ||
                       spec.type == Type::VerticalLayout || spec.type == Type::GridLayout;
    if (plain && (spec.color || !spec.sprite.empty())) AddImage(object, spec);
    return rect;
}

}  // namespace

Color UiLayoutLoader::ReadColor(const JsonNode& node) {
    const std::string text = node.AsString();
    // The length test also keeps the digit pairs below inside the string: after the '#' there are
    // exactly three or four of them.
    node.Check((text.size() == 7 || text.size() == 9) && text[0] == '#',
               "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    // Alpha starts at 255, so six digits give an opaque color. "#ff8000" becomes 255, 128, 0, 255;
    // in "#ff800080" the fourth pair sets alpha to 128.
    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    for (std::size_t index = 0; index * 2 + 1 < text.size(); ++index) {
        const int high = HexDigit(text[index * 2 + 1]);
        const int low = HexDigit(text[index * 2 + 2]);
        node.Check(high >= 0 && low >= 0, "expected hexadecimal digits in a colour");
        bytes[index] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

UiElementSpec UiLayoutLoader::Read(const std::filesystem::path& file) {
    JsonFileReader reader(file);
    // The reader stays alive until the whole tree has been read into the spec, which holds its own
    // copies and needs neither file nor reader afterwards.
    return ReadElement(reader.Root());
}

GameObject* UiLayoutLoader::Load(const std::filesystem::path& file, RectTransform* parent) {
    return Instantiate(Read(file), parent);
}

GameObject* UiLayoutLoader::Instantiate(const UiElementSpec& spec, RectTransform* parent) {
    GameObject* object = GameObject::Create(spec.name, parent == nullptr ? nullptr : parent->transform());
    auto* rect = object->AddComponent<RectTransform>();
    PlaceRect(*rect, spec);
    // The body is the parent for authored children. It differs from rect for a scroll view, so
    // passing rect to the loop below would put them beside the content.
    RectTransform* body = BuildBody(object, spec);
    // A canvas group is added when alpha is written in the file, even as 1, or when raycasts are
    // turned off; elements with neither do without one.
    if (spec.alpha || !spec.blocksRaycasts) {
        auto* group = Add<CanvasGroup>(object);
        group->SetAlpha(spec.alpha.value_or(1.0f));
        group->SetBlocksRaycasts(spec.blocksRaycasts);
    }
    AddFitter(object, spec.fit);
    for (const UiElementSpec& child : spec.children) Instantiate(child, body);
    // Switched off last, once components and children are in place. This affects the element's own
    // flag; children keep what their specs say.
    if (!spec.active) object->SetActive(false);
    return object;
}

// Reads one element and, through its children, the tree below it. Members left out keep the
// defaults of UiElementSpec; type is the exception and must be there.
UiElementSpec UiLayoutLoader::ReadElement(const JsonNode& node) {
    RefuseUnknownMembers(node, false);
    UiElementSpec spec;
    const JsonNode typeNode = node["type"];
    const std::string type = typeNode.AsString();
    bool known = false;
    for (const auto& [name, value] : kTypes) {
        if (name == type) {
            spec.type = value;
            known = true;
        }
    }
    // Without this an unknown type would pass as a Panel, the default in the spec.
    if (!known) typeNode.Fail("unknown element type \"" + type + "\"");
    spec.name = node.Has("name") ? node["name"].AsString() : type;
    if (node.Has("rect")) ReadRect(node["rect"], spec);
    if (node.Has("safeArea")) spec.safeArea = node["safeArea"].AsBool();
    if (node.Has("active")) spec.active = node["active"].AsBool();
    // Both readers run for whatever type was found, so a bad value is refused even where the type
    // would not use it.
    ReadLook(node, spec);
    ReadControl(node, spec);
    if (node.Has("children")) {
        for (const JsonNode& child : node["children"].Items()) spec.children.push_back(ReadElement(child));
    }
    return spec;
}

void UiLayoutLoader::ReadRect(const JsonNode& node, UiElementSpec& spec) {
    RefuseUnknownMembers(node, true);
    if (node.Has("anchorMin")) spec.anchorMin = ReadVector(node["anchorMin"], 0.0f, 1.0f);
    if (node.Has("anchorMax")) spec.anchorMax = ReadVector(node["anchorMax"], 0.0f, 1.0f);
    // Checked after both anchors are read, and against the default of 0.5 if one is missing:
    // anchorMin [0.6, 0] alone is refused, because 0.6 exceeds the default anchorMax.
    node.Check(spec.anchorMin.x <= spec.anchorMax.x && spec.anchorMin.y <= spec.anchorMax.y,
               "anchorMin must not lie above or right of anchorMax");
    if (node.Has("pivot")) spec.pivot = ReadVector(node["pivot"], 0.0f, 1.0f);
    if (node.Has("position")) spec.position = ReadVector(node["position"], -1e6f, 1e6f);
    if (node.Has("size")) spec.size = ReadVector(node["size"], 0.0f, 1e6f);
    // Margins do not replace position and size in the spec; PlaceRect settles which of them
    // counts.
    if (node.Has("margins")) spec.margins = ReadMargins(node["margins"], 0.0f);
}

void UiLayoutLoader::ReadLook(const JsonNode& node, UiElementSpec& spec) {
    if (node.Has("sprite")) spec.sprite = ReadSprite(node["sprite"]);
    if (node.Has("color")) spec.color = ReadColor(node["color"]);
    if (node.Has("imageType")) spec.imageType = ReadChoice(node["imageType"], {"simple", "sliced", "filled"});
    if (node.Has("fillMethod")) spec.fillMethod = ReadChoice(node["fillMethod"], {"horizontal", "vertical", "radial"});
    if (node.Has("fillAmount")) spec.fillAmount = node["fillAmount"].AsFloat(0.0f, 1.0f);
    if (node.Has("preserveAspect")) spec.preserveAspect = node["preserveAspect"].AsBool();
    if (node.Has("text")) spec.text = node["text"].AsString();
    if (node.Has("fontSize")) spec.fontSize = node["fontSize"].AsFloat(1.0f, 1000.0f);
    // Searched by hand rather than with ReadChoice because the names map to enum values.
    if (node.Has("alignment")) {
        const JsonNode alignment = node["alignment"];
        const std::string value = alignment.AsString();
        bool known = false;
        for (const auto& [name, anchor] : kAlignments) {
            if (name == value) {
                spec.alignment = anchor;
                known = true;
            }
        }
        if (!known) alignment.Fail("unknown alignment \"" + value + "\"");
    }
    if (node.Has("textColor")) spec.textColor = ReadColor(node["textColor"]);
    if (node.Has("bold")) spec.bold = node["bold"].AsBool();
    if (node.Has("wrap")) spec.wrap = node["wrap"].AsBool();
    // Stored as an optional so that Instantiate can tell a written alpha from a missing one.
    if (node.Has("alpha")) spec.alpha = node["alpha"].AsFloat(0.0f, 1.0f);
    if (node.Has("blocksRaycasts")) spec.blocksRaycasts = node["blocksRaycasts"].AsBool();
    if (node.Has("fillSprite")) spec.fillSprite = ReadSprite(node["fillSprite"]);
    // Sprite names go through the catalog check while reading, so a wrong one stops the load
    // before any object exists.
    if (node.Has("checkSprite")) spec.checkSprite = ReadSprite(node["checkSprite"]);
}

void UiLayoutLoader::ReadControl(const JsonNode& node, UiElementSpec& spec) {
    if (node.Has("sortingOrder")) spec.sortingOrder = node["sortingOrder"].AsInt(-32768, 32767);
    if (node.Has("interactable")) spec.interactable = node["interactable"].AsBool();
    if (node.Has("spacing")) spec.spacing = node["spacing"].AsFloat(0.0f, 1e6f);
    if (node.Has("padding")) spec.padding = ReadMargins(node["padding"], 0.0f);
    if (node.Has("cellSize")) spec.cellSize = ReadVector(node["cellSize"], 0.0f, 1e6f);
    if (node.Has("columns")) spec.columns = node["columns"].AsInt(0, 1000);
    if (node.Has("fit")) {
        const std::string fit = ReadChoice(node["fit"], {"none", "horizontal", "vertical", "both"});
        // ReadChoice has already refused other words, so the last branch stands for "none" alone.
        spec.fit = fit == "horizontal" ? UiElementSpec::Fit::Horizontal
                   : fit == "vertical" ? UiElementSpec::Fit::Vertical
                   : fit == "both"     ? UiElementSpec::Fit::Both
                                       : UiElementSpec::Fit::None;
    }
    if (node.Has("range")) {
        const Vector2 range = ReadVector(node["range"], -1e9f, 1e9f);
        // Equal ends are allowed; the slider then reports its normalized value as 0.
        node["range"].Check(range.x <= range.y, "range must be [min, max] with min <= max");
        spec.minValue = range.x;
        spec.maxValue = range.y;
    }
    // Must follow range, whose ends are the limits here: 7 passes with range [0, 10] but is
    // refused under the default 0 to 1. A missing value stays 0 and is clamped when the slider is
    // built.
    if (node.Has("value")) spec.value = node["value"].AsFloat(spec.minValue, spec.maxValue);
    if (node.Has("wholeNumbers")) spec.wholeNumbers = node["wholeNumbers"].AsBool();
    if (node.Has("isOn")) spec.isOn = node["isOn"].AsBool();
    if (node.Has("contentType"))
        spec.contentType = ReadChoice(node["contentType"], {"standard", "integer", "decimal", "email"});
    // The upper limit comes from InputField, so a file cannot ask for more characters than that
    // constant.
    if (node.Has("characterLimit")) spec.characterLimit = node["characterLimit"].AsInt(0, InputField::kMaxCharacters);
    if (node.Has("placeholder")) spec.placeholder = node["placeholder"].AsString();
}

}  // namespace engine
