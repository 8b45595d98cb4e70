#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace Corvane::Brasswing {

// The menu's "no ads" purchase button, on the button's own object. The store issue gives
// its price and purchase; until then a press does nothing.
class NoAdsBtn : public engine::Behaviour {
public:
    void UpdatePriceTxt() {}
    void Purchase() {}

    void Awake() override;

private:
    engine::Ref<engine::Text> m_priceTxt;
};

}  // namespace Corvane::Brasswing
