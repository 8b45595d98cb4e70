#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/DialogType.h"

#include <string_view>

namespace engine {
class Button;
class Transform;
class Text;
}  // namespace engine

namespace Corvane::Brasswing {

class DialogAnim;

// A pop-up screen, made from its template by DialogDB::GetDialog and shown through the
// manager. Its layout may hold a "Title" and a "Message" text for callers to fill and a
// "Close" button, which closes it. Closing takes it down for good: the object is destroyed
// at the end of the frame, so listeners running now can still read it.
class Dialog : public engine::Behaviour {
public:
    // Found by name; callers may fill them before the first Show.
    engine::Text* title() const { return m_title ? m_title.Get() : FindText("Title"); }
    engine::Text* message() const { return m_message ? m_message.Get() : FindText("Message"); }

    engine::Event<Dialog*> onDialogOpened;
    // After the dialog has been taken down.
    engine::Event<Dialog*> onDialogClosed;
    // Follow-up actions of callers, run before the object goes.
    engine::Event<> onDialogCompleteClosed;
    // Declared for dialogs that tell apart a close by their close button; never raised here.
    engine::Event<Dialog*> onButtonCloseClicked;

    DialogType dialogType = DialogType::Message;
    // Whether the Escape (back) key closes the dialog while it has focus.
    bool enableEscape = true;

    bool IsShowing() const { return m_isShowing; }
    // True once the dialog has closed; it never shows again.
    bool IsClosed() const { return m_closed; }
    DialogAnim* Anim() const { return m_anim.Get(); }

    // The first element named name at any depth below root (breadth first), or null:
    // layouts nest their buttons inside panels.
    static engine::Transform* FindElement(const engine::Transform& root, std::string_view name);

    virtual void Show();
    // Only a showing dialog closes; any other call does nothing.
    virtual void Close();
    // Out of sight but alive, still on the stack; raises nothing.
    virtual void Hide();
    virtual void OnDialogCompleteClosed();

    void Awake() override;
    void Start() override;

protected:
    // The button named name somewhere in the dialog, or null.
    engine::Button* FindButton(std::string_view name) const;
    engine::Text* FindText(std::string_view name) const;

private:
    void DoClose();

    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_message;
    engine::Ref<DialogAnim> m_anim;
    bool m_isShowing = false;
    bool m_closed = false;
};

}  // namespace Corvane::Brasswing
