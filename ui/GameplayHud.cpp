/*
 * Instantiates the HUD layout, puts a GUIManager on its root object, and looks up named elements
 * below that root to connect them. Counters, drawers and the progress bar are handed to the
 * GUIManager, while button behaviours are added to the buttons' own objects and given their texts
 * and images. A lookup that finds nothing skips that wiring or passes null on, so a layout may
 * leave elements out. The manager has to exist before the wiring helpers run, because they fill it
 * through its setters.
 */
#include "ui/GameplayHud.h"

#include "combat/Shield.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayoutLoader.h"
#include "ui/ActiveBoosterDrawer.h"
#include "ui/GUIManager.h"
#include "ui/GameSpeedButton.h"
#include "ui/HudElement.h"
#include "ui/HudKeys.h"
#include "ui/HudLayouts.h"
#include "ui/ImageFilled.h"
#include "ui/OpenChestButton.h"
#include "ui/OpenDialogBtn.h"
#include "ui/QuestBtnUI.h"
#include "ui/RepairShieldButton.h"
#include "ui/SkillCollectedDrawer.h"
#include "ui/UpgradeShieldButton.h"

namespace Corvane::Brasswing {

namespace {

engine::Button* ButtonOf(const engine::Transform* root, std::string_view name) {
    return HudElement::Get<engine::Button>(root, name);
}

// Button behaviours sit on the button's own object.
template <typename T>
T* AddTo(const engine::Transform* root, std::string_view name) {
    // Returns null when the layout has no such button, so callers test the result before they
    // configure the behaviour.
    engine::Button* button = ButtonOf(root, name);
    return button != nullptr ? button->gameObject()->AddComponent<T>() : nullptr;
}

void AddDialogButton(const engine::Transform* root, std::string_view name, DialogType type) {
    if (auto* opener = AddTo<OpenDialogBtn>(root, name)) {
        opener->dialogType = type;
        // Every button wired through here opens its dialog under the same rule, chosen by this
        // show type.
        opener->dialogShow = ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE;
    }
}

void EnsureEventSystem() {
    // An event system that is already current is kept, so building a second HUD in the scene does
    // not add another one.
    if (engine::EventSystem::current() == nullptr)
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}

void WireCounters(GUIManager& hud, const engine::Transform* root) {
    hud.SetCoinText(HudElement::Get<engine::Text>(root, "CoinText"));
    hud.SetWaveText(HudElement::Get<engine::Text>(root, "WaveText"));
    if (auto* bar = HudElement::Get<engine::Image>(root, "WaveProgress")) {
        auto* progress = bar->gameObject()->AddComponent<ImageFilled>();
        // The fill component works on the image of its own object, and needs that image before its
        // first value is set.
        progress->SetFilledImage(bar);
        progress->UpdateValue(0.0f, false);
        hud.SetWaveProgress(progress);
    }
    engine::Transform* banner = Dialog::FindElement(*root, "WaveBanner");
    if (banner != nullptr) {
        // Shown from the first wave on.
        banner->gameObject()->SetActive(false);
        // The banner text is looked up below the banner and not below the root, so it has to be a
        // descendant of the object that is switched on and off.
        hud.SetWaveBanner(HudElement::Get<engine::Text>(banner, "WaveBannerText"), banner->gameObject());
    }
}

void WireGrids(GUIManager& hud, const engine::Transform* root, const std::shared_ptr<const HudLayouts>& layouts) {
    if (auto* grid = HudElement::Get<engine::RectTransform>(root, "SkillGrid")) {
        auto* drawer = grid->gameObject()->AddComponent<SkillCollectedDrawer>();
        drawer->SetGridRoot(grid);
        // This pointer refers to the skillItem member but shares ownership of the whole
        // HudLayouts, so whoever holds it keeps the layouts alive. No copy of the template is
        // made.
        drawer->SetItemTemplate(std::shared_ptr<const engine::UiElementSpec>(layouts, &layouts->skillItem));
        hud.SetSkillDrawer(drawer);
    }
    if (auto* grid = HudElement::Get<engine::RectTransform>(root, "BoosterGrid")) {
        auto* drawer = grid->gameObject()->AddComponent<ActiveBoosterDrawer>();
        drawer->SetGridRoot(grid);
        // Shares ownership of the layouts in the same way as the skill template above.
        drawer->SetItemTemplate(std::shared_ptr<const engine::UiElementSpec>(layouts, &layouts->boosterItem));
        hud.SetBoosterDrawer(drawer);
    }
}

void WireShieldButtons(const engine::Transform* root, Shield* shield) {
    if (auto* repair = AddTo<RepairShieldButton>(root, "RepairButton")) {
        repair->SetShield(shield);
        repair->SetPriceText(HudElement::Get<engine::Text>(root, "RepairPrice"));
        repair->SetDurabilityImage(HudElement::Get<engine::Image>(root, "DurabilityFill"));
        // The lookup needs no null test here: AddTo has just found the same button by the same
        // name, otherwise repair would be null.
        ButtonOf(root, "RepairButton")
            ->onClick.AddListener(engine::Action<>::Bind<&RepairShieldButton::Repair>(repair));
    }
    if (auto* upgrade = AddTo<UpgradeShieldButton>(root, "UpgradeButton")) {
        upgrade->SetShield(shield);
        upgrade->SetDurabilityText(HudElement::Get<engine::Text>(root, "DurabilityStat"));
        upgrade->SetPriceText(HudElement::Get<engine::Text>(root, "UpgradePrice"));
        ButtonOf(root, "UpgradeButton")
            ->onClick.AddListener(engine::Action<>::Bind<&UpgradeShieldButton::Upgrade>(upgrade));
    }
}

void WireButtons(GUIManager& hud, const engine::Transform* root) {
    if (auto* chest = AddTo<OpenChestButton>(root, "ChestButton")) {
        chest->SetCountText(HudElement::Get<engine::Text>(root, "ChestCount"));
        // The click goes to the HUD and not to the chest behaviour, which only gets the count text
        // here.
        ButtonOf(root, "ChestButton")->onClick.AddListener(engine::Action<>::Bind<&GUIManager::OpenChestDialog>(&hud));
    }
    if (auto* quest = AddTo<QuestBtnUI>(root, "QuestButton"))
        quest->SetCountText(HudElement::Get<engine::Text>(root, "QuestCount"));
    // The quest button carries two behaviours: QuestBtnUI with the count text and this opener for
    // the dialog.
    AddDialogButton(root, "QuestButton", DialogType::Quest);
    AddDialogButton(root, "PauseButton", DialogType::Pause);
    AddDialogButton(root, "ShopButton", DialogType::ShopDialog);
    if (engine::Button* booster = ButtonOf(root, "BoosterButton"))
        booster->onClick.AddListener(engine::Action<>::Bind<&GUIManager::OpenBoosterDialog>(&hud));
    // The label is searched below the speed button itself, because "Text" is too general a name to
    // look up from the HUD's root.
    if (auto* speed = AddTo<GameSpeedButton>(root, "SpeedButton"))
        speed->SetLabel(HudElement::Get<engine::Text>(speed->transform(), "Text"));
}

}  // namespace

GUIManager* GameplayHud::Build(const std::shared_ptr<const HudLayouts>& layouts, Wiring wiring) {
    // Without layouts nothing is created, not even the event system; GunSelectionSlot accepts the
    // resulting null.
    if (!layouts) return nullptr;
    EnsureEventSystem();
    engine::GameObject* object = engine::UiLayoutLoader::Instantiate(layouts->hud, nullptr);
    const engine::Transform* root = object->transform();
    auto* hud = object->AddComponent<GUIManager>();
    WireCounters(*hud, root);
    WireGrids(*hud, root, layouts);
    WireShieldButtons(root, wiring.shield);
    WireButtons(*hud, root);
    object->AddComponent<HudKeys>();
    // Has to follow WireCounters, which supplies the coin text, so that the counter is filled
    // before the first coin event.
    hud->UpdateCoinCounting();
    return hud;
}

}  // namespace Corvane::Brasswing

namespace Corvane::Brasswing {

engine::RectTransform* GameplayHud::GunSelectionSlot(const GUIManager* hud) {
    // The search starts at the object that holds the GUIManager, which Build made the root of the
    // layout.
    return hud != nullptr ? HudElement::Get<engine::RectTransform>(hud->transform(), kGunSelectionSlot) : nullptr;
}

}  // namespace Corvane::Brasswing
