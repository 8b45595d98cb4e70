// The web payment client against the stand-in payment service, end to end: real HTTPS
// requests, real signatures, the service's own checks. The network answers between frames
// (frames only run while no request is in flight), so the game's waits are measured in
// frame time however slow the machine is.
#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/net/ScriptedWebView.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "store/PaymentCtrl.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/store/FakePaymentService.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <thread>

namespace {

// The service and the controller get the same key and secret, so that the service can recompute
// each signature.
constexpr const char* kAppKey = "Bw8XhsuEqq4771ww";
constexpr const char* kAppSecret = "Secr3tSigningValue0123456789abcd";

// One request of the game, noted when it starts, with its unscaled game time. Calls to the
// service's own /_control addresses are left out.
struct Sent {
    std::string url;
    double at;
    // Polling asks while the page is shown; follow-ups ask once it is closed.
    bool pageShown;
};

// Builds a payment screen by hand, points it at a running service and records what happens on both
// sides: sent holds what the game asked, views the pages it opened, log its messages and credits
// the coins it gave out. Tests act through Buy, the page's links or the close button, then use
// Settle to let network and frames take turns until the outcome shows.
class PaymentFlowTest : public test::UiTestScene {
protected:
    void SetUp() override {
        test::UiTestScene::SetUp();
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        if (const std::string missing = test::FakePaymentService::MissingTools(); !missing.empty()) {
            // Skipping leaves SetUp at once and the test body does not run, but TearDown still
            // does, so it has to cope with a service that was never started.
            GTEST_SKIP() << missing;
        }
        std::string problem;
        ASSERT_TRUE(service.Start(folder.path(), kAppKey, kAppSecret, Certificate(), problem)) << problem;
        // The service has to be up first, because the path of its certificate authority is known
        // only after Start.
        web = &engine::WebRequestSystem::Install(engine::Runtime::Current(), {service.ca()});
        // Subscribed before the store is built, so no request of the controller is missed;
        // webPanel is still null until then, hence the check.
        web->requestStarted += [this](const engine::WebRequest& request) {
            if (request.url().find("/_control") == std::string::npos) {
                sent.push_back(
                    {request.url(), engine::Time::unscaledTime(), webPanel != nullptr && webPanel->activeSelf()});
            }
        };
        BuildStore();
    }
    void TearDown() override {
        service.Stop();
        test::UiTestScene::TearDown();
    }
    // Called from SetUp rather than from a constructor, so an override in a derived fixture takes
    // effect.
    virtual const char* Certificate() const { return test::FakePaymentService::kGoodCertificate; }

    void BuildStore() {
        engine::GameObject* object = engine::GameObject::Create("Store");
        // The object stays inactive while its references and settings are filled in; the frame
        // after activation then starts the component with everything in place.
        object->SetActive(false);
        ctrl = object->AddComponent<PaymentCtrl>();
        engine::RectTransform* root = Root(canvas);
        payPanel = Element("payPanel", root, {{0, 0}, {540, 960}})->gameObject();
        ctrl->payPanelObj = payPanel;
        ctrl->payButton_final = MakeButton("btn_pay", payPanel->GetComponent<engine::RectTransform>(),
                                           {{100, 100}, {100, 50}}, &ignoredClicks);
        ctrl->depositTxt = payPanel->AddComponent<engine::Text>();
        waiting = Element("waiting", root, {{0, 0}, {10, 10}})->gameObject();
        waiting->SetActive(false);
        ctrl->waitingObj = waiting;
        webPanel = Element("webPanel", root, {{0, 0}, {540, 960}})->gameObject();
        webPanel->SetActive(false);
        ctrl->paymentPanel = webPanel;
        // This counter is a listener of the button's own. It should stay at zero, since opening
        // the page replaces the button's listeners with the controller's.
        ctrl->closeBtn = MakeButton(PaymentCtrl::kCloseButtonName, webPanel->GetComponent<engine::RectTransform>(),
                                    {{400, 850}, {100, 100}}, &closeButtonClicks);
        failPanel = Element("failPanel", root, {{0, 0}, {540, 960}})->gameObject();
        ctrl->depositFailObj = failPanel;
        // Hands out scripted pages and keeps a shared pointer to each, so a test can still ask a
        // page whether it was closed after the controller has let go of it.
        ctrl->webViewTemplate = [this] {
            auto view = std::make_shared<engine::ScriptedWebView>();
            views.push_back(view);
            return view;
        };
        PaymentSettings settings;
        settings.testUrl = service.baseUrl();
        // Makes the controller use testUrl, here the address of the local service.
        settings.isTest = true;
        settings.appKey = kAppKey;
        settings.appSecret = kAppSecret;
        ASSERT_TRUE(settings.Check()) << settings.problem();
        ctrl->ApplySettings(settings);
        object->SetActive(true);
        RunFrames(1);
    }

    // Chooses the $5 pack of 1000 coins and confirms it.
    void Buy() {
        // The callback adds to credits instead of setting it, so a pack credited twice would show
        // as 2000.
        ctrl->OpenPurchasePanel(5, 1000, [this] { credits += 1000; });
        ctrl->payButton_final->onClick.Invoke();
    }

    // Runs frames until done holds, letting every request in flight end first; false when
    // realSeconds of wall time pass first.
    bool Settle(const std::function<bool()>& done, double realSeconds = 20.0) {
        return test::FakePaymentService::Settle(
            *web, [this] { RunFrames(1); }, done, realSeconds);
    }
    // Frames covering the game seconds, with the network answering between them.
    void SettleFor(double gameSeconds) {
        // Unscaled time moves on only when frames run, so waiting for the network does not use up
        // the game seconds, and a time scale of zero does not stop the wait.
        const double until = engine::Time::unscaledTime() + gameSeconds;
        Settle([until] { return engine::Time::unscaledTime() >= until; }, 60.0);
    }

    engine::ScriptedWebView* View() const { return views.empty() ? nullptr : views.back().get(); }
    // The view exists before its content does, so a non-empty page is what tells that the payment
    // page has arrived.
    bool PageLoaded() const { return View() != nullptr && !View()->page().empty(); }
    bool Failed() const { return failPanel->activeSelf(); }
    bool Waiting() const { return waiting->activeSelf(); }

    // Marks the requests sent so far; the counts below look only at those sent after a mark.
    std::size_t Mark() const { return sent.size(); }
    // Counts the sent addresses that contain part, starting at a mark. With 4 requests sent before
    // Mark, from is 4 and only the fifth and later ones count.
    int CountSent(std::string_view part, std::size_t from = 0) const {
        int count = 0;
        for (std::size_t i = from; i < sent.size(); ++i) count += sent[i].url.find(part) != std::string::npos ? 1 : 0;
        return count;
    }
    // The follow-up queries sent after the mark.
    std::vector<double> QueryTimes(std::size_t from) const {
        std::vector<double> times;
        for (std::size_t i = from; i < sent.size(); ++i) {
            // Queries noted while the page was shown come from polling; leaving them out keeps one
            // sent just before closing from being taken for a follow-up.
            if (sent[i].url.find("/orders/query") != std::string::npos && !sent[i].pageShown) {
                times.push_back(sent[i].at);
            }
        }
        return times;
    }
    // The controller logs this line when a follow-up finds the order still open, so a higher count
    // tells that such an answer was handled, not merely that a query was sent.
    int WaitLines() const {
        int lines = 0;
        for (const auto& line : log.Lines()) lines += line.text == "wait for more time" ? 1 : 0;
        return lines;
    }
    // Every request the service saw passed its checks (order, types, key, window, signature).
    void ExpectEveryRequestValid() const {
        const engine::Json record = service.Log();
        ASSERT_TRUE(record.contains("requests"));
        // The reason given by the service is printed with the operation, so a failure names the
        // check that refused the request.
        for (const auto& request : record["requests"]) {
            EXPECT_TRUE(request["ok"].get<bool>()) << request["op"] << ": " << request["reason"];
        }
    }
    int ServiceQueries(const std::string& orderNo) const {
        const engine::Json record = service.Log();
        return record["orders"].contains(orderNo) ? record["orders"][orderNo]["queries"].get<int>() : -1;
    }
    void Control(engine::Json settings) { ASSERT_TRUE(service.Control(settings)); }

    // Opens the payment page and waits for it to arrive.
    void OpenPage() {
        Buy();
        // Failed also ends the wait, so a refused order is reported at once by the next check
        // instead of after the full 20 s.
        ASSERT_TRUE(Settle([this] { return PageLoaded() || Failed(); })) << "the payment page never arrived";
        ASSERT_TRUE(PageLoaded());
        ASSERT_TRUE(webPanel->activeSelf());
        ASSERT_FALSE(Waiting());
    }
    // The middle of closeBtn: 400 + 50 across and 850 + 50 up. It goes through the UI as a real
    // tap, unlike Buy, which invokes the button's event directly.
    void TapClose() { Tap({450, 900}); }

    // Declared before service and therefore destroyed after it, so the child process has ended
    // before the folder holding its files goes.
    test::TempFolder folder;
    test::FakePaymentService service;
    engine::WebRequestSystem* web = nullptr;
    engine::LogCapture log;
    std::vector<Sent> sent;
    std::vector<std::shared_ptr<engine::ScriptedWebView>> views;
    PaymentCtrl* ctrl = nullptr;
    engine::GameObject* payPanel = nullptr;
    engine::GameObject* waiting = nullptr;
    engine::GameObject* webPanel = nullptr;
    engine::GameObject* failPanel = nullptr;
    int ignoredClicks = 0;
    int closeButtonClicks = 0;
    int credits = 0;
};

TEST_F(PaymentFlowTest, PayingOnThePageCreditsThePackOnce) {
    OpenPage();
    EXPECT_EQ(View()->showDuration(), PaymentCtrl::kShowSeconds);
    ASSERT_TRUE(View()->FollowLink("pay"));
    ASSERT_TRUE(Settle([this] { return credits > 0 || Failed(); }));
    EXPECT_EQ(credits, 1000);
    EXPECT_TRUE(log.Contains("pay success !!"));
    EXPECT_FALSE(Failed());
    EXPECT_FALSE(Waiting());
    EXPECT_FALSE(webPanel->activeSelf());
    EXPECT_FALSE(payPanel->activeSelf());
    EXPECT_TRUE(View()->closed());
    // At least three page starts: the payment page itself, the pay link and the return address it
    // redirects to.
    ASSERT_GE(View()->pageStarts().size(), 3u);
    EXPECT_NE(View()->pageStarts().back().find("return"), std::string::npos) << "the pay link redirects to return";

    // From here on the order is paid. Ten game seconds are far longer than the 1.5 s between
    // follow-ups, so a stray query or a second credit would show up.
    const std::size_t paidAt = Mark();
    SettleFor(10.0);
    EXPECT_EQ(credits, 1000) << "nothing credits twice";
    EXPECT_EQ(CountSent("/orders/query", paidAt), 0) << "a paid order is not asked about again";
    ExpectEveryRequestValid();
}

TEST_F(PaymentFlowTest, CancellingOnThePageEndsOnTheFailurePanel) {
    OpenPage();
    ASSERT_TRUE(View()->FollowLink("cancel"));
    ASSERT_TRUE(Settle([this] { return Failed(); }));
    EXPECT_EQ(credits, 0);
    EXPECT_TRUE(log.Contains("pay fail !!"));
    EXPECT_FALSE(webPanel->activeSelf());
    EXPECT_TRUE(View()->closed());
    ExpectEveryRequestValid();
}

TEST_F(PaymentFlowTest, PollingWhileThePageIsOpenFindsAPaymentMadeElsewhere) {
    OpenPage();
    const std::string orderNo = ctrl->payingOrderId;
    // Marks the order paid on the service without touching the page, so only the polling query can
    // discover it. Status 3 is the one that leads to coins.
    Control({{"set_order", {{"order_no", orderNo}, {"status", 3}}}});
    ASSERT_TRUE(Settle([this] { return credits > 0; }));
    EXPECT_EQ(credits, 1000);
    EXPECT_TRUE(View()->closed()) << "the open page closes once the order is paid";
    SettleFor(6.0);
    EXPECT_EQ(credits, 1000);
}

TEST_F(PaymentFlowTest, PollingGoesOnWhileTheGameIsPaused) {
    OpenPage();
    // With a time scale of zero, a wait measured in scaled time would never end; coins can arrive
    // only if polling counts unscaled time.
    engine::Time::SetTimeScale(0.0f);
    Control({{"set_order", {{"order_no", ctrl->payingOrderId}, {"status", 3}}}});
    ASSERT_TRUE(Settle([this] { return credits > 0; }));
    EXPECT_EQ(credits, 1000);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(PaymentFlowTest, ClosingBeforePayingAndPayingDuringTheFollowUpCreditsOnce) {
    OpenPage();
    const std::string orderNo = ctrl->payingOrderId;
    const std::size_t closedAt = Mark();
    TapClose();
    EXPECT_EQ(closeButtonClicks, 0) << "the close button's own listeners were removed";
    // The first follow-up still finds the order open; it is paid before the second asks.
    const int waitsBefore = WaitLines();
    // A sent query alone does not prove that its answer was read. The new wait line does, so the
    // order is marked paid after the first follow-up has found it open and before the second asks.
    ASSERT_TRUE(Settle([&] { return QueryTimes(closedAt).size() == 1 && WaitLines() > waitsBefore; }));
    Control({{"set_order", {{"order_no", orderNo}, {"status", 3}}}});
    ASSERT_TRUE(Settle([this] { return credits > 0 || Failed(); }));
    EXPECT_EQ(credits, 1000);
    // The second follow-up finds the payment and ends the round, so the count must stay at two
    // during the seconds that follow.
    EXPECT_EQ(QueryTimes(closedAt).size(), 2u);
    SettleFor(5.0);
    EXPECT_EQ(credits, 1000);
    EXPECT_EQ(QueryTimes(closedAt).size(), 2u);
    ExpectEveryRequestValid();
}

TEST_F(PaymentFlowTest, ClosedAndNeverPaidAsksTwiceThenGivesUpSilently) {
    OpenPage();
    const std::size_t closedAt = Mark();
    TapClose();
    EXPECT_TRUE(View()->closed());
    EXPECT_FALSE(webPanel->activeSelf());
    // Two queries sent and the waiting sign gone mean that the second answer has been handled too.
    // The ten seconds after that would reveal a third query.
    ASSERT_TRUE(Settle([this, closedAt] { return QueryTimes(closedAt).size() >= 2 && !Waiting(); }));
    SettleFor(10.0);
    const std::vector<double> times = QueryTimes(closedAt);
    ASSERT_EQ(times.size(), 2u) << "one query at once, one more, then silence";
    // The second goes 1.5 s after the first answer; the answer itself takes a frame or two.
    EXPECT_NEAR(times[1] - times[0], 1.5, 0.1);
    EXPECT_FALSE(Waiting());
    EXPECT_FALSE(Failed()) << "giving up is silent";
    EXPECT_EQ(credits, 0);
}

TEST_F(PaymentFlowTest, ClosingTheBrowserWindowIsClosingThePage) {
    OpenPage();
    const std::size_t closedAt = Mark();
    // Closes the view from its own side, not with the game's button. The panel has to hide right
    // away, before a frame runs, and the same two follow-ups must come.
    View()->CloseByUser();
    EXPECT_FALSE(webPanel->activeSelf());
    ASSERT_TRUE(Settle([this, closedAt] { return QueryTimes(closedAt).size() >= 2 && !Waiting(); }));
    EXPECT_EQ(credits, 0);
}

TEST_F(PaymentFlowTest, ClosingTwiceStartsOneRoundOfFollowUps) {
    OpenPage();
    const std::size_t closedAt = Mark();
    TapClose();
    // The action is still set after the first close, so it can be reported a second time. That
    // call must not begin another round, which would push the count above two.
    ASSERT_TRUE(ctrl->closeAction);
    ctrl->closeAction();  // the return address reported after the close button
    ASSERT_TRUE(Settle([this, closedAt] { return QueryTimes(closedAt).size() >= 2 && !Waiting(); }));
    SettleFor(10.0);
    EXPECT_EQ(QueryTimes(closedAt).size(), 2u);
}

TEST_F(PaymentFlowTest, LateAnswersAboutAPaidOrderNeverCreditAgain) {
    OpenPage();
    ASSERT_TRUE(View()->FollowLink("pay"));
    ASSERT_TRUE(Settle([this] { return credits > 0; }));
    // Answers that still arrive for the paid order: more follow-ups, a second close.
    ctrl->retryTime = 1;
    // Asks about the paid order again, directly and twice. The service still reports it as paid,
    // so only the controller's own record of having credited it keeps the coins at 1000.
    ctrl->AfterPayRequest();
    ctrl->AfterPayRequest();
    // The action may already have been cleared by the payment, and calling an empty std::function
    // throws.
    if (ctrl->closeAction) ctrl->closeAction();
    SettleFor(6.0);
    EXPECT_EQ(credits, 1000);
    EXPECT_FALSE(Failed());
}

TEST_F(PaymentFlowTest, ThePageClosesWithTheStoreScreen) {
    OpenPage();
    // Switching the store object off must close the page and drop the controller's reference to it
    // at once, with no frame in between.
    ctrl->gameObject()->SetActive(false);
    EXPECT_TRUE(View()->closed());
    EXPECT_EQ(ctrl->currentWebView, nullptr);
    SettleFor(5.0);
    EXPECT_EQ(credits, 0);
}

TEST_F(PaymentFlowTest, ThePurchasePanelShowsThePackAndItsCloseButtonsHidePanels) {
    // The fixture has already started the component without these texts and buttons, so Start is
    // called again below once they are set.
    ctrl->depositCoinTxt = payPanel->AddComponent<engine::Text>();
    engine::RectTransform* root = Root(canvas);
    ctrl->finalCoinTxt = Element("finalCoin", root, {{0, 0}, {10, 10}})->gameObject()->AddComponent<engine::Text>();
    int unused = 0;
    engine::Button* close = MakeButton("btn_final_close", root, {{0, 0}, {10, 10}}, &unused);
    engine::Button* failClose = MakeButton("btn_fail_close", root, {{20, 0}, {10, 10}}, &unused);
    ctrl->finalCloseBtn = close;
    ctrl->depositFailCloseBtn = failClose;
    ctrl->Start();  // wires the close buttons as the screen's start does

    int wiredFor = 0;
    // Stands in for the card controller and keeps the price it is handed, which must be the chosen
    // pack's 5 dollars.
    ctrl->wireCardButtons = [&](int dollars) { wiredFor = dollars; };
    ctrl->OpenPurchasePanel(5, 1000, [this] { credits += 1000; });
    EXPECT_TRUE(payPanel->activeSelf());
    EXPECT_EQ(ctrl->depositTxt->text(), "$5");
    EXPECT_EQ(ctrl->depositCoinTxt->text(), "1000");
    EXPECT_EQ(ctrl->finalCoinTxt->text(), "1000") << "no saved coins yet: 0 + 1000";
    EXPECT_EQ(ctrl->shouldAddCoinNum, 1000);
    EXPECT_EQ(wiredFor, 5) << "the card controller rewires its buttons for the chosen price";
    close->onClick.Invoke();
    EXPECT_FALSE(payPanel->activeSelf());
    failPanel->SetActive(true);
    failClose->onClick.Invoke();
    EXPECT_FALSE(failPanel->activeSelf());
}

// The card controller builds its request from the same shared operations; the service
// checks the card fields' order and the card order id as it does for the web-page request.
TEST_F(PaymentFlowTest, TheServiceTakesACardRequestBuiltFromTheSharedOperations) {
    engine::Json request = ctrl->BaseJsonData();
    const std::string player = std::to_string(engine::Prefs::Shared().GetInt(PaymentCtrl::kPlayerLocalIdKey));
    // The card order id ends in the same player id that BaseJsonData sends as app_user_id.
    request["app_order_id"] = "20270301-101500-1234567-" + player;
    request["amount"] = "5";
    request["card_number"] = "4242424242424242";
    request["country"] = "US";
    // The empty cvc and the accented first name put the two special cases of signing before the
    // service's own check.
    request["cvc"] = "";
    request["year"] = "2027";
    request["month"] = "03";
    request["first_name"] = "Zo\xc3\xab";
    request["last_name"] = "Ng";
    request["email"] = "zoe@example.com";
    request["callback_url"] = "http://127.0.0.1";
    // Signing comes last because the signature covers the fields present at that moment; one added
    // later would not be covered.
    ctrl->AddSignature(request);
    auto card = engine::WebRequest::Post(ctrl->GetThisUrl() + PaymentCtrl::kCardPaymentPath, request.dump(),
                                         PaymentCtrl::JsonHeaders());
    ASSERT_TRUE(test::FakePaymentService::Exchange(card));
    EXPECT_NE(card->text().find("\"webview\""), std::string::npos) << card->text();
    ExpectEveryRequestValid();
}

TEST_F(PaymentFlowTest, AnUnknownStepIsRetriedFiveTimesInAllThenFails) {
    Control({{"create_mode", "unknown_step"}});
    Buy();
    ASSERT_TRUE(Settle([this] { return Failed(); }));
    // Three more seconds after the failure panel appears give a sixth attempt time to show up.
    SettleFor(3.0);
    EXPECT_EQ(CountSent("/payments/paypal"), 5);
    const engine::Json requests = service.Log()["requests"];
    int creates = 0;
    // Counts only the orders the service accepted. Together with the five requests counted on the
    // client's side, this shows that each retry built a new order id and signature and did not
    // resend the first request.
    for (const auto& request : requests) creates += request["op"] == "create" && request["ok"].get<bool>() ? 1 : 0;
    EXPECT_EQ(creates, 5) << "each attempt is a fresh, valid order (the service refuses a reused order id)";
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(credits, 0);
}

TEST_F(PaymentFlowTest, StatusWrittenAsNumberOrTextReadsTheSame) {
    const struct {
        const char* status;
        const char* dataStatus;
    } cases[] = {{"number", "string"}, {"string", "number"}, {"string", "string"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.status) + "/" + c.dataStatus);
        // All cases share one fixture and one controller, so the coins are reset before each
        // purchase; otherwise the wait below would end at once on the previous round's 1000.
        credits = 0;
        Control({{"status_as", c.status}, {"data_status_as", c.dataStatus}});
        OpenPage();
        ASSERT_TRUE(View()->FollowLink("pay"));
        ASSERT_TRUE(Settle([this] { return credits > 0 || Failed(); }));
        EXPECT_EQ(credits, 1000);
        EXPECT_FALSE(Failed());
    }
}

TEST_F(PaymentFlowTest, AnOrderNumberThatIsNotAPlainWordIsNotTaken) {
    Control({{"create_mode", "unsafe_order"}});
    Buy();
    ASSERT_TRUE(Settle([this] { return Failed(); }));
    // Leaves time for a follow-up query, which would carry the refused order number back to the
    // service.
    SettleFor(5.0);
    EXPECT_TRUE(views.empty()) << "no page is opened for it";
    EXPECT_EQ(CountSent("/orders/query"), 0) << "and it is never sent back in a query";
    EXPECT_EQ(credits, 0);
}

TEST_F(PaymentFlowTest, WithoutSettingsNothingIsSentAndThePurchaseFails) {
    // Replaces the working settings from BuildStore with empty ones, as when no payment settings
    // have been provided.
    ctrl->ApplySettings(PaymentSettings{});
    EXPECT_FALSE(ctrl->available());
    EXPECT_FALSE(ctrl->unavailableReason().empty());
    Buy();
    // A few frames are enough, since the purchase fails before any request is made and there is no
    // answer to wait for.
    RunFrames(5);
    EXPECT_TRUE(Failed());
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(log.Contains("payments are not available"));
}

TEST_F(PaymentFlowTest, NoLogLineCarriesTheSecret) {
    OpenPage();
    ASSERT_TRUE(View()->FollowLink("pay"));
    ASSERT_TRUE(Settle([this] { return credits > 0; }));
    // The capture is a member of the fixture and so exists before the store is built; the check
    // covers start-up as well as a whole paid purchase.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(kAppSecret), std::string::npos) << line.text;
}

// Each broken answer ends on the failure panel (or, for an unfinished order, the silent give
// up), never with coins.
struct Misbehaviour {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores only.
    const char* name;
    const char* operation;  // create_mode or query_mode
    const char* mode;
};

class PaymentMisbehaviourTest : public PaymentFlowTest, public ::testing::WithParamInterface<Misbehaviour> {};

// Runs one broken answer per parameter. The wait for the failure panel is given 60 s because a
// stalled request takes 30 s to time out, longer than Settle's usual 20 s.
TEST_P(PaymentMisbehaviourTest, EndsOnTheFailurePanelWithoutCoins) {
    const Misbehaviour& broken = GetParam();
    if (std::string_view(broken.operation) == "create_mode") {
        Control({{broken.operation, broken.mode}});
        Buy();
    } else {
        // The order has to be created normally before its queries can go wrong, so the fault is
        // set once the page is open, but before paying leads to the follow-up queries.
        OpenPage();
        Control({{broken.operation, broken.mode}});
        ASSERT_TRUE(View()->FollowLink("pay")) << "the player pays on the page";
    }
    // A stalled answer ends at the 30 s request timeout.
    ASSERT_TRUE(Settle([this] { return Failed(); }, 60.0)) << service.Log().dump();
    SettleFor(6.0);
    EXPECT_EQ(credits, 0);
    EXPECT_FALSE(Waiting());
}

INSTANTIATE_TEST_SUITE_P(Answers, PaymentMisbehaviourTest,
                         ::testing::Values(Misbehaviour{"CreateHttp500", "create_mode", "http500"},
                                           Misbehaviour{"CreateClosed", "create_mode", "close"},
                                           Misbehaviour{"CreateNotJson", "create_mode", "not_json"},
                                           Misbehaviour{"CreateTooLarge", "create_mode", "huge"},
                                           Misbehaviour{"CreateRefused", "create_mode", "not_accepted"},
                                           Misbehaviour{"CreateWrongOrder", "create_mode", "wrong_order"},
                                           Misbehaviour{"CreateStalled", "create_mode", "stall"},
                                           Misbehaviour{"QueryHttp500", "query_mode", "http500"},
                                           Misbehaviour{"QueryClosed", "query_mode", "close"},
                                           Misbehaviour{"QueryNotJson", "query_mode", "not_json"},
                                           Misbehaviour{"QueryRefused", "query_mode", "not_accepted"},
                                           Misbehaviour{"QueryStatus2", "query_mode", "data_status:2"},
                                           Misbehaviour{"QueryStatus7", "query_mode", "data_status:7"},
                                           Misbehaviour{"QueryWrongOrder", "query_mode", "wrong_order"},
                                           Misbehaviour{"QueryStalled", "query_mode", "stall"}),
                         [](const ::testing::TestParamInfo<Misbehaviour>& param) {
                             return std::string(param.param.name);
                         });

// A service whose certificate the game must not trust: the connection is refused during the
// handshake, so not one request (and no signed body) reaches it.
class UntrustedServiceTest : public PaymentFlowTest, public ::testing::WithParamInterface<const char*> {
protected:
    // SetUp passes this on to Start, so the service presents the untrusted certificate from its
    // very first connection.
    const char* Certificate() const override { return GetParam(); }
};

TEST_P(UntrustedServiceTest, IsRefusedBeforeAnyRequestIsSent) {
    Buy();
    ASSERT_TRUE(Settle([this] { return Failed(); }));
    EXPECT_TRUE(log.Contains("web err "));
    // Read from the service's file on disk, because asking for its log would need the very
    // connection that is refused here.
    EXPECT_EQ(service.RecordedRequests(), 0);
    EXPECT_EQ(credits, 0);
    EXPECT_TRUE(views.empty()) << "no payment page is opened";
}

INSTANTIATE_TEST_SUITE_P(Certificates, UntrustedServiceTest,
                         ::testing::Values(test::FakePaymentService::kWrongName,
                                           test::FakePaymentService::kOtherAuthority),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             // The certificate kinds contain hyphens, which test names may not, so
                             // each is given a name of its own. Making a std::string first
                             // compares the text and not the pointers.
                             return std::string(param.param) == test::FakePaymentService::kWrongName ? "WrongName"
                                                                                                     : "OtherAuthority";
                         });

}  // namespace
