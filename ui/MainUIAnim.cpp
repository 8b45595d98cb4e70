/*
 * Looks up four parts of the menu by name in Awake and keeps references for the accessors to
 * return.
 */
#include "ui/MainUIAnim.h"

#include "ui/Dialog.h"
#include "ui/MainUI.h"

namespace Corvane::Brasswing {
namespace {

engine::GameObject* Part(const engine::Transform& root, std::string_view name) {
    engine::Transform* found = Dialog::FindElement(root, name);
    // A name absent from the layout gives null, so callers of the accessors must check.
    return found != nullptr ? found->gameObject() : nullptr;
}

}  // namespace

void MainUIAnim::Awake() {
    m_logo = Part(*transform(), kLogo);
    m_playBtn = Part(*transform(), MainUI::kPlayButton);
    m_midBtns = Part(*transform(), kMidButtons);
    m_coinCounting = Part(*transform(), kCoinCounter);
}

}  // namespace Corvane::Brasswing
