#pragma once

namespace Corvane::Brasswing {

class IAPDialog;

// What the coin shop asks of the store: to put its payment screen (the pack buttons'
// purchase panel, the card form, the waiting overlay...) into a shop just built. Nothing
// installed leaves the packs' buttons doing nothing.
class ICoinShopPayments {
public:
    virtual ~ICoinShopPayments() = default;
    virtual void AttachTo(IAPDialog& shop) = 0;
};

}  // namespace Corvane::Brasswing
