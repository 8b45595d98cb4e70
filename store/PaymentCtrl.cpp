/*
 * Takes a coin purchase from the panel to a paid order: it creates an order at the payment
 * service, opens the returned page in a web view and queries the order's state. OpenPurchasePanel
 * or StartOrder begins; SendCreateRequest leads through OnCreateAnswer to OpenPayPanel, and
 * PollRoutine or AfterPayRequest ends in OnQueryAnswer, where state 3 runs OnPaid. Each StartOrder
 * raises m_purchase, and the coroutines carry the number they started with and give up when it no
 * longer matches. Requests are signed after their last field is set.
 */
#include "store/PaymentCtrl.h"

#include "data/UserDataHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/platform/Base64.h"
#include "engine/platform/Md5.h"
#include "engine/platform/PlatformServices.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "store/PaymentAnswer.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace {

// Nonces and order ids only have to be fresh and unguessable; they come from the system's
// random source, not the game's seeded generator, so two runs never send the same ones.
std::random_device& FreshRandom() {
    static std::random_device device;
    return device;
}

long long Draw(long long first, long long last) {
    std::uniform_int_distribution<long long> range(first, last);
    return range(FreshRandom());
}

long long RoundedUnixMilliseconds() {
    return engine::PlatformServices::Current().clock().UtcNowMs().time_since_epoch().count();
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The order number goes back to the service unescaped in a query string: only a plain word
// is taken, so an answer cannot add fields to the next query or break its address.
bool IsPlainOrderNumber(std::string_view orderNo) {
    if (orderNo.empty() || orderNo.size() > 64) return false;
    return std::all_of(orderNo.begin(), orderNo.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_' ||
               c == '.';
    });
}

}  // namespace

PaymentCtrl* PaymentCtrl::instance() {
    if (!engine::Runtime::Exists()) return nullptr;
    return static_cast<PaymentCtrl*>(engine::Runtime::Current().Instance<PaymentCtrl>());
}

void PaymentCtrl::ApplySettings(const PaymentSettings& settings) {
    if (!settings.available()) {
        // The reason is kept for StartOrder's warning, and the key and secret from earlier
        // settings are dropped; the addresses stay as they were.
        m_unavailable = settings.problem();
        appKey.clear();
        appSecret.clear();
        return;
    }
    m_unavailable.clear();
    appKey = settings.appKey;
    appSecret = settings.appSecret;
    testUrl = settings.testUrl;
    realUrl = settings.realUrl;
    isTest = settings.isTest;
    thisUrl = isTest ? testUrl : realUrl;
}

void PaymentCtrl::Awake() {
    engine::Runtime::Current().SetInstance<PaymentCtrl>(this);
    for (const engine::Ref<engine::GameObject>* panel : {&payPanelObj, &depositFailObj}) {
        if (!*panel) continue;
        if (auto* rect = (*panel)->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0.0f, 0.0f});
        (*panel)->SetActive(false);
    }
    engine::Prefs& prefs = engine::Prefs::Shared();
    if (!prefs.HasKey(kPlayerLocalIdKey)) {
        const auto seconds = engine::PlatformServices::Current().clock().UtcNow().time_since_epoch().count();
        prefs.SetInt(kPlayerLocalIdKey, static_cast<int>(seconds));
    }
}

void PaymentCtrl::Start() {
    thisUrl = isTest ? testUrl : realUrl;
    if (!isTest) engine::Log::Info("not test");
    if (finalCloseBtn) finalCloseBtn->onClick += [this] { SetShown(payPanelObj, false); };
    if (depositFailCloseBtn) depositFailCloseBtn->onClick += [this] { SetShown(depositFailObj, false); };
}

void PaymentCtrl::Update() {
    if (!m_watchCloseButton || !closeAction) return;
    if (engine::Runtime::Current().Find<engine::InputState>() == nullptr) return;
    if (!engine::Input::GetMouseButtonUp(0)) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    // The release point is matched by object name instead of through closeBtn's listeners, which
    // OpenPayPanel removes. It counts just while m_watchCloseButton marks a page as open.
    const engine::GameObject* hit = engine::UiRaycaster::Raycast({pointer.x, pointer.y});
    if (hit != nullptr && hit->name() == kCloseButtonName) closeAction();
}

void PaymentCtrl::OnDisable() {
    m_watchCloseButton = false;
    // The exchange empties currentWebView before Close, so a close report sent from inside Close
    // finds no open page and does not run closeAction.
    if (auto view = std::exchange(currentWebView, nullptr)) view->Close();
}

void PaymentCtrl::OpenPurchasePanel(int dollarCount, int coinCount, std::function<void()> afterClickAction) {
    SetShown(payPanelObj, true);
    if (depositTxt) depositTxt->SetText("$" + std::to_string(dollarCount));
    shouldAddCoinNum = coinCount;
    if (depositCoinTxt) depositCoinTxt->SetText(std::to_string(coinCount));
    if (finalCoinTxt) {
        const auto* data = Corvane::Brasswing::UserDataHandler::Ins();
        const long long current = data != nullptr ? data->coin : 0;
        finalCoinTxt->SetText(std::to_string(current + coinCount));
    }
    if (payButton_final) {
        // The panel can be opened many times; without the removal an earlier opening's handler
        // would also fire and start an order for its old dollar amount.
        payButton_final->onClick.RemoveAllListeners();
        payButton_final->onClick += [this, dollarCount] { StartRequest(dollarCount, shouldAddCoinNum); };
    }
    paySuccessAction = std::move(afterClickAction);
    if (wireCardButtons) wireCardButtons(dollarCount);
}

void PaymentCtrl::StartRequest(int theMoneyAmount, int theTokenAmount) {
    StartOrder(theMoneyAmount, theTokenAmount, WebPageForm());
}

PaymentCtrl::OrderForm PaymentCtrl::WebPageForm() const {
    OrderForm form;
    form.path = kWebPaymentPath;
    // A function rather than a fixed id, because SendCreateRequest calls it for each attempt and a
    // retry thus draws a new one.
    form.orderId = [this] { return OrderId(); };
    form.addFields = [](engine::Json& request) { request["callback_url"] = kWebCallbackUrl; };
    return form;
}

// Ends the old routines and page before the availability check, so even a refused start closes the
// previous purchase. For example, a reply to purchase 4 that arrives when m_purchase is 5 is
// dropped.
void PaymentCtrl::StartOrder(int theMoneyAmount, int theTokenAmount, OrderForm form) {
    // A new purchase: whatever the previous one still had running answers to nobody.
    ++m_purchase;
    StopPurchaseRoutines();
    if (!available()) {
        engine::Log::Warning("payments are not available: {}", m_unavailable);
        Fail();
        return;
    }
    beforeRetryTime = kCreateAttempts;
    SetShown(waitingObj, true);
    moneyAmount = theMoneyAmount;
    tokenAmount = theTokenAmount;
    payingOrderId.clear();
    m_form = std::move(form);
    SendCreateRequest();
}

// Sends one query for the current order; OnQueryAnswer decides whether another follows. A query of
// this kind still running is stopped first, so two do not overlap.
void PaymentCtrl::AfterPayRequest() {
    StopRoutine(afterPayRoutine);
    if (payingOrderId.empty()) return;
    afterPayRoutine = StartCoroutine(QueryRoutine(m_purchase, payingOrderId));
}

void PaymentCtrl::OpenPayPanel(const std::string& url) {
    StopRoutine(detectPayRoutine);
    detectPayRoutine = StartCoroutine(PollRoutine(m_purchase));
    SetShown(waitingObj, false);
    SetShown(paymentPanel, true);

    closeAction = [this] { OnPageClosed(); };
    closeAction_fail = [this] { OnPageFailed(); };
    if (closeBtn) closeBtn->onClick.RemoveAllListeners();
    m_watchCloseButton = true;

    std::shared_ptr<engine::WebView> view = webViewTemplate ? webViewTemplate() : nullptr;
    if (view == nullptr) {
        engine::Log::Error("web err no web view to show the payment page");
        OnPageFailed();
        Fail();
        return;
    }
    // The handlers are stored in the view itself, so a shared pointer in them would keep the view
    // alive through its own callbacks.
    const std::weak_ptr<engine::WebView> weakView = view;
    view->onPageStarted += [this, weakView](const std::string& pageUrl) {
        if (!Contains(pageUrl, "cancel") && !Contains(pageUrl, "return")) return;
        // Only the page that is open ends the payment page; a closed view's late report does not.
        if (currentWebView != nullptr && currentWebView == weakView.lock() && closeAction) closeAction();
    };
    // Closing the browser's own window is the close button of the page.
    view->onUserClosed += [this, weakView] {
        if (currentWebView != nullptr && currentWebView == weakView.lock() && closeAction) closeAction();
    };
    // Set before Load because the handlers compare against it: a page start reported during Load
    // must already match.
    currentWebView = view;
    m_startUrl = url;
    view->Load(url);
    // If such a report closed the page, currentWebView no longer equals view, and Show would act
    // on a view that is already closed.
    if (currentWebView == view) view->Show(false, engine::WebViewEdge::None, kShowSeconds);
}

engine::Json PaymentCtrl::BaseJsonData() const {
    engine::Json request = engine::Json::object();
    request["timestamp"] = GetTimeStamp();
    request["nonce"] = GetNonce();
    request["app_key"] = appKey;
    request["app_user_id"] = std::to_string(engine::Prefs::Shared().GetInt(kPlayerLocalIdKey));
    return request;
}

// Signs the request by hashing its sorted fields. With a = "" and b = 2 the text is Base64(a),
// "&", Base64(b), Base64(2), "&", then appSecret: key and value join without a separator and an
// empty value adds nothing. A field added or changed afterwards would not be covered.
void PaymentCtrl::AddSignature(engine::Json& request) const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : request.items()) {
        if (key != "signature") keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    std::string text;
    for (const std::string& key : keys) {
        const engine::Json& value = request[key];
        const std::string valueText = value.is_string() ? value.get<std::string>() : value.dump();
        text += engine::Base64::Encode(key);
        if (!valueText.empty()) text += engine::Base64::Encode(valueText);
        text += '&';
    }
    text += appSecret;
    request["signature"] = GetMD5Hash(text);
}

std::string PaymentCtrl::GetNonce() {
    static constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
    const auto length = static_cast<std::size_t>(Draw(7, 19));
    std::string nonce;
    nonce.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        nonce.push_back(kAlphabet[static_cast<std::size_t>(Draw(0, static_cast<long long>(kAlphabet.size()) - 1))]);
    }
    return nonce;
}

std::string PaymentCtrl::GetTimeStamp() const {
    const long long milliseconds = RoundedUnixMilliseconds();
    // Adding 500 before the integer division rounds to the nearest second: 1499 ms gives 1, 1500
    // ms gives 2.
    return std::to_string((milliseconds + 500) / 1000);
}

std::string PaymentCtrl::GetMD5Hash(std::string_view text) { return engine::Md5::Hex(text); }

std::string PaymentCtrl::OrderId() const { return std::to_string(RoundedUnixMilliseconds() + Draw(0, 2147483646)); }

std::string PaymentCtrl::QueryString(const engine::Json& request) {
    std::string query;
    for (const auto& [key, value] : request.items()) {
        if (!query.empty()) query += '&';
        // Keys and values go in as they are, without escaping, so each must already be fit for a
        // query string.
        query += key;
        query += '=';
        query += value.is_string() ? value.get<std::string>() : value.dump();
    }
    return query;
}

engine::WebRequest::Headers PaymentCtrl::JsonHeaders() { return {{"Content-Type", kContentType}}; }

void PaymentCtrl::SetShown(const engine::Ref<engine::GameObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

bool PaymentCtrl::IsShown(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeSelf(); }

void PaymentCtrl::SendCreateRequest() {
    engine::Json request = BaseJsonData();
    request["app_order_id"] = m_form.orderId ? m_form.orderId() : OrderId();
    request["amount"] = std::to_string(moneyAmount);
    if (m_form.addFields) m_form.addFields(request);
    // Signed last, so that app_order_id, amount and whatever addFields put in are part of the
    // hash.
    AddSignature(request);
    auto web = engine::WebRequest::Post(thisUrl + (m_form.path != nullptr ? m_form.path : kWebPaymentPath),
                                        request.dump(), JsonHeaders());
    web->Send();
    m_createRoutine = StartCoroutine(CreateRoutine(std::move(web), m_purchase));
}

engine::Routine PaymentCtrl::CreateRoutine(std::shared_ptr<engine::WebRequest> request, unsigned purchase) {
    co_await request->Completion();
    if (purchase != m_purchase) co_return;
    OnCreateAnswer(*request);
}

void PaymentCtrl::OnCreateAnswer(const engine::WebRequest& request) {
    if (request.result() != engine::WebRequest::Result::Success) {
        engine::Log::Error("web err {}", request.error());
        Fail();
        return;
    }
    PaymentAnswer answer;
    const bool accepted = answer.Parse(request.text()) && answer.Text("status") == "1";
    if (accepted && answer.Text("data.step") == "webview") {
        const std::string orderNo = answer.Text("data.order_no");
        const std::string url = answer.Text("data.url");
        // The page is outside data too: only an https page of a named order is opened.
        if (!IsPlainOrderNumber(orderNo) || !url.starts_with("https://")) {
            Fail();
            return;
        }
        // Set ahead of OpenPayPanel, because polling and the queries after closing take the order
        // number from here.
        payingOrderId = orderNo;
        OpenPayPanel(url);
        return;
    }
    // Only an accepted answer without the webview step is tried again. The count drops before the
    // test, so a start of 3 allows three requests in total: 2 and 1 send again, 0 fails.
    if (accepted && --beforeRetryTime >= 1) {
        SendCreateRequest();
        return;
    }
    Fail();
}

engine::Routine PaymentCtrl::PollRoutine(unsigned purchase) {
    // Real seconds: a paused game (time scale 0) still learns that the order was paid.
    while (purchase == m_purchase) {
        co_await engine::WaitForSecondsRealtime{kPollSeconds};
        // Awaiting the query makes the next pause begin after its answer, so this loop has one
        // request under way at a time.
        co_await QueryRoutine(purchase, payingOrderId);
    }
}

// orderNo is taken by value: the coroutine outlives the call, and the copy is compared with
// payingOrderId after the wait to drop an answer for a replaced order.
engine::Routine PaymentCtrl::QueryRoutine(unsigned purchase, std::string orderNo) {
    engine::Json request = BaseJsonData();
    request["order_no"] = orderNo;
    AddSignature(request);
    auto web = engine::WebRequest::Get(thisUrl + kQueryPath + QueryString(request), JsonHeaders());
    web->Send();
    co_await web->Completion();
    if (purchase != m_purchase || orderNo != payingOrderId) co_return;
    OnQueryAnswer(*web, orderNo);
}

void PaymentCtrl::OnQueryAnswer(const engine::WebRequest& request, const std::string& orderNo) {
    // Polling and a query after closing can both report the same payment; this test keeps the
    // success actions from running twice and hides late failures of a paid order.
    if (m_paidOrders.contains(orderNo)) return;
    if (request.result() != engine::WebRequest::Result::Success) {
        Fail();
        return;
    }
    PaymentAnswer answer;
    if (!answer.Parse(request.text()) || answer.Text("status") != "1") {
        Fail();
        engine::Log::Warning("pay fail !!");
        return;
    }
    long long state = -1;
    const std::string answeredOrder = answer.Text("data.order_no");
    // An answer about another order says nothing about this one.
    const bool aboutThisOrder = answeredOrder.empty() || answeredOrder == orderNo;
    // The reset matters even when Integer fails: for "3x" it returns false with 3 already in
    // state, which would otherwise count as paid.
    if (!aboutThisOrder || !answer.Integer("data.status", state)) state = -1;
    if (state == 3) {
        OnPaid(orderNo);
        return;
    }
    if (state == 0 || state == 1) {
        engine::Log::Info("wait for more time");
        if (IsShown(paymentPanel)) return;  // the polling routine asks again by itself
        // OnPageClosed sets retryTime to 1: the first waiting answer uses it up and schedules a
        // second query, and if that one also says wait, the waiting panel is hidden without a
        // verdict.
        if (retryTime <= 0) {
            SetShown(waitingObj, false);
            return;
        }
        --retryTime;
        StopRoutine(m_followUpRoutine);
        m_followUpRoutine = StartCoroutine(FollowUpRoutine(m_purchase));
        return;
    }
    Fail();
    engine::Log::Warning("pay fail !!");
    // Unlike the failed requests above, a state that is neither paid nor waiting, or that could
    // not be read, also closes the page and stops polling.
    if (closeAction_fail) closeAction_fail();
}

void PaymentCtrl::OnPaid(const std::string& orderNo) {
    m_paidOrders.insert(orderNo);
    engine::Log::Info("pay success !!");
    SetShown(waitingObj, false);
    SetShown(paymentPanel, false);
    if (paySuccessAction) {
        // A copy is called because the callback may open the purchase panel again, which assigns
        // paySuccessAction while it would still be running.
        const std::function<void()> credit = paySuccessAction;
        credit();
    }
    if (m_form.onPaid) {
        const std::function<void()> paid = m_form.onPaid;
        paid();
    }
    SetShown(payPanelObj, false);
    // PollRoutine's loop ends by itself only on a new purchase, so it has to be stopped here.
    StopRoutine(detectPayRoutine);
    StopRoutine(m_followUpRoutine);
    m_watchCloseButton = false;
    if (auto view = std::exchange(currentWebView, nullptr)) view->Close();
}

engine::Routine PaymentCtrl::FollowUpRoutine(unsigned purchase) {
    co_await engine::WaitForSecondsRealtime{kFollowUpSeconds};
    if (purchase != m_purchase) co_return;
    AfterPayRequest();
}

// Ends the page without deciding the payment: cancel and return addresses both come here, and the
// query that follows tells the outcome.
void PaymentCtrl::OnPageClosed() {
    // Closing twice (the return address, then the close button) would start a second
    // round of follow-up queries; only the open page can be closed.
    if (currentWebView == nullptr) return;
    StopRoutine(detectPayRoutine);
    const std::shared_ptr<engine::WebView> view = std::exchange(currentWebView, nullptr);
    m_watchCloseButton = false;
    SetShown(waitingObj, true);
    view->Close();
    // Hidden before the query, since OnQueryAnswer takes a shown paymentPanel as a sign that
    // polling still runs.
    SetShown(paymentPanel, false);
    retryTime = 1;
    AfterPayRequest();
}

// Unlike OnPageClosed it sends no query and leaves the waiting panel alone; callers show the
// failure through Fail.
void PaymentCtrl::OnPageFailed() {
    StopRoutine(detectPayRoutine);
    m_watchCloseButton = false;
    if (auto view = std::exchange(currentWebView, nullptr)) view->Close();
    SetShown(paymentPanel, false);
}

// Switches panels alone. Routines go on, so after one failed query polling can still find the
// order paid.
void PaymentCtrl::Fail() {
    SetShown(waitingObj, false);
    SetShown(depositFailObj, true);
}

void PaymentCtrl::StopRoutine(engine::RoutineHandle& handle) {
    if (handle) StopCoroutine(handle);
    handle = {};
}

void PaymentCtrl::StopPurchaseRoutines() {
    StopRoutine(m_createRoutine);
    StopRoutine(detectPayRoutine);
    StopRoutine(afterPayRoutine);
    StopRoutine(m_followUpRoutine);
    m_watchCloseButton = false;
    if (auto view = std::exchange(currentWebView, nullptr)) view->Close();
    SetShown(paymentPanel, false);
}
