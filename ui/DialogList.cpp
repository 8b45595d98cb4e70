/*
 * Fills and empties the scroll lists inside dialogs. A caller finds the content with Content,
 * empties it with Clear and then calls AddRow for each entry; the row layouts come from the
 * templates held by DialogDB, so that manager must exist and have its types set first.
 */
#include "ui/DialogList.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayoutLoader.h"
#include "ui/DialogDB.h"

#include <vector>

namespace Corvane::Brasswing {

engine::RectTransform* DialogList::Content(const engine::Transform& root, std::string_view name) {
    engine::Transform* view = Dialog::FindElement(root, name);
    engine::Transform* content = view != nullptr ? view->Find("Content") : nullptr;
    return content != nullptr ? content->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

void DialogList::Clear(engine::RectTransform* content) {
    if (content == nullptr) return;
    // A copy, because detaching a row changes the parent's own list of children while the loop
    // runs.
    const std::vector<engine::Transform*> rows = content->transform()->children();
    for (engine::Transform* row : rows) {
        row->gameObject()->SetActive(false);
        // Detached at once, so the content no longer holds old rows waiting for destruction when
        // new ones are added.
        row->SetParent(nullptr, false);
        engine::Object::Destroy(row->gameObject());
    }
}

engine::GameObject* DialogList::AddRow(engine::RectTransform* content, std::string_view layout) {
    const DialogDB* manager = DialogDB::Ins();
    const engine::UiElementSpec* spec =
        manager != nullptr && manager->types() != nullptr ? manager->types()->Layout(layout) : nullptr;
    if (content == nullptr || spec == nullptr) {
        engine::Log::Error("[Dialog] No layout {} for a row of the list", layout);
        return nullptr;
    }
    engine::GameObject* row = engine::UiLayoutLoader::Instantiate(*spec, content);
    row->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    return row;
}

}  // namespace Corvane::Brasswing
