/*
 * Empties a list and fills it again from a layout template. Add appends after whatever the list
 * holds, so a rebuild calls Clear first. FindSpec supplies the template as a pointer into the
 * layout it was given, so that layout must outlive the pointer.
 */
#include "ui/UiRows.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayoutLoader.h"

#include <vector>

namespace Corvane::Brasswing {

void UiRows::Clear(engine::Transform* list) {
    if (list == nullptr) return;
    const std::vector<engine::Transform*> rows = list->children();
    for (engine::Transform* row : rows) {
        row->gameObject()->SetActive(false);
        row->SetParent(nullptr, false);
        engine::Object::Destroy(row->gameObject());
    }
}

engine::GameObject* UiRows::Add(const engine::UiElementSpec& row, engine::Transform* list) {
    // A null list, or one without a RectTransform, gives null, so callers check the result before
    // filling the row.
    auto* parent = list != nullptr ? list->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (parent == nullptr) return nullptr;
    engine::GameObject* made = engine::UiLayoutLoader::Instantiate(row, parent);
    made->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // A template kept inside a dialog's layout is authored hidden; its copies show.
    made->SetActive(true);
    return made;
}

const engine::UiElementSpec* UiRows::FindSpec(const engine::UiElementSpec& layout, std::string_view name) {
    if (layout.name == name) return &layout;
    for (const engine::UiElementSpec& child : layout.children) {
        if (const engine::UiElementSpec* found = FindSpec(child, name)) return found;
    }
    return nullptr;
}

}  // namespace Corvane::Brasswing
