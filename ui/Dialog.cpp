/*
 * Runs a dialog's life from Awake to destruction and finds its parts by name. Show and Hide may
 * alternate, but Close is final: it sets m_closed, which Show checks, then runs the follow-up
 * listeners, asks for the object's destruction and raises onDialogClosed. A layout without a
 * title, message, close button or canvas simply goes without that part.
 */
#include "ui/Dialog.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/DialogAnim.h"

#include <vector>

namespace Corvane::Brasswing {

void Dialog::Awake() {
    m_title = FindText("Title");
    m_message = FindText("Message");
    m_anim = gameObject()->GetComponent<DialogAnim>();
    if (engine::Button* close = FindButton("Close"))
        close->onClick.AddListener(engine::Action<>::Bind<&Dialog::Close>(this));
}

void Dialog::Start() {
    onDialogCompleteClosed.AddListener(engine::Action<>::Bind<&Dialog::OnDialogCompleteClosed>(this));
    if (auto* canvas = gameObject()->GetComponent<engine::Canvas>()) canvas->SetWorldCamera(engine::Camera::main());
}

void Dialog::Show() {
    if (m_closed) return;
    gameObject()->SetActive(true);
    m_isShowing = true;
    onDialogOpened.Invoke(this);
}

void Dialog::Close() {
    if (!m_isShowing) return;
    // Both flags change before any listener runs, so a listener that calls Close or Show on this
    // dialog again has no effect.
    m_isShowing = false;
    m_closed = true;
    DoClose();
    onDialogClosed.Invoke(this);
}

void Dialog::Hide() {
    gameObject()->SetActive(false);
    m_isShowing = false;
}

void Dialog::OnDialogCompleteClosed() {
    onDialogCompleteClosed.RemoveListener(engine::Action<>::Bind<&Dialog::OnDialogCompleteClosed>(this));
}

void Dialog::DoClose() {
    onDialogCompleteClosed.Invoke();
    engine::Object::Destroy(gameObject());
}

engine::Transform* Dialog::FindElement(const engine::Transform& root, std::string_view name) {
    std::vector<engine::Transform*> level = root.children();
    while (!level.empty()) {
        std::vector<engine::Transform*> next;
        for (engine::Transform* element : level) {
            if (element->name() == name) return element;
            // Children wait for the next round, so a shallow match wins over a deeper one in an
            // earlier branch.
            next.insert(next.end(), element->children().begin(), element->children().end());
        }
        level = std::move(next);
    }
    return nullptr;
}

engine::Button* Dialog::FindButton(std::string_view name) const {
    // Only the first element of that name is tried: if it carries no Button the result is null,
    // even when a deeper namesake has one.
    engine::Transform* found = FindElement(*transform(), name);
    return found != nullptr ? found->gameObject()->GetComponent<engine::Button>() : nullptr;
}

engine::Text* Dialog::FindText(std::string_view name) const {
    engine::Transform* found = FindElement(*transform(), name);
    return found != nullptr ? found->gameObject()->GetComponent<engine::Text>() : nullptr;
}

}  // namespace Corvane::Brasswing
