#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class PaymentCtrl;

// The card payment, beside PaymentCtrl on the store screen: it opens the card form for the
// chosen pack and sends the form's card as a signed create-card-payment order. The order
// then runs through the payment client like a web-page order (the same page, polling,
// follow-ups, panels and one credit per order), and a paid card order also closes the form.
// A form that is not complete or not plausible is refused on the form: nothing is sent.
class PaymentCtrlCredit : public engine::Behaviour {
public:
    // The address the service wants in a card request: nothing is served there.
    static constexpr const char* kCardCallbackUrl = "http://127.0.0.1";
    static constexpr const char* kCountry = "US";

    engine::Ref<engine::Button> payButton_openCredit;
    engine::Ref<engine::Button> payButton_Credit;
    engine::Ref<engine::GameObject> creditCardPanel;
    engine::Ref<engine::Button> finalCloseBtn_credit;
    int moneyAmount = 0;

    // Rewires the card buttons for a pack of dollarCount dollars.
    void SetBtnClick(int dollarCount);
    // Sends the card order for theMoneyAmount dollars, if the form can be sent.
    void StartRequest_credit(int theMoneyAmount);
    // YYYYMMDD-hhmmss-NNNNNNN-<player_local_id>, in UTC.
    static std::string OrderId_credit();
    // Two digits at least: "0" before a single digit.
    static std::string TimeNormal(int value);
    // One order query for the order in progress.
    void AfterPayRequest();

    void Awake() override;

private:
    PaymentCtrl* Client() const;
};
