/*
 * Wires the card form's buttons for the chosen price and turns a press of the pay button into an
 * order that PaymentCtrl sends. Awake hands SetBtnClick to the client; the pay button then leads
 * to StartRequest_credit, which checks the form and gives StartOrder an OrderForm of callbacks.
 * The client on the same object runs the order, so this side supplies only the path, the ids, the
 * card fields and the closing of the panel.
 */
#include "store/PaymentCtrlCredit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "store/OkrinCreditCard.h"
#include "store/PaymentCtrl.h"

#include <fmt/format.h>

#include <chrono>
#include <random>

void PaymentCtrlCredit::SetBtnClick(int dollarCount) {
    if (payButton_openCredit) {
        payButton_openCredit->onClick.RemoveAllListeners();
        payButton_openCredit->onClick += [this] { PaymentCtrl::SetShown(creditCardPanel, true); };
    }
    if (payButton_Credit) {
        // Old listeners go first: after calls with 5 and then 10, one click must send a single
        // order for 10 dollars, not one for 5 as well.
        payButton_Credit->onClick.RemoveAllListeners();
        payButton_Credit->onClick += [this, dollarCount] { StartRequest_credit(dollarCount); };
    }
    if (finalCloseBtn_credit) {
        finalCloseBtn_credit->onClick.RemoveAllListeners();
        finalCloseBtn_credit->onClick += [this] { PaymentCtrl::SetShown(creditCardPanel, false); };
    }
}

void PaymentCtrlCredit::StartRequest_credit(int theMoneyAmount) {
    PaymentCtrl* client = Client();
    OkrinCreditCard* form = OkrinCreditCard::instance();
    if (client == nullptr || form == nullptr) {
        engine::Log::Error("card payment without its payment client or card form");
        return;
    }
    // Only which field is wrong is told, never what it holds.
    if (const std::string problem = form->CheckForSending(); !problem.empty()) {
        engine::Log::Info("card form not sent: {}", problem);
        return;
    }
    moneyAmount = theMoneyAmount;
    PaymentCtrl::OrderForm order;
    order.path = PaymentCtrl::kCardPaymentPath;
    order.orderId = &PaymentCtrlCredit::OrderId_credit;
    // Read from the form at each attempt and kept nowhere but in the request itself.
    order.addFields = [](engine::Json& request) {
        // Looked up again instead of captured, since the form may be gone by a later attempt;
        // default Fields are sent then.
        OkrinCreditCard* card = OkrinCreditCard::instance();
        const CardFormCheck::Fields fields = card != nullptr ? card->Fields() : CardFormCheck::Fields{};
        request["card_number"] = fields.cardNumber;
        request["country"] = kCountry;
        request["cvc"] = fields.cvc;
        request["year"] = fields.year;
        request["month"] = fields.month;
        request["first_name"] = fields.firstName;
        request["last_name"] = fields.lastName;
        request["email"] = fields.email;
        request["callback_url"] = kCardCallbackUrl;
    };
    order.onPaid = [this] { PaymentCtrl::SetShown(creditCardPanel, false); };
    // The coin count comes from the client, which must already hold the chosen pack's count when
    // the button is clicked.
    client->StartOrder(theMoneyAmount, client->shouldAddCoinNum, std::move(order));
}

// At 09:05:02 UTC on 7 March 2024, with serial 1234567 and player id 1700000000, the result is
// 20240307-090502-1234567-1700000000.
std::string PaymentCtrlCredit::OrderId_credit() {
    const auto now = std::chrono::floor<std::chrono::seconds>(engine::PlatformServices::Current().clock().UtcNow());
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{now - day};
    static std::random_device fresh;
    // Both bounds are included, so the serial always has seven digits; it tells apart ids made for
    // one player within the same second.
    std::uniform_int_distribution<int> serial(1000000, 9999998);
    return fmt::format("{}{}{}-{}{}{}-{}-{}", static_cast<int>(date.year()),
                       TimeNormal(static_cast<int>(static_cast<unsigned>(date.month()))),
                       TimeNormal(static_cast<int>(static_cast<unsigned>(date.day()))),
                       TimeNormal(static_cast<int>(time.hours().count())),
                       TimeNormal(static_cast<int>(time.minutes().count())),
                       TimeNormal(static_cast<int>(time.seconds().count())), serial(fresh),
                       engine::Prefs::Shared().GetInt(PaymentCtrl::kPlayerLocalIdKey));
}

std::string PaymentCtrlCredit::TimeNormal(int value) {
    return value <= 9 ? "0" + std::to_string(value) : std::to_string(value);
}

void PaymentCtrlCredit::AfterPayRequest() {
    if (PaymentCtrl* client = Client()) client->AfterPayRequest();
}

void PaymentCtrlCredit::Awake() {
    // The hook captures this object, so it must not be called after the controller is gone.
    if (PaymentCtrl* client = Client()) client->wireCardButtons = [this](int dollars) { SetBtnClick(dollars); };
}

PaymentCtrl* PaymentCtrlCredit::Client() const { return gameObject()->GetComponent<PaymentCtrl>(); }
