#pragma once

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"

#include <string>

namespace Corvane {

// Shortcuts for filling labels. A label is the object's TextMesh; objects without one
// are left alone.
class CExtension {
public:
    static void SetText(engine::GameObject* object, std::string value);
    static void SetText(engine::TextMesh* text, std::string value);
    // preFix followed by "mm:ss" of the minutes and seconds components of time seconds.
    static void SetTimeText(engine::TextMesh* text, const std::string& preFix, int time);
    static void SetTextColor(engine::GameObject* object, engine::Color color);
};

}  // namespace Corvane
