/*
 * Checks the ad controller and the purchase handler inside a running dialog scene, from the call a
 * store would make to the save data and the dialog the player sees. The scene kit supplies
 * objects, manager and the frame clock, and the fixture adds an IAPHandle. Purchases change the
 * save data during the call itself, while their announcement waits, so the tests check the data
 * first and then advance time. Controllers are reached through AdsController::Ins() and must match
 * what UiSeams::Ads() gives the dialogs.
 */
#include "data/Pref.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "prefabs/AdPrefabs.h"
#include "store/AdManager.h"
#include "store/AdmobController.h"
#include "store/IAPHandle.h"
#include "tests/ui/DialogTestScene.h"
#include "ui/RewardDialog.h"
#include "ui/UiSeams.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

class StoreHooksTest : public test_kit::DialogTestScene {
protected:
    // The base set-up must run first, since it provides the scene that the frame and the new
    // object belong to.
    void SetUp() override {
        DialogTestScene::SetUp();
        RunFrames(1);
        handle = engine::GameObject::Create("IAP Handle")->AddComponent<IAPHandle>();
    }

    // Gives an empty string when no message dialog is showing, so a missing dialog fails the text
    // comparison instead of dereferencing null.
    std::string MessageText() const {
        Dialog* dialog = manager->current();
        if (dialog == nullptr || dialog->dialogType != DialogType::Message || dialog->message() == nullptr) return "";
        return dialog->message()->text();
    }

    IAPHandle* handle = nullptr;
};

TEST_F(StoreHooksTest, TheDataSceneMakesOneAdControllerThatAnswersTheDialogs) {
    ASSERT_NE(objects.ads, nullptr);
    AdsController* ads = AdsController::Ins();
    ASSERT_NE(ads, nullptr);
    EXPECT_NE(dynamic_cast<AdmobController*>(ads), nullptr) << "assets/ads.json names AdMob";
    EXPECT_EQ(UiSeams::Ads(), ads);
    EXPECT_EQ(objects.ads->controller(), ads);

    // With no network, every show returns at once and no reward ever comes.
    int rewards = 0;
    ads->OnUserReward().AddListener([&rewards] { ++rewards; });
    ads->ShowInterstitial();
    ads->ShowRewardedVideo();
    ads->ShowRewardedInterstitialAd();
    // Even this direct call must raise no reward event. The two seconds that follow leave room for
    // a late one to be counted.
    ads->UserRewarded();
    RunSeconds(2.0);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(ads->IsRewardedVideoAvaiable());
}

TEST_F(StoreHooksTest, TheAdControllerLeavesTheSeamWhenItGoes) {
    AdsController* ads = AdsController::Ins();
    ASSERT_NE(ads, nullptr);
    engine::Object::Destroy(ads->gameObject());
    // The frame lets the engine carry out the destruction before the seam is read.
    RunFrames(1);
    EXPECT_EQ(UiSeams::Ads(), nullptr);
}

TEST_F(StoreHooksTest, InterstitialsArePacedByTheAuthoredRate) {
    AdsController* ads = AdsController::Ins();
    ASSERT_NE(ads, nullptr);
    // Kept so that the authored configuration can be put back at the end. The checks in between
    // are EXPECTs, which do not leave the test early, so that line is reached.
    const auto authored = ads->config;
    ads->config = nullptr;
    EXPECT_FALSE(ads->CanShowInterAds()) << "no configuration, no interstitial";
    auto config = std::make_shared<AdConfig>();
    config->interstitialAdShowRate = 1;
    ads->config = config;
    EXPECT_FALSE(ads->CanShowInterAds()) << "nothing raises the count, so a rate above 0 never allows one";
    // The controller shares this object through the pointer, so changing the rate here reaches it
    // without assigning config again.
    config->interstitialAdShowRate = 0;
    EXPECT_TRUE(ads->CanShowInterAds());
    EXPECT_EQ(ads->interRate(), 0);
    ads->config = authored;
}

TEST_F(StoreHooksTest, ABoughtCoinPackIsStoredAtOnceAndShownHalfASecondLater) {
    const int before = objects.saveData->coin;
    // An open dialog is needed first, to show that the purchase closes it.
    Open(DialogType::Message, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    const IAPItem pack{"coins_small", 1500, "$0.99"};
    handle->BuyItem(&pack);

    EXPECT_EQ(objects.saveData->coin, before + 1500);
    EXPECT_NE(Pref::GameData().find("\"coin\":" + std::to_string(before + 1500)), std::string::npos)
        << "the coins are stored before anything is shown";
    EXPECT_EQ(handle->buyingMessage(), "1,500 Coins");
    EXPECT_EQ(manager->current(), nullptr) << "the dialog shown is closed";

    // The two waits bracket the half second: nothing may show at 0.3 s, and the reward must be
    // there by 0.7 s.
    RunSeconds(0.3);
    EXPECT_EQ(manager->current(), nullptr);
    RunSeconds(0.4);
    auto* reward = dynamic_cast<RewardDialog*>(manager->current());
    ASSERT_NE(reward, nullptr);
    ASSERT_EQ(reward->rewardItems().size(), 1u);
    EXPECT_EQ(reward->rewardItems().front(), RewardDialogItem(RewardDialog::kCoinIcon, 1500));
    EXPECT_EQ(objects.saveData->coin, before + 1500) << "showing the reward pays nothing more";
}

TEST_F(StoreHooksTest, NoPackNoPurchase) {
    const int before = objects.saveData->coin;
    handle->BuyItem(nullptr);
    // Waits well past the half-second delay, so a reward dialog queued by mistake would have
    // appeared.
    RunSeconds(1.0);
    EXPECT_EQ(objects.saveData->coin, before);
    EXPECT_EQ(manager->current(), nullptr);
}

TEST_F(StoreHooksTest, TheNoAdsPurchaseIsStoredAndAnnouncedAfterTheCurrentDialogCloses) {
    Open(DialogType::Message, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    handle->BuyNoAds();
    EXPECT_TRUE(objects.saveData->setting.isNoAds);
    EXPECT_NE(Pref::GameData().find("\"isNoAds\":true"), std::string::npos);
    EXPECT_EQ(manager->current(), nullptr);
    RunSeconds(0.6);
    EXPECT_EQ(MessageText(), "Ads remove successful!.Please restart game.");
}

TEST_F(StoreHooksTest, FailuresAndProgressAreToldInTheMessageDialog) {
    handle->Proccessing();
    EXPECT_EQ(MessageText(), "Processing...");
    handle->BuyFailed("The store is not reachable");
    EXPECT_EQ(MessageText(), "The store is not reachable");
    // Without the replacement the stack would hold two dialogs, and closing the result would
    // uncover the old progress text.
    EXPECT_EQ(manager->Stack().size(), 1u) << "the result replaces the progress message";
}

TEST_F(StoreHooksTest, TheSavedNoAdsFlagReachesEachAdControllerMade) {
    AdsController* first = AdsController::Ins();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsNoAds());

    // Set directly in the save data, before the old controller goes, so the second controller has
    // to pick the flag up when it is made.
    objects.saveData->setting.isNoAds = true;
    engine::Object::Destroy(first->gameObject());
    // The old controller has to be gone before the next is made, so that Ins() answers with the
    // new one.
    RunFrames(1);
    engine::GameObject* made = engine::Instantiate(AdPrefabs::kControllerTemplate);
    ASSERT_NE(made, nullptr);
    AdsController* second = made->GetComponent<AdsController>();
    ASSERT_EQ(AdsController::Ins(), second);
    EXPECT_TRUE(second->IsNoAds()) << "the catalog applies the saved flag to a controller made after it loaded";
    EXPECT_EQ(UiSeams::Ads(), second);
}

}  // namespace
}  // namespace Corvane::Brasswing
