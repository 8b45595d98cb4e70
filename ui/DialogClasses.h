#pragma once

#include "ui/DialogType.h"

#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace Corvane::Brasswing {

class Dialog;

// Which dialog class each type's template makes; types whose screens are not built yet
// have none.
class DialogClasses {
public:
    static bool Has(DialogType type);
    // Adds the type's dialog component to object; null when the type has no class.
    static Dialog* Attach(DialogType type, engine::GameObject& object);
    // The elements the type's dialog looks up by name in its layout.
    static std::vector<std::string_view> RequiredElements(DialogType type);
    // The named layouts (list rows) the type's dialog builds from.
    static std::vector<std::string_view> RequiredLayouts(DialogType type);
    // The elements the code looks up by name in a named layout.
    static std::vector<std::string_view> RequiredLayoutElements(std::string_view layout);
};

}  // namespace Corvane::Brasswing
