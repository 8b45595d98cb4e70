#pragma once

#include "level/IQuitDialogHost.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/Singleton.h"
#include "ui/DialogType.h"
#include "ui/DialogTypesSO.h"
#include "ui/ShowType.h"

#include <memory>
#include <vector>

namespace engine {
class EventSystem;
}

namespace Corvane::Brasswing {

class Dialog;

// The one dialog manager: makes dialogs from their templates, keeps the one with focus
// (current) and the stack of open ones, and brings back the dialog beneath when the top
// one closes. The Escape (back) key closes the current dialog when it allows it.
//   Dialog* message = DialogDB::Ins()->GetDialog(DialogType::Message);
//   message->message()->SetText("Purchase complete");
//   DialogDB::Ins()->Show(message, ShowType::REPLACE_CURRENT);
class DialogDB final : public Singleton<DialogDB>, public IQuitDialogHost {
public:
    void SetTypes(std::shared_ptr<const DialogTypesSO> types) { m_types = std::move(types); }
    const DialogTypesSO* types() const { return m_types.get(); }

    // A new, not yet shown dialog of that type (a root object, inactive until shown), for
    // the caller to fill; null, with an error line, when the type has no template.
    Dialog* GetDialog(DialogType type);
    Dialog* GetDialog(int type);

    void Show(int type);
    void Show(DialogType type, ShowType option);
    void Show(Dialog* dialog, ShowType option);

    void CloseCurrent();
    void Close(DialogType type);
    bool IsShowing() const;
    bool IsShowing(DialogType type) const;

    // The dialog with focus, or null (also once it has been destroyed).
    Dialog* current() const;
    // The open dialogs, bottom first.
    std::vector<Dialog*> Stack() const;
    // Forgets every dialog (a scene load took them away).
    void Clear();

    engine::Event<> onDialogsOpened;
    engine::Event<> onDialogsClosed;

    void OnOneDialogOpened(Dialog* dialog);
    void OnOneDialogClosed(Dialog* dialog);

    // What the menu's back key asks. One Escape does one thing: a dialog it closed this
    // frame still counts as showing, and the quit dialog it opened is not closed by it.
    bool IsShowingDialog() const override;
    void ShowQuitGameDialog() override;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void RegisterAndPush(Dialog* dialog);
    void ShowCurrent();
    bool IsOnStack(const Dialog* dialog) const;
    // Entries whose dialog closed without being current (a follow-up replaced it first) or
    // is gone; they must never be brought back.
    void DropClosedEntries();
    void WatchBackKey(engine::EventSystem* events);
    void OnBackKey();

    std::shared_ptr<const DialogTypesSO> m_types;
    engine::Ref<Dialog> m_current;
    std::vector<engine::Ref<Dialog>> m_dialogs;
    engine::Ref<engine::EventSystem> m_backKeySource;
    // The frame in which the back key last closed or opened a dialog (-1: never).
    long m_backKeyFrame = -1;
};

}  // namespace Corvane::Brasswing
