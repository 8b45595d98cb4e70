/*
 * Writes strings, times and colours to text meshes; the text variants all end in the TextMesh
 * overload of SetText, whose null check also covers an object without that component.
 */
#include "framework/CExtension.h"

#include "framework/TimeSpanParts.h"

namespace Corvane {

void CExtension::SetText(engine::GameObject* object, std::string value) {
    if (object != nullptr) SetText(object->GetComponent<engine::TextMesh>(), std::move(value));
}

void CExtension::SetText(engine::TextMesh* text, std::string value) {
    if (text != nullptr) text->SetText(std::move(value));
}

void CExtension::SetTimeText(engine::TextMesh* text, const std::string& preFix, int time) {
    const TimeSpanParts parts = TimeSpanParts::FromSeconds(time);
    // Whole hours do not appear: 3725 seconds gives 02:05 after the prefix.
    SetText(text, preFix + FormatD2(parts.minutes) + ":" + FormatD2(parts.seconds));
}

void CExtension::SetTextColor(engine::GameObject* object, engine::Color color) {
    if (object == nullptr) return;
    if (auto* text = object->GetComponent<engine::TextMesh>()) text->SetColor(color);
}

}  // namespace Corvane
