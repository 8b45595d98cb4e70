#pragma once

#include "engine/core/Behaviour.h"
#include "store/StoreScreenAssets.h"
#include "ui/ICoinShopPayments.h"

#include <memory>

namespace engine {
class GameObject;
}

// Puts the payment screen into every coin shop that is built: the authored panels, the
// payment client with the running game's settings and web views (PaymentServices), the
// card payment and its form, the expiry picker, the waiting text, the contact button, and
// the pack buttons wired to the purchase panel. Without payment settings the shop still
// opens, says that payments are not available here, and its pack buttons stay off.
// Lives with the data scene; installs itself in the interface's seam while enabled.
class CoinShopPayments : public engine::Behaviour, public Corvane::Brasswing::ICoinShopPayments {
public:
    static CoinShopPayments* Build(std::shared_ptr<const StoreScreenAssets> assets);

    void AttachTo(Corvane::Brasswing::IAPDialog& shop) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const StoreScreenAssets> m_assets;
};
