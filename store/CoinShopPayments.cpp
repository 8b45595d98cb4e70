/*
 * Builds the payment screen inside a coin shop dialog and connects its parts. Build makes the
 * object that holds the assets, and enabling it installs it in the interface's coin shop slot.
 * AttachTo then does the work for one shop: it instantiates the layout, looks up elements by name
 * through Screen, adds the payment components and fills in their fields while the screen is
 * inactive. Whether the payment client is available decides at the end if the notice shows and the
 * pack buttons respond.
 */
#include "store/CoinShopPayments.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayoutLoader.h"
#include "store/ContactUs.h"
#include "store/CustomScroll.h"
#include "store/OkrinCreditCard.h"
#include "store/PaymentCtrl.h"
#include "store/PaymentCtrlCredit.h"
#include "store/PaymentServices.h"
#include "store/ShopManager.h"
#include "store/TimePicker.h"
#include "store/WaitingAnimation.h"
#include "ui/IAPDialog.h"
#include "ui/IAPItemUI.h"
#include "ui/UiSeams.h"

using Corvane::Brasswing::Dialog;
using Corvane::Brasswing::IAPDialog;
using Corvane::Brasswing::IAPItemUI;
using Corvane::Brasswing::UiSeams;
using Names = StoreScreenAssets;

namespace {

// The elements of one built screen, by their authored names (the asset check made sure
// every one is there).
class Screen {
public:
    // Holds a plain pointer and owns nothing, so a Screen must not outlive its root; AttachTo
    // keeps it as a local.
    explicit Screen(engine::GameObject* root) : m_root(root) {}

    // Gives nullptr for a name that is not found, and Get and Add pass that on, so a result must
    // be checked before it is dereferenced.
    engine::GameObject* Object(std::string_view name) const {
        engine::Transform* found = Dialog::FindElement(*m_root->transform(), name);
        return found != nullptr ? found->gameObject() : nullptr;
    }
    template <typename T>
    T* Get(std::string_view name) const {
        engine::GameObject* object = Object(name);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    // Unlike Get, this changes the element by adding a component to it, so it is for wiring and
    // not for repeated lookups.
    template <typename T>
    T* Add(std::string_view name) const {
        engine::GameObject* object = Object(name);
        return object != nullptr ? object->AddComponent<T>() : nullptr;
    }

private:
    engine::GameObject* m_root;
};

CustomScroll* BuildWheel(const Screen& screen, std::string_view name) {
    engine::GameObject* wheel = screen.Object(name);
    if (wheel == nullptr) return nullptr;
    auto* scroll = wheel->AddComponent<CustomScroll>();
    // Content and entry are searched for below this wheel, not below the screen: the month and
    // year wheels use the same two names, and a search from the root could not tell them apart.
    engine::Transform* content = Dialog::FindElement(*wheel->transform(), Names::kWheelContent);
    engine::Transform* entry = Dialog::FindElement(*wheel->transform(), Names::kWheelEntry);
    if (content != nullptr) scroll->SetContent(content->gameObject()->GetComponent<engine::RectTransform>());
    scroll->SetViewport(wheel->GetComponent<engine::RectTransform>());
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    // CustomScroll::Init copies font size and boldness from this text and then hides it. Without
    // it the entries keep the text component's own defaults.
    if (entry != nullptr) scroll->entryTemplateTxt = entry->gameObject()->GetComponent<engine::Text>();
    return scroll;
}

void BuildCardForm(const Screen& screen) {
    auto* form = screen.Add<OkrinCreditCard>(Names::kCardPanel);
    if (form == nullptr) return;
    form->capsule_firstName = screen.Add<OkrinCreditCardCapsule>(Names::kFirstName);
    form->capsule_lastName = screen.Add<OkrinCreditCardCapsule>(Names::kLastName);
    form->capsule_cardNum = screen.Add<OkrinCreditCardCapsule>(Names::kCardNum);
    form->capsule_yearMonth = screen.Add<OkrinCreditCardCapsule>(Names::kYearMonth);
    form->capsule_cvc = screen.Add<OkrinCreditCardCapsule>(Names::kCvc);
    form->capsule_email = screen.Add<OkrinCreditCardCapsule>(Names::kEmail);
    // The same button is also given to PaymentCtrlCredit as payButton_Credit, so a change to its
    // listeners in one component affects the other.
    form->btn_pay = screen.Get<engine::Button>(Names::kCardPayButton);
    form->btn_timePicker = screen.Get<engine::Button>(Names::kTimePickerButton);
    form->txt_problem = screen.Get<engine::Text>(Names::kCardProblem);

    auto* picker = screen.Add<TimePicker>(Names::kTimePicker);
    // Without a picker element the form keeps its other fields and its timePicker stays unset.
    if (picker == nullptr) return;
    picker->scroll_month = BuildWheel(screen, Names::kMonthWheel);
    picker->scroll_year = BuildWheel(screen, Names::kYearWheel);
    picker->btn_close = screen.Get<engine::Button>(Names::kPickerClose);
    picker->btn_bg = screen.Get<engine::Button>(Names::kPickerBackground);
    form->timePicker = picker;
}

PaymentCtrl* BuildClient(engine::GameObject& root, const Screen& screen) {
    auto* client = root.AddComponent<PaymentCtrl>();
    client->paymentPanel = screen.Object(Names::kWebViewPanel);
    client->closeBtn = screen.Get<engine::Button>(Names::kWebViewClose);
    client->payPanelObj = screen.Object(Names::kPayPanel);
    client->depositTxt = screen.Get<engine::Text>(Names::kDepositTxt);
    client->depositCoinTxt = screen.Get<engine::Text>(Names::kDepositCoinTxt);
    client->finalCoinTxt = screen.Get<engine::Text>(Names::kFinalCoinTxt);
    client->payButton_final = screen.Get<engine::Button>(Names::kPayFinalButton);
    client->finalCloseBtn = screen.Get<engine::Button>(Names::kPayPanelClose);
    client->waitingObj = screen.Object(Names::kWaiting);
    client->depositFailObj = screen.Object(Names::kDepositFail);
    client->depositFailCloseBtn = screen.Get<engine::Button>(Names::kDepositFailClose);
    // ApplySettings runs on both paths. Without services the client gets default settings and no
    // web view template, and AttachTo asks it afterwards whether it is available.
    if (const PaymentServices* services = PaymentServices::Find()) {
        client->ApplySettings(services->settings());
        client->webViewTemplate = services->webViews();
    } else {
        client->ApplySettings(PaymentSettings{});
    }
    return client;
}

}  // namespace

CoinShopPayments* CoinShopPayments::Build(std::shared_ptr<const StoreScreenAssets> assets) {
    auto* payments = engine::GameObject::Create("Coin Shop Payments")->AddComponent<CoinShopPayments>();
    // Until the assets are set here, or if they are null, AttachTo returns without building
    // anything.
    payments->m_assets = std::move(assets);
    return payments;
}

void CoinShopPayments::AttachTo(IAPDialog& shop) {
    if (!m_assets) return;
    // Each call instantiates a new screen below the given shop, so calling twice for one shop
    // would stack two screens.
    engine::GameObject* root =
        engine::UiLayoutLoader::Instantiate(m_assets->layout, shop.gameObject()->GetComponent<engine::RectTransform>());
    // Every field is set before the screen's components wake.
    root->SetActive(false);
    const Screen screen(root);

    PaymentCtrl* client = BuildClient(*root, screen);
    auto* card = root->AddComponent<PaymentCtrlCredit>();
    card->payButton_openCredit = screen.Get<engine::Button>(Names::kOpenCardButton);
    card->payButton_Credit = screen.Get<engine::Button>(Names::kCardPayButton);
    card->creditCardPanel = screen.Object(Names::kCardPanel);
    card->finalCloseBtn_credit = screen.Get<engine::Button>(Names::kCardClose);
    BuildCardForm(screen);

    // The waiting element has two users: the client holds it as waitingObj, and the component that
    // animates its text sits on it.
    if (auto* waiting = screen.Add<WaitingAnimation>(Names::kWaiting)) {
        waiting->waitingTxt = screen.Get<engine::Text>(Names::kWaitingTxt);
    }
    if (auto* contact = screen.Add<ContactUs>(Names::kContactButton)) {
        contact->contactUsBtn = screen.Get<engine::Button>(Names::kContactButton);
        contact->supportAddress = m_assets->supportAddress;
    }

    auto* packs = root->AddComponent<ShopManager>();
    packs->obj_depositSuccessPanel = screen.Object(Names::kDepositSuccess);
    packs->txt_depositSuccessCoinAmount = screen.Get<engine::Text>(Names::kDepositSuccessCoinTxt);
    packs->btn_depositSuccessClose = screen.Get<engine::Button>(Names::kDepositSuccessClose);
    for (IAPItemUI* row : shop.packRows()) {
        if (row == nullptr) continue;
        const int price = m_assets->PriceOf(row->item().id);
        // A row without a positive price is left out of shopBtns, so the availability loop below
        // does not touch its button either.
        if (price <= 0) continue;
        packs->shopBtns.push_back({row->buyBtn(), row->priceText(), price, row->amountText(), row->item().amount});
    }

    // Asked only after BuildClient has applied the settings, and after the pack list is filled,
    // since the loop below walks that list.
    const bool available = client->available();
    if (!available) engine::Log::Info("coin shop without payments: {}", client->unavailableReason());
    // The notice is the opposite of availability: it is shown when the client cannot take payments
    // and hidden when it can.
    if (engine::GameObject* notice = screen.Object(Names::kUnavailable)) notice->SetActive(!available);
    for (const ShopManager::ShopBtn& pack : packs->shopBtns) {
        if (pack.btn) pack.btn->SetInteractable(available);
    }
    // Has to stay last: components that wake here find their buttons, panels and pack list already
    // in place.
    root->SetActive(true);
}

void CoinShopPayments::OnEnable() { UiSeams::CoinShopSlot().Install(this); }

// Pairs with OnEnable, so the slot does not keep pointing at a disabled object.
void CoinShopPayments::OnDisable() { UiSeams::CoinShopSlot().Remove(this); }
