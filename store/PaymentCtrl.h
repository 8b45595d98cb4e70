#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebView.h"
#include "engine/storage/JsonRecord.h"
#include "store/PaymentSettings.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Text;
}  // namespace engine

class PaymentAnswer;

// The web payment client on the store screen: it creates a signed payment order with the
// payment service, opens the service's payment page in a web view, asks for the order's
// state every 2 s while the page is open and up to twice more after it is closed, and runs
// paySuccessAction when the service reports the order paid (the coin shop credits the
// coins). It owns the purchase-confirmation panel, the waiting overlay, the web-view panel
// and the deposit-failure panel.
//
// An order credits once: whatever mix of polling and follow-up answers arrives, an order
// the service has reported paid never runs paySuccessAction again, and answers that belong
// to an earlier purchase, or name another order, are never taken as this one's payment.
//
// Without payment settings (ApplySettings with an unavailable PaymentSettings, or never
// called) it sends nothing: available() is false, unavailableReason() says why, and a
// purchase shows the failure panel.
class PaymentCtrl : public engine::Behaviour {
public:
    static PaymentCtrl* instance();

    // Key under which the player's payment identity is stored (Unix seconds of first use).
    static constexpr std::string_view kPlayerLocalIdKey = "player_local_id";
    static constexpr const char* kContentType = "application/json;charset=utf-8";
    static constexpr const char* kWebPaymentPath = "/api/v1/payments/paypal";
    static constexpr const char* kCardPaymentPath = "/api/v1/payments/credit_card";
    static constexpr const char* kQueryPath = "/api/v1/client/orders/query?";
    // The callback address the service wants in a web-page request: nothing is served there.
    static constexpr const char* kWebCallbackUrl = "http://";
    static constexpr int kCreateAttempts = 5;
    static constexpr float kPollSeconds = 2.0f;
    static constexpr float kFollowUpSeconds = 1.5f;
    static constexpr float kShowSeconds = 0.4f;
    static constexpr const char* kCloseButtonName = "btn_close";

    // Scene references.
    engine::WebViewFactory webViewTemplate;
    std::shared_ptr<engine::WebView> currentWebView;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::GameObject> paymentPanel;
    engine::Ref<engine::GameObject> payPanelObj;
    engine::Ref<engine::Text> depositTxt;
    engine::Ref<engine::Text> depositCoinTxt;
    engine::Ref<engine::Text> finalCoinTxt;
    engine::Ref<engine::Button> payButton_final;
    engine::Ref<engine::Button> finalCloseBtn;
    engine::Ref<engine::GameObject> waitingObj;
    engine::Ref<engine::GameObject> depositFailObj;
    engine::Ref<engine::Button> depositFailCloseBtn;

    // Deployment settings (ApplySettings).
    std::string appKey;
    std::string appSecret;
    std::string testUrl;
    std::string realUrl;
    bool isTest = false;
    std::string thisUrl;

    std::string payingOrderId;
    int moneyAmount = 0;
    int tokenAmount = 0;
    int shouldAddCoinNum = 0;
    int retryTime = 0;
    int beforeRetryTime = 0;
    engine::RoutineHandle afterPayRoutine;
    engine::RoutineHandle detectPayRoutine;
    std::function<void()> closeAction;
    std::function<void()> closeAction_fail;
    std::function<void()> paySuccessAction;
    // The card controller on the same object wires its buttons for the chosen price here.
    std::function<void(int dollars)> wireCardButtons;

    void ApplySettings(const PaymentSettings& settings);
    bool available() const { return m_unavailable.empty(); }
    const std::string& unavailableReason() const { return m_unavailable; }

    void Awake() override;
    void Start() override;
    void Update() override;
    // The routines end with the screen; the page must not outlive it either.
    void OnDisable() override;

    // How a purchase creates its order with the service: the web-page form or the card form.
    // Both go through one order at a time, so a new purchase of either kind ends the last.
    struct OrderForm {
        const char* path = kWebPaymentPath;
        // A fresh client order id for each create attempt.
        std::function<std::string()> orderId;
        // The method's own fields after "amount", read at each attempt.
        std::function<void(engine::Json& request)> addFields;
        // Runs when the service reports the order paid, after paySuccessAction.
        std::function<void()> onPaid;
    };

    void OpenPurchasePanel(int dollarCount, int coinCount, std::function<void()> afterClickAction);
    void StartRequest(int theMoneyAmount, int theTokenAmount);
    // Starts a purchase whose order is created with form (StartRequest uses the web page's).
    void StartOrder(int theMoneyAmount, int theTokenAmount, OrderForm form);
    void AfterPayRequest();
    void OpenPayPanel(const std::string& url);

    // Protocol operations shared with the card controller.
    engine::Json BaseJsonData() const;
    void AddSignature(engine::Json& request) const;
    static std::string GetNonce();
    std::string GetTimeStamp() const;
    static std::string GetMD5Hash(std::string_view text);
    std::string OrderId() const;
    const std::string& GetThisUrl() const { return thisUrl; }
    // key=value pairs joined by "&" in insertion order, values as they are.
    static std::string QueryString(const engine::Json& request);
    static engine::WebRequest::Headers JsonHeaders();
    // Shows or hides a panel the scene may not have set.
    static void SetShown(const engine::Ref<engine::GameObject>& panel, bool shown);
    static bool IsShown(const engine::Ref<engine::GameObject>& panel);

private:
    void SendCreateRequest();
    engine::Routine CreateRoutine(std::shared_ptr<engine::WebRequest> request, unsigned purchase);
    void OnCreateAnswer(const engine::WebRequest& request);
    engine::Routine PollRoutine(unsigned purchase);
    engine::Routine QueryRoutine(unsigned purchase, std::string orderNo);
    void OnQueryAnswer(const engine::WebRequest& request, const std::string& orderNo);
    void OnPaid(const std::string& orderNo);
    engine::Routine FollowUpRoutine(unsigned purchase);
    void OnPageClosed();
    void OnPageFailed();
    void Fail();
    void StopRoutine(engine::RoutineHandle& handle);
    void StopPurchaseRoutines();

    OrderForm WebPageForm() const;

    std::string m_unavailable = "payments are not set up here";
    OrderForm m_form;
    unsigned m_purchase = 0;
    std::string m_startUrl;
    engine::RoutineHandle m_createRoutine;
    engine::RoutineHandle m_followUpRoutine;
    std::set<std::string> m_paidOrders;
    bool m_watchCloseButton = false;
};
