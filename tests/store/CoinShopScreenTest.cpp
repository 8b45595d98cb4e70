// The coin shop's payment screen on the real menu and dialogs, driven by presses on its
// elements' names, without a payment service.
#include "data/Pref.h"
#include "data/UserDataHandler.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/platform/ManualClock.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Button.h"
#include "store/ContactUs.h"
#include "store/PaymentServices.h"
#include "store/ShopManager.h"
#include "store/TimePicker.h"
#include "tests/store/CoinShopTestScene.h"
#include "ui/RewardDialog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace Corvane::Brasswing {
namespace {

using namespace std::chrono;

// 10 March 2026, 09:00 local time (UTC + 1).
constexpr auto kToday = sys_days{year{2026} / March / 10} + hours{8};

// Fixes the date, the device and the opening of links, so that the year wheel and the support mail
// give the same texts on any machine. No web view factory is installed, and payment results are
// triggered by hand.
class CoinShopScreenTest : public test_kit::CoinShopTestScene {
protected:
    void SetUp() override {
        CoinShopTestScene::SetUp();
        // The clock stands at 08:00 UTC with an offset of one hour. The link handler notes each
        // URL and reports success, so no mail program starts.
        platform = std::make_unique<engine::PlatformServices>(
            Device(), std::make_shared<engine::ManualClock>(kToday, hours{1}), [this](const std::string& url) {
                opened.push_back(url);
                return true;
            });
        // Has to come before the menu and the shop, which read the date and the device through the
        // current platform.
        platform->MakeCurrent();
        EnterMenu();
    }
    // The scene is taken down first, while the platform its objects may use is still there.
    void TearDown() override {
        CoinShopTestScene::TearDown();
        platform.reset();
    }
    static engine::DeviceFacts Device() {
        engine::DeviceFacts device;
        // Holds spaces, an ampersand and a question mark, which would break up a mailto link if
        // they were not escaped.
        device.deviceName = "Pixel 9 & co?";
        device.applicationVersion = "1.4.2";
        return device;
    }
    // Payment settings that pass their checks; nothing here ever sends.
    void InstallSettings() {
        PaymentSettings settings;
        settings.realUrl = "https://pay.invalid";
        settings.appKey = "Bw8XhsuEqq4771ww";
        settings.appSecret = "Secr3tSigningValue0123456789abcd";
        ASSERT_TRUE(settings.Check()) << settings.problem();
        PaymentServices::Install(engine::Runtime::Current(), settings, nullptr);
    }
    // Ends with the card form over the confirmation of the second pack. Settings come first, since
    // without them the pack buttons do nothing.
    void OpenCardForm() {
        InstallSettings();
        ASSERT_NE(OpenShopFromMenu(), nullptr);
        PressPack(1);
        ASSERT_TRUE(Shows(Names::kPayPanel));
        Press(Names::kOpenCardButton);
        ASSERT_TRUE(Shows(Names::kCardPanel));
    }
    CustomScroll* Wheel(std::string_view name) const { return Get<CustomScroll>(name); }

    std::unique_ptr<engine::PlatformServices> platform;
    std::vector<std::string> opened;
    engine::LogCapture log;
};

TEST_F(CoinShopScreenTest, APackOpensTheConfirmationWithItsDollarsAndCoins) {
    InstallSettings();
    // A known balance makes the total checkable: 1200 + 30000 = 31200.
    objects.saveData->coin = 1200;
    ASSERT_NE(OpenShopFromMenu(), nullptr);
    EXPECT_FALSE(Shows(Names::kUnavailable));
    EXPECT_FALSE(Shows(Names::kPayPanel)) << "the panels wait for a pack";
    EXPECT_FALSE(Shows(Names::kDepositFail));

    PressPack(1);  // 30000 coins for $5
    ASSERT_TRUE(Shows(Names::kPayPanel));
    EXPECT_EQ(TextOf(Names::kDepositTxt), "$5");
    EXPECT_EQ(TextOf(Names::kDepositCoinTxt), "30000");
    EXPECT_EQ(TextOf(Names::kFinalCoinTxt), "31200");
    Press(Names::kPayPanelClose);
    EXPECT_FALSE(Shows(Names::kPayPanel));

    // A second pack after closing the first shows that the amounts are replaced and not left over
    // or added up.
    PressPack(3);
    EXPECT_EQ(TextOf(Names::kDepositTxt), "$20") << "each pack rewires the panel";
    EXPECT_EQ(TextOf(Names::kDepositCoinTxt), "200000");
    EXPECT_EQ(objects.saveData->coin, 1200) << "nothing is credited before a payment";
}

TEST_F(CoinShopScreenTest, WithoutSettingsTheShopOpensAndSaysPaymentsAreNotAvailable) {
    ASSERT_NE(OpenShopFromMenu(), nullptr);
    EXPECT_TRUE(Shows(Names::kUnavailable));
    EXPECT_EQ(TextOf(Names::kUnavailable), "Payments are not available here");
    // The press is made on purpose although it must have no effect.
    PressPack(0);
    EXPECT_FALSE(Shows(Names::kPayPanel)) << "the pack buttons are off";
    EXPECT_EQ(manager->current(), shop);
    Press(shop->gameObject(), "Close");
    EXPECT_EQ(manager->current(), nullptr);
}

TEST_F(CoinShopScreenTest, ThePickerSelectsAMonthAndAYearByDragging) {
    OpenCardForm();
    Press(Names::kTimePickerButton);
    ASSERT_TRUE(Shows(Names::kTimePicker));
    CustomScroll* month = Wheel(Names::kMonthWheel);
    CustomScroll* year = Wheel(Names::kYearWheel);
    ASSERT_NE(month, nullptr);
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(month->directNum, 1);
    EXPECT_EQ(year->directNum, 2026) << "the year wheel starts at this local year";
    // Eleven entries, this year and the ten after it: 2026 to 2036.
    ASSERT_EQ(year->textArray.size(), 11u);
    EXPECT_EQ(year->textArray.back()->text(), "2036");
    EXPECT_EQ(month->textArray.front()->text(), "01");

    DragWheel(Names::kMonthWheel, 2.0f);
    DragWheel(Names::kYearWheel, 1.0f);
    SettleWheels();
    // directNum is the value shown, not the index: two entries on from 01 is 3, while the matching
    // text sits at index 2 of textArray. The scroll offset follows the index, hence two entry
    // heights.
    EXPECT_EQ(month->directNum, 3);
    EXPECT_EQ(year->directNum, 2027);
    EXPECT_FLOAT_EQ(month->ContentOffset(), 2 * CustomScroll::kEntryHeight);
    EXPECT_EQ(month->textArray[2]->color().a, CustomScroll::kSelectedAlpha);
    EXPECT_EQ(month->textArray[0]->color().a, CustomScroll::kDimmedAlpha);

    Press(Names::kPickerClose);
    EXPECT_FALSE(Shows(Names::kTimePicker));
    // The field shows a two-digit year, while the stored card keeps all four digits and the
    // month's leading zero.
    EXPECT_EQ(FieldOf(Names::kYearMonth)->text(), "03/27");
    EXPECT_EQ(OkrinCreditCard::instance()->month, "03");
    EXPECT_EQ(OkrinCreditCard::instance()->year, "2027");
}

TEST_F(CoinShopScreenTest, AWheelLetGoBetweenEntriesSnapsToTheNearerWithAnOvershoot) {
    OpenCardForm();
    Press(Names::kTimePickerButton);
    CustomScroll* month = Wheel(Names::kMonthWheel);
    ASSERT_NE(month, nullptr);
    DragWheel(Names::kMonthWheel, 1.3f);
    // Tracks the lowest offset reached. The wheel is let go at 1.3 entries and comes to rest at 1,
    // so an overshoot shows only as a value below 1 in some frame on the way.
    float furthest = month->ContentOffset();
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        furthest = std::min(furthest, month->ContentOffset());
    }
    EXPECT_FLOAT_EQ(month->ContentOffset(), CustomScroll::kEntryHeight);
    EXPECT_LT(furthest, CustomScroll::kEntryHeight - 1.0f) << "coming down from 1.3 entries it overshoots past 1";
    EXPECT_EQ(month->directNum, 2);
    EXPECT_EQ(month->movingType, 0);

    // The drag adds to where the wheel rests: 1 + 0.6 = 1.6, nearest to entry 2, which is month 3.
    DragWheel(Names::kMonthWheel, 0.6f);  // 1.6 entries: the later one is nearer
    SettleWheels();
    EXPECT_EQ(month->directNum, 3);
    DragWheel(Names::kMonthWheel, 20.0f);  // past the end: the wheel stops at December
    SettleWheels();
    EXPECT_EQ(month->directNum, 12);
}

TEST_F(CoinShopScreenTest, TheBackgroundClosesThePickerAndSetsTheExpiry) {
    OpenCardForm();
    Press(Names::kTimePickerButton);
    DragWheel(Names::kMonthWheel, 4.0f);
    SettleWheels();
    // Tapped by position, because the point is what matters here: it lies outside the frame. Only
    // the month was dragged, so the year stays at 2026 and the field reads 05/26.
    Tap({20.0f, 20.0f});  // the dimmed background, outside the picker's frame
    EXPECT_FALSE(Shows(Names::kTimePicker));
    EXPECT_EQ(FieldOf(Names::kYearMonth)->text(), "05/26");
}

TEST_F(CoinShopScreenTest, TheCardFieldsTakeOnlyWhatTheyMayHold) {
    OpenCardForm();
    // Characters that are not allowed are dropped before the length limit counts: "12a34567" keeps
    // 1, 2, 3 and 4. Card numbers stop at 19 digits and names at 40 characters.
    const struct {
        std::string_view capsule;
        std::string typed;
        std::string kept;
    } cases[] = {
        {Names::kCardNum, "4242 4242-4242x4242", "4242424242424242"},
        {Names::kCardNum, "12345678901234567890123", "1234567890123456789"},
        {Names::kCvc, "12a34567", "1234"},
        {Names::kFirstName, std::string(60, 'a'), std::string(40, 'a')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.capsule) + ": " + c.typed);
        engine::InputField* field = FieldOf(c.capsule);
        ASSERT_NE(field, nullptr);
        // Emptied first because two cases share the card number field, and the second must not
        // start with the first one's digits.
        field->SetText("");
        // ProcessInput takes the text as typing, which is the way the field's filter is being
        // tested.
        field->ProcessInput(c.typed);
        EXPECT_EQ(field->text(), c.kept);
    }
    EXPECT_EQ(FieldOf(Names::kEmail)->contentType(), engine::InputField::ContentType::EmailAddress);
    EXPECT_FALSE(FieldOf(Names::kYearMonth)->interactable()) << "the expiry is chosen, not typed";
}

TEST_F(CoinShopScreenTest, TheCardFormClosesAndKeepsItsTexts) {
    OpenCardForm();
    FieldOf(Names::kFirstName)->SetText("Zoe");
    Press(Names::kCardClose);
    EXPECT_FALSE(Shows(Names::kCardPanel));
    Press(Names::kOpenCardButton);
    EXPECT_TRUE(Shows(Names::kCardPanel));
    EXPECT_EQ(FieldOf(Names::kFirstName)->text(), "Zoe");
}

TEST_F(CoinShopScreenTest, TheWaitingTextCyclesWhileTheGameIsStopped) {
    OpenCardForm();
    // With the time scale at zero, game time stands still, so the text can only advance on
    // unscaled time.
    engine::Time::SetTimeScale(0.0f);
    Get<engine::Transform>(Names::kWaiting)->gameObject()->SetActive(true);
    std::vector<std::string> seen;
    // Sampled at 0, 0.75, 1.5 and 2.25 seconds. The three texts take turns, so the fourth sample
    // is back at the first.
    for (int step = 0; step < 4; ++step) {
        seen.push_back(TextOf(Names::kWaitingTxt));
        RunSeconds(0.75);
    }
    // The scale is global, so it is restored before the check and does not reach later tests.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"waiting..", "waiting...", "waiting....", "waiting.."}));
}

TEST_F(CoinShopScreenTest, ContactUsOpensTheSupportMailWithTheDeviceAndVersion) {
    ASSERT_NE(OpenShopFromMenu(), nullptr);
    Press(Names::kContactButton);
    ASSERT_EQ(opened.size(), 1u) << testing::PrintToString(opened);
    // The whole link is compared: a space becomes %20, a colon %3A, & becomes %26, ? becomes %3F
    // and each line break %0D%0A. Only the & before body stays bare, since it separates the two
    // fields.
    EXPECT_EQ(opened[0],
              "mailto:support@brasswing.example?subject=Hello%20Brasswing%201.4.2"
              "&body=%0D%0ADevice%3APixel%209%20%26%20co%3F%0D%0ASystem%3A1.4.2%0D%0A")
        << "a device name's & and ? stay inside the body";
}

TEST_F(CoinShopScreenTest, ThePaidPackIsCreditedOnceSavedAndShownInTheRewardDialog) {
    InstallSettings();
    const int before = objects.saveData->coin;
    ASSERT_NE(OpenShopFromMenu(), nullptr);
    ShopManager* packs = ShopManager::instance();
    ASSERT_NE(packs, nullptr);
    ASSERT_EQ(packs->shopBtns.size(), 5u);
    EXPECT_EQ(packs->shopBtns[0].price, 1);
    EXPECT_EQ(packs->shopBtns[0].coin, 5000);

    PressPack(0);
    PaymentCtrl* client = PaymentCtrl::instance();
    ASSERT_NE(client, nullptr);
    ASSERT_TRUE(client->paySuccessAction) << "the pack's after-pay step is handed to the client";
    // Calling the step directly stands for a finished payment, so the crediting is tested without
    // any request.
    client->paySuccessAction();  // what the client runs once the service reports the order paid
    EXPECT_TRUE(shop->IsClosed()) << "the shop closes (and goes at the end of the frame)";
    // The closed shop's objects last until the frame ends, so packs can still be read here, but
    // not after the frames run below.
    EXPECT_EQ(packs->txt_depositSuccessCoinAmount->text(), "5000");
    EXPECT_EQ(objects.saveData->coin, before + 5000);
    EXPECT_NE(Pref::GameData().find("\"coin\":" + std::to_string(before + 5000)), std::string::npos)
        << "the credit is saved at once";
    // These frames remove the shop and bring up the reward dialog; afterwards ShopManager has no
    // instance either.
    RunFrames(2);
    auto* reward = dynamic_cast<RewardDialog*>(manager->current());
    ASSERT_NE(reward, nullptr) << "the reward dialog replaces the shop";
    ASSERT_EQ(reward->rewardItems().size(), 1u);
    EXPECT_EQ(reward->rewardItems()[0].amount, 5000);
    EXPECT_EQ(ShopManager::instance(), nullptr);
}

}  // namespace
}  // namespace Corvane::Brasswing
