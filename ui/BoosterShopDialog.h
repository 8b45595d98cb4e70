#pragma once

#include "engine/core/Ref.h"
#include "ui/Dialog.h"

#include <string_view>
#include <vector>

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Corvane::Brasswing {

class BoosterController;

// The booster shop: every booster, cheapest first, with its buy button or its countdown.
// It holds the game while it shows. A purchase the coins do not reach gives way to the
// out-of-coin dialog.
class BoosterShopDialog final : public Dialog {
public:
    static constexpr std::string_view kList = "List";
    static constexpr std::string_view kCoinText = "CoinText";
    static inline const std::vector<std::string_view> kElements{kList, kCoinText};

    // The boosters in the order shown.
    std::vector<BoosterController*> boosterCtrs() const;

    void Show() override;
    void UpdateUI();
    void BuyBoosterBtnEvent(BoosterController* controller);
    void ShowOutOfCoinDialog();

    void Awake() override;
    void OnDisable() override;

private:
    engine::Ref<engine::RectTransform> m_gridRoot;
    engine::Ref<engine::Text> m_coinCountingTxt;
    std::vector<engine::Ref<BoosterController>> m_boosterCtrs;
};

}  // namespace Corvane::Brasswing
