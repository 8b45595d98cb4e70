/*
 * Keeps the text found beneath the button and ties a press to Purchase, whose body is empty.
 */
#include "ui/NoAdsBtn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Corvane::Brasswing {

void NoAdsBtn::Awake() {
    m_priceTxt = gameObject()->GetComponentInChildren<engine::Text>(true);
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener(engine::Action<>::Bind<&NoAdsBtn::Purchase>(this));
}

}  // namespace Corvane::Brasswing
