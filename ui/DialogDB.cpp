/*
 * Builds dialogs from templates, decides which one has focus and unwinds the stack as they close.
 * A dialog goes from GetDialog, still inactive, to Show, which puts it in m_current and pushes it
 * through RegisterAndPush; its close event comes back to OnOneDialogClosed, which pops it and
 * shows the entry beneath with SHOW_PREVIOUS. m_current and m_dialogs must change together,
 * because a close is unwound just for the dialog in m_current. The back key runs beside this:
 * Update follows the current event system, and m_backKeyFrame keeps one press from acting twice in
 * a frame.
 */
#include "ui/DialogDB.h"

#include "engine/core/Time.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiLayoutLoader.h"
#include "ui/Dialog.h"
#include "ui/DialogClasses.h"

#include <algorithm>

namespace Corvane::Brasswing {

Dialog* DialogDB::GetDialog(int type) {
    const DialogTemplate* made = m_types ? m_types->Template(type) : nullptr;
    if (made == nullptr) {
        engine::Log::Error("[Dialog] No dialog template for type {}", type);
        return nullptr;
    }
    // Template returned non-null, so type is within the enum's range and the cast names a real
    // dialog.
    const auto dialogType = static_cast<DialogType>(type);
    engine::GameObject* object = engine::UiLayoutLoader::Instantiate(made->layout, nullptr);
    // Nothing of a dialog shows, or takes presses, before Show.
    object->SetActive(false);
    object->transform()->SetPosition(transform()->position());
    Dialog* dialog = DialogClasses::Attach(dialogType, *object);
    if (dialog == nullptr) {
        engine::Object::Destroy(object);
        return nullptr;
    }
    dialog->dialogType = dialogType;
    dialog->enableEscape = made->enableEscape;
    return dialog;
}

Dialog* DialogDB::GetDialog(DialogType type) { return GetDialog(static_cast<int>(type)); }

void DialogDB::Show(int type) { Show(GetDialog(type), ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE); }

void DialogDB::Show(DialogType type, ShowType option) { Show(GetDialog(type), option); }

void DialogDB::Show(Dialog* dialog, ShowType option) {
    // Lets the overloads above pass GetDialog's result straight in, null included.
    if (dialog == nullptr) return;
    if (dialog->IsClosed()) {
        engine::Log::Warning("[Dialog] A closed dialog cannot be shown again");
        return;
    }
    // Pushed twice, one close would pop it and bring the same dialog straight back.
    if (option != ShowType::SHOW_PREVIOUS && IsOnStack(dialog)) {
        engine::Log::Warning("[Dialog] The dialog is already open");
        return;
    }
    Dialog* focused = m_current.Get();
    if (focused != nullptr && focused != dialog) {
        switch (option) {
            case ShowType::STACK:
                focused->Hide();
                m_current = dialog;
                RegisterAndPush(dialog);
                ShowCurrent();
                return;
            case ShowType::REPLACE_CURRENT:
                // Its close brings back the dialog beneath, which stays visible under the new one.
                focused->Close();
                // Set after the close, whose handler clears m_current or points it at the dialog
                // beneath. With a stack of A, B and a new C, B is popped, A comes back, and C is
                // pushed on top: A, C.
                m_current = dialog;
                RegisterAndPush(dialog);
                ShowCurrent();
                return;
            case ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE:
                // A refused dialog is destroyed here, so the caller must not use its pointer after
                // Show.
                engine::Object::Destroy(dialog->gameObject());
                return;
            case ShowType::SHOW_PREVIOUS:
            case ShowType::OVER_CURRENT:
                break;
        }
    }
    m_current = dialog;
    // A dialog brought back still has its entry and its listeners; pushing it again would handle
    // its next close twice.
    if (option != ShowType::SHOW_PREVIOUS) RegisterAndPush(dialog);
    ShowCurrent();
}

void DialogDB::RegisterAndPush(Dialog* dialog) {
    dialog->onDialogOpened.AddListener(engine::Action<Dialog*>::Bind<&DialogDB::OnOneDialogOpened>(this));
    dialog->onDialogClosed.AddListener(engine::Action<Dialog*>::Bind<&DialogDB::OnOneDialogClosed>(this));
    m_dialogs.emplace_back(dialog);
}

void DialogDB::ShowCurrent() {
    if (Dialog* dialog = m_current.Get()) dialog->Show();
    onDialogsOpened.Invoke();
}

void DialogDB::OnOneDialogOpened(Dialog* dialog) { (void)dialog; }

void DialogDB::OnOneDialogClosed(Dialog* dialog) {
    Dialog* focused = m_current.Get();
    // After Clear no dialog has focus, so a late close just raises the event and leaves the stack
    // alone.
    if (focused == nullptr) {
        onDialogsClosed.Invoke();
        return;
    }
    if (focused != dialog) return;
    // Cleared before the event, so a listener that opens a dialog there is not refused because of
    // the one now closing.
    m_current = nullptr;
    auto entry = std::find(m_dialogs.rbegin(), m_dialogs.rend(), dialog);
    // A reverse iterator's base() points one element past it, hence the step with next. For A, B,
    // C with C found, next(entry).base() is the forward iterator to C.
    if (entry != m_dialogs.rend()) m_dialogs.erase(std::next(entry).base());
    // Raised before the dialog beneath is shown: ShowCurrent then raises onDialogsOpened, so
    // listeners that switch something off here get to switch it on again.
    onDialogsClosed.Invoke();
    DropClosedEntries();
    if (!m_dialogs.empty()) Show(m_dialogs.back().Get(), ShowType::SHOW_PREVIOUS);
}

void DialogDB::DropClosedEntries() {
    std::erase_if(m_dialogs, [](const engine::Ref<Dialog>& entry) {
        const Dialog* dialog = entry.Get();
        return dialog == nullptr || dialog->IsClosed();
    });
}

bool DialogDB::IsOnStack(const Dialog* dialog) const {
    return std::any_of(m_dialogs.begin(), m_dialogs.end(), [dialog](const auto& entry) { return entry == dialog; });
}

// A dialog whose destruction has been requested no longer counts as current, though the reference
// may still resolve until it is gone.
Dialog* DialogDB::current() const {
    Dialog* dialog = m_current.Get();
    if (dialog == nullptr || dialog->gameObject()->IsDestroyRequested()) return nullptr;
    return dialog;
}

std::vector<Dialog*> DialogDB::Stack() const {
    std::vector<Dialog*> open;
    for (const auto& entry : m_dialogs) {
        if (Dialog* dialog = entry.Get()) open.push_back(dialog);
    }
    return open;
}

void DialogDB::CloseCurrent() {
    if (Dialog* dialog = current()) dialog->Close();
}

void DialogDB::Close(DialogType type) {
    Dialog* dialog = current();
    if (dialog != nullptr && dialog->dialogType == type) dialog->Close();
}

bool DialogDB::IsShowing() const { return current() != nullptr; }

bool DialogDB::IsShowing(DialogType type) const {
    const Dialog* dialog = current();
    return dialog != nullptr && dialog->dialogType == type;
}

// Drops the references without closing or destroying the dialogs, and raises no event.
void DialogDB::Clear() {
    m_current = nullptr;
    m_dialogs.clear();
}

void DialogDB::OnEnable() { IQuitDialogHost::Register(this); }

void DialogDB::Update() { WatchBackKey(engine::EventSystem::current()); }

bool DialogDB::IsShowingDialog() const { return IsShowing() || m_backKeyFrame == engine::Time::frameCount(); }

void DialogDB::ShowQuitGameDialog() {
    // Marked before showing, so OnBackKey ignores the same press if it arrives later in this
    // frame.
    m_backKeyFrame = engine::Time::frameCount();
    Show(DialogType::QuitGame, ShowType::REPLACE_CURRENT);
}

void DialogDB::OnDisable() { WatchBackKey(nullptr); }

// Each scene brings its own event system; the manager outlives them and follows the one
// that is current.
void DialogDB::WatchBackKey(engine::EventSystem* events) {
    if (events == m_backKeySource.Get()) return;
    // Bound afresh on each change of source; removal relies on an action with the same target and
    // method matching the one added.
    const auto listener = engine::Action<>::Bind<&DialogDB::OnBackKey>(this);
    if (engine::EventSystem* old = m_backKeySource.Get()) old->onBackKey.RemoveListener(listener);
    m_backKeySource = events;
    if (events != nullptr) events->onBackKey.AddListener(listener);
}

// One press closes one dialog: the top one, if it lets Escape close it. A dialog left
// visible beneath an over-current one does not get to close the top one for it.
void DialogDB::OnBackKey() {
    if (m_backKeyFrame == engine::Time::frameCount()) return;  // this press already did its one thing
    Dialog* dialog = current();
    // A press that closes nothing leaves m_backKeyFrame alone, so IsShowingDialog does not report
    // it as used.
    if (dialog == nullptr || !dialog->IsShowing() || !dialog->enableEscape) return;
    m_backKeyFrame = engine::Time::frameCount();
    dialog->Close();
}

}  // namespace Corvane::Brasswing
