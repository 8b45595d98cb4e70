#pragma once

#include "engine/core/Behaviour.h"
#include "ui/IAPSO.h"

#include <string>

namespace Corvane::Brasswing {

// What happens after an app-store purchase: the coins or the "ads removed" flag are
// stored at once and the player is told. An app-store service would call these; none is
// connected, so only tests do.
class IAPHandle final : public engine::Behaviour {
public:
    static constexpr float kResultDelay = 0.5f;
    static constexpr const char* kNoAdsMessage = "Ads remove successful!.Please restart game.";
    static constexpr const char* kProcessingMessage = "Processing...";

    // A coin pack was bought: its coins are credited and stored, the current dialog
    // closes, and half a second later the reward dialog lists them.
    void BuyItem(const IAPItem* item);
    // The no-ads product was bought: the flag is stored, then the player is told.
    void BuyNoAds();
    // A purchase failed; reason is shown to the player.
    void BuyFailed(const std::string& reason);
    // A purchase is in progress.
    void Proccessing();

    const std::string& buyingMessage() const { return m_buyingMessage; }

private:
    void ShowReward(int amount);
    void ShowMessage(const std::string& text);

    std::string m_buyingMessage;
};

}  // namespace Corvane::Brasswing
