#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/IAPSO.h"

#include <string_view>
#include <vector>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Corvane::Brasswing {

// One coin pack of the coin shop: its coins, its price and its buy button (which the
// store wires).
class IAPItemUI : public engine::Behaviour {
public:
    static constexpr std::string_view kLayout = "IAPItemUI";
    static constexpr std::string_view kPrice = "Price";
    static constexpr std::string_view kAmount = "Amount";
    static constexpr std::string_view kBuyButton = "BuyButton";
    static inline const std::vector<std::string_view> kElements{kPrice, kAmount, kBuyButton};

    engine::Button* buyBtn() const { return m_buyBtn.Get(); }
    engine::Text* priceText() const { return m_priceText.Get(); }
    engine::Text* amountText() const { return m_amountText.Get(); }
    // The pack the row was filled with.
    const IAPItem& item() const { return m_item; }

    // Shows the pack's coins and local price.
    void Fill(const IAPItem& item);

    void Awake() override;

private:
    engine::Ref<engine::Text> m_priceText;
    engine::Ref<engine::Text> m_amountText;
    engine::Ref<engine::Button> m_buyBtn;
    IAPItem m_item;
};

}  // namespace Corvane::Brasswing
