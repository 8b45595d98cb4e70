#pragma once

#include "engine/core/Ref.h"
#include "ui/Dialog.h"

#include <string_view>
#include <vector>

namespace engine {
class Text;
}

namespace Corvane::Brasswing {

class ChestController;

// Opens the waiting chests one by one, for coins or (once the ad layer pays rewards) for a
// rewarded video. It holds the game in every frame it shows and lets it play again when it
// goes. With more chests waiting, the reward stacks over it and it comes back with the next
// chest's price and count; the last chest's reward replaces it.
class OpenChestDialog final : public Dialog {
public:
    static constexpr std::string_view kOpenPrice = "OpenPrice";
    static constexpr std::string_view kCoinText = "CoinText";
    static constexpr std::string_view kRemaining = "Remaining";
    static constexpr std::string_view kCoinButton = "OpenCoinButton";
    static constexpr std::string_view kVideoButton = "OpenVideoButton";
    static inline const std::vector<std::string_view> kElements{kOpenPrice, kCoinText, kRemaining, kCoinButton,
                                                                kVideoButton};

    int openPrice() const { return m_openPrice; }

    void Show() override;
    void OpenUseCoin() { OpenChestUseCoin(); }
    // Pays the price and opens the current chest; nothing without enough coins. Coins paid
    // for a chest that could not be opened are given back.
    void OpenChestUseCoin();
    void OpenChestUseAds();
    void OpenChest();
    void UpdateOpenPrice();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // OpenChest, reported back: true when a chest was opened.
    bool TryOpenChest();

    engine::Ref<engine::Text> m_openPriceTxt;
    engine::Ref<engine::Text> m_coinCountingTxt;
    engine::Ref<engine::Text> m_chestAmountRemainingTxt;
    engine::Ref<ChestController> m_chestController;
    int m_openPrice = 0;
    bool m_listensForRewards = false;
    bool m_wasShown = false;
};

}  // namespace Corvane::Brasswing
