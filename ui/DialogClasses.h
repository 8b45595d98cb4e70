#pragma once

#include "ui/DialogType.h"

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
};

}  // namespace Corvane::Brasswing
