// A card payment on the real coin shop against the stand-in payment service, end to end:
// the menu's button, a pack, the card form filled and its expiry picked on the wheels, the
// signed card order, the payment page, and the coins.
#include "data/Pref.h"
#include "data/UserDataHandler.h"
#include "engine/core/LogCapture.h"
#include "engine/net/ScriptedWebView.h"
#include "engine/net/WebRequestSystem.h"
#include "store/PaymentServices.h"
#include "store/PaymentSettings.h"
#include "tests/store/CoinShopTestScene.h"
#include "tests/store/FakePaymentService.h"
#include "tests/support/TempFolder.h"
#include "ui/RewardDialog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace Corvane::Brasswing {
namespace {

// The key and the secret go both to the service and to the game's settings; orders signed with one
// pair are checked against the same pair.
constexpr const char* kAppKey = "Bw8XhsuEqq4771ww";
constexpr const char* kAppSecret = "Secr3tSigningValue0123456789abcd";
constexpr const char* kCardNumber = "4242424242424242";
// Short enough to turn up by chance inside a longer number, so the log test looks for it with
// HoldsNumber and not with a plain search.
constexpr const char* kCvc = "7391";
constexpr const char* kEmail = "zoe.card@example.com";
constexpr int kPackCoins = 30000;  // the second pack, $5

// Whether text holds number on its own (not inside a longer run of digits).
bool HoldsNumber(std::string_view text, std::string_view number) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // The search moves on by one character after a rejected match. In "17391 7391" the match at 1
    // follows a digit and is passed over; the one at 6 follows a space and ends the text, so the
    // answer is true.
    for (std::size_t at = text.find(number); at != std::string_view::npos; at = text.find(number, at + 1)) {
        // Testing for position 0 first keeps text[at - 1] inside the text; the comparison of end
        // with the size does the same for text[end] below.
        const bool startsRun = at == 0 || !digit(text[at - 1]);
        const std::size_t end = at + number.size();
        if (startsRun && (end == text.size() || !digit(text[end]))) return true;
    }
    return false;
}

// Brings each test to the same point: shop open on the second pack, card form showing and filled,
// nothing sent yet. The tests then only press Pay and watch the page, the coins and the recorded
// requests.
class CardPaymentFlowTest : public test_kit::CoinShopTestScene {
protected:
    void SetUp() override {
        CoinShopTestScene::SetUp();
        // Without the tools the service needs, the test is skipped from here and its body does not
        // run. TearDown still does, so Stop is also called on a service that was not started.
        if (const std::string missing = test::FakePaymentService::MissingTools(); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        std::string problem;
        ASSERT_TRUE(
            service.Start(folder.path(), kAppKey, kAppSecret, test::FakePaymentService::kGoodCertificate, problem))
            << problem;
        // The service has to be running by now: its ca() goes into the web system here and its
        // baseUrl() into the settings below.
        web = &engine::WebRequestSystem::Install(engine::Runtime::Current(), {service.ca()});
        // URLs with "/_control" in them are left out, so the counts and emptiness checks on sent
        // are about the game's payment traffic alone.
        web->requestStarted += [this](const engine::WebRequest& request) {
            if (request.url().find("/_control") == std::string::npos) sent.push_back(request.url());
        };
        PaymentSettings settings;
        settings.testUrl = service.baseUrl();
        settings.isTest = true;
        settings.appKey = kAppKey;
        settings.appSecret = kAppSecret;
        ASSERT_TRUE(settings.Check()) << settings.problem();
        // The factory hands each new view to the game and keeps a share of it in views, so a test
        // can follow links on the page and can still ask closed() afterwards.
        PaymentServices::Install(engine::Runtime::Current(), settings, [this] {
            auto view = std::make_shared<engine::ScriptedWebView>();
            views.push_back(view);
            return view;
        });
        EnterMenu();
        // Read before any payment can happen; Credited and the expected totals are measured from
        // this value.
        coinsBefore = objects.saveData->coin;
        ASSERT_NE(OpenShopFromMenu(), nullptr);
        PressPack(1);
        ASSERT_TRUE(Shows(Names::kPayPanel));
        Press(Names::kOpenCardButton);
        ASSERT_TRUE(Shows(Names::kCardPanel));
        FillCard();
    }
    void TearDown() override {
        service.Stop();
        CoinShopTestScene::TearDown();
    }

    void FillCard() {
        FillTexts();
        PickExpiry();
    }
    // Kept apart from the expiry so that a test can restore the typed fields without touching the
    // wheels.
    void FillTexts() {
        FieldOf(Names::kFirstName)->SetText("Zo\xc3\xab");
        FieldOf(Names::kLastName)->SetText("Ng");
        FieldOf(Names::kCardNum)->SetText(kCardNumber);
        FieldOf(Names::kCvc)->SetText(kCvc);
        FieldOf(Names::kEmail)->SetText(kEmail);
    }
    // Next year's March, on the wheels (from their first entries).
    void PickExpiry() {
        // The month wheel starts at 01, so two entries lead to 03. March of next year lies ahead
        // on whatever day the test runs, so the card never counts as expired.
        Press(Names::kTimePickerButton);
        DragWheel(Names::kMonthWheel, 2.0f);
        DragWheel(Names::kYearWheel, 1.0f);
        // The wheels must come to rest before the picker closes, because closing it is what stores
        // the chosen month and year.
        SettleWheels();
        Press(Names::kPickerClose);
        ASSERT_EQ(OkrinCreditCard::instance()->month, "03");
    }

    // Runs frames until done holds, letting every request in flight end first.
    bool Settle(const std::function<bool()>& done, double realSeconds = 20.0) {
        return test::FakePaymentService::Settle(
            *web, [this] { RunFrames(1); }, done, realSeconds);
    }
    // The newest view, or null before the first payment page is asked for. It does not own the
    // view; clearing views ends its life unless the game still holds it.
    engine::ScriptedWebView* View() const { return views.empty() ? nullptr : views.back().get(); }
    bool PageLoaded() const { return View() != nullptr && !View()->page().empty(); }
    // The screen pointer is tested first, so the question can also be asked when there is no
    // payment screen, as after a paid order has closed the shop.
    bool Failed() const { return screen && Shows(Names::kDepositFail); }
    // Any change counts, not just the right amount; the tests compare the exact total themselves.
    bool Credited() const { return objects.saveData->coin != coinsBefore; }
    int CountSent(std::string_view part) const {
        return static_cast<int>(std::count_if(
            sent.begin(), sent.end(), [part](const std::string& url) { return url.find(part) != std::string::npos; }));
    }
    // Takes the service's own verdict on each request it recorded and prints the operation and the
    // reason for a rejected one.
    void ExpectEveryRequestValid() const {
        const engine::Json record = service.Log();
        ASSERT_TRUE(record.contains("requests"));
        for (const auto& request : record["requests"]) {
            EXPECT_TRUE(request["ok"].get<bool>()) << request["op"] << ": " << request["reason"];
        }
    }
    void Control(engine::Json settings) { ASSERT_TRUE(service.Control(settings)); }

    test::TempFolder folder;
    test::FakePaymentService service;
    engine::WebRequestSystem* web = nullptr;
    // As a member it exists before SetUp runs, so it also captures what is logged while the form
    // is being filled.
    engine::LogCapture log;
    std::vector<std::string> sent;
    std::vector<std::shared_ptr<engine::ScriptedWebView>> views;
    int coinsBefore = 0;
};

// Follows the good path and then keeps running, to show that the paid order is neither credited
// nor queried a second time.
TEST_F(CardPaymentFlowTest, APaidCardCreditsThePackOnceSavesItAndShowsTheReward) {
    Press(Names::kCardPayButton);
    // Waiting for either outcome ends the wait as soon as the order fails, not only when the time
    // runs out; the next line then tells the two apart.
    ASSERT_TRUE(Settle([this] { return PageLoaded() || Failed(); })) << "the card order's page never came";
    ASSERT_TRUE(PageLoaded());
    EXPECT_EQ(CountSent("/api/v1/payments/credit_card"), 1);
    EXPECT_EQ(CountSent("/api/v1/payments/paypal"), 0);
    ASSERT_TRUE(View()->FollowLink("pay"));
    ASSERT_TRUE(Settle([this] { return Credited() || Failed(); }));

    EXPECT_EQ(objects.saveData->coin, coinsBefore + kPackCoins);
    // Looks in the stored game data and not in the live object, so a credit held only in memory
    // would not pass.
    EXPECT_NE(Pref::GameData().find("\"coin\":" + std::to_string(coinsBefore + kPackCoins)), std::string::npos)
        << "the credit is saved at once";
    auto* reward = dynamic_cast<RewardDialog*>(manager->current());
    ASSERT_NE(reward, nullptr) << "the reward dialog shows the pack";
    ASSERT_EQ(reward->rewardItems().size(), 1u);
    EXPECT_EQ(reward->rewardItems()[0].amount, kPackCoins);
    EXPECT_TRUE(View()->closed());

    // The number of requests is noted once the coins have arrived. Six more seconds of frames give
    // a repeated status query time to show up as an extra entry.
    const std::size_t sentWhenPaid = sent.size();
    RunSeconds(6.0);
    Settle([] { return true; });
    EXPECT_EQ(objects.saveData->coin, coinsBefore + kPackCoins) << "credited exactly once";
    EXPECT_EQ(sent.size(), sentWhenPaid) << "a paid order is not asked about again";
    ExpectEveryRequestValid();
}

TEST_F(CardPaymentFlowTest, NoLogLineCarriesTheCardOrTheAddressOrTheSecret) {
    Press(Names::kCardPayButton);
    ASSERT_TRUE(Settle([this] { return PageLoaded() || Failed(); }));
    ASSERT_TRUE(View()->FollowLink("pay"));
    ASSERT_TRUE(Settle([this] { return Credited() || Failed(); }));
    // The payment has to go all the way through, and the log must hold lines, or the searches
    // below would pass without having looked at anything.
    ASSERT_TRUE(Credited());
    ASSERT_FALSE(log.Lines().empty());
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(kCardNumber), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(kEmail), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(kAppSecret), std::string::npos) << line.text;
        EXPECT_FALSE(HoldsNumber(line.text, kCvc)) << line.text;
    }
}

// The cases run one after another in the same open shop with the same filled form, so each one
// also shows that the player can try again after a failure.
TEST_F(CardPaymentFlowTest, ADeclinedOrRefusedCardEndsOnTheFailurePanelWithoutCoins) {
    const struct {
        const char* what;
        const char* createMode;  // how the service answers the card order
        const char* pageLink;    // what the player does on the page, if it comes
    } cases[] = {
        {"cancelled on the page", nullptr, "cancel"},
        {"refused by the service", "not_accepted", nullptr},
        {"service error", "http500", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Null puts the service back to its normal answer. Both branches are made Json values
        // because the conditional needs one type, and a null char pointer must not be turned into
        // a string.
        Control({{"create_mode", c.createMode != nullptr ? engine::Json(c.createMode) : engine::Json(nullptr)}});
        Press(Names::kCardPayButton);
        ASSERT_TRUE(Settle([this] { return PageLoaded() || Failed(); }));
        // Only the cancelled case gets as far as a page; for the other two the failure panel is
        // already up when the first wait ends.
        if (c.pageLink != nullptr) {
            ASSERT_TRUE(PageLoaded());
            ASSERT_TRUE(View()->FollowLink(c.pageLink));
            ASSERT_TRUE(Settle([this] { return Failed(); }));
        }
        EXPECT_TRUE(Failed());
        EXPECT_FALSE(Shows(Names::kWaiting));
        EXPECT_EQ(objects.saveData->coin, coinsBefore);
        EXPECT_EQ(manager->current(), shop) << "the shop stays open";
        // The panel must be closed and the old views dropped before the next case. Otherwise
        // Failed() or PageLoaded() would be true at once and the wait would end on the previous
        // result.
        Press(Names::kDepositFailClose);
        EXPECT_FALSE(Failed());
        views.clear();
    }
}

TEST_F(CardPaymentFlowTest, AnIncompleteOrImplausibleCardIsRefusedBeforeAnyRequest) {
    const struct {
        std::string_view capsule;
        const char* value;
        const char* problem;
    } cases[] = {
        {Names::kFirstName, "", "Please enter your first name"},
        {Names::kLastName, "  ", "Please enter your last name"},
        {Names::kCardNum, "4242424242424241", "Please check the card number"},
        {Names::kCardNum, "42424242", "Please check the card number"},
        {Names::kCvc, "12", "Please check the security code (CVC)"},
        {Names::kEmail, "zoe.example.com", "Please check the e-mail address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.capsule) + " = '" + c.value + "'");
        // Puts all typed fields back to good values, which undoes the previous case before one
        // field is spoiled.
        FillTexts();
        FieldOf(c.capsule)->SetText(c.value);
        Press(Names::kCardPayButton);
        // Lets a request that was wrongly started come to light before sent is checked.
        Settle([] { return true; });
        EXPECT_TRUE(sent.empty()) << "nothing is sent";
        EXPECT_TRUE(Shows(Names::kCardProblem));
        EXPECT_EQ(TextOf(Names::kCardProblem), c.problem);
        EXPECT_FALSE(Shows(Names::kWaiting));
        EXPECT_FALSE(Failed());
    }
    // No expiry chosen at all.
    OkrinCreditCard::instance()->month.clear();
    // With every text good again, the cleared month is the only thing left to complain about.
    FillTexts();
    Press(Names::kCardPayButton);
    EXPECT_EQ(TextOf(Names::kCardProblem), "Please choose the card's expiry date");
    EXPECT_TRUE(sent.empty());
    // The same fact seen from the other end: the service has received no payment request in any of
    // the cases.
    EXPECT_EQ(service.RecordedRequests(), 0);
}

}  // namespace
}  // namespace Corvane::Brasswing
