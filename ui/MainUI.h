#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ActionCallback.h"
#include "framework/IActionEventDispatcher.h"
#include "framework/Installed.h"
#include "ui/DialogType.h"
#include "ui/IMenuAudio.h"

#include <string_view>
#include <vector>

namespace engine {
class Text;
}

namespace Corvane::Brasswing {

// The main menu screen, on the top object of the menu layout: the coin counter and the
// buttons that open level selection, the shops, the quests, rating, the chest and the
// settings. Every button opens its dialog only when no other dialog has focus. While
// enabled the counter follows every coin change; the menu music starts with the menu.
// Install the audio before the object is enabled; without one the menu is silent.
class MainUI : public engine::Behaviour, public ActionEventDispatcher::IActionEventDispatcher {
public:
    static constexpr std::string_view kLayout = "MainUI";
    static constexpr std::string_view kCoinText = "CoinText";
    static constexpr std::string_view kPlayButton = "PlayButton";
    static constexpr std::string_view kCoinShopButton = "CoinShopButton";
    static constexpr std::string_view kBoosterShopButton = "BoosterShopButton";
    static constexpr std::string_view kQuestButton = "QuestButton";
    static constexpr std::string_view kRateButton = "RateButton";
    static constexpr std::string_view kChestButton = "ChestButton";
    static constexpr std::string_view kSettingsButton = "SettingsButton";
    static inline const std::vector<std::string_view> kElements{kCoinText,          kPlayButton,    kCoinShopButton,
                                                                kBoosterShopButton, kQuestButton,   kRateButton,
                                                                kChestButton,       kSettingsButton};

    template <typename Audio>
    void InstallAudio(Audio* audio) {
        m_audio.Install(audio);
    }

    void PlayGame();
    void OpenIAPShopDialog();
    void OpenBoosterDialog();
    void OpenQuestDialog();
    void OpenRateUsDialog();
    // Only while a chest waits to be opened.
    void OpenChestDialog();
    void OpenSettingDialog();
    void UpdateCoinCounting();

    void RegisterEvents() override;
    void UnregisterEvents() override;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnItemUpdateCoin(const std::any& param);
    void WireButton(std::string_view name, void (MainUI::*open)());
    static void Open(DialogType type);

    engine::Ref<engine::Text> m_coinCountingTxt;
    ActionEventDispatcher::ActionCallback m_OnItemUpdateCoin;
    Installed<IMenuAudio> m_audio;
};

}  // namespace Corvane::Brasswing
