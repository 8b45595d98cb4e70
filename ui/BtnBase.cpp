/*
 * Wires the object's button to the virtual OnButtonClick at Start, so overrides receive the
 * clicks; without a button nothing is wired.
 */
#include "ui/BtnBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Corvane::Brasswing {

void BtnBase::Start() {
    m_button = gameObject()->GetComponent<engine::Button>();
    if (engine::Button* own = m_button.Get())
        own->onClick.AddListener(engine::Action<>::Bind<&BtnBase::OnButtonClick>(this));
}

}  // namespace Corvane::Brasswing
