#pragma once

#include "ui/DialogType.h"

#include <span>
#include <string_view>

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
    // The elements, by name, that the type's layout must hold for its class to work; a
    // layout without one is refused when the templates are read.
    static std::span<const std::string_view> RequiredElements(DialogType type);
};

}  // namespace Corvane::Brasswing
