/*
 * Shows one gun record at a time and keeps its index both in the panel and in the save data. Build
 * creates the panel and finds its elements, Start loads the records and connects the step buttons,
 * and from then on each change of type goes through UpdateUI. UpdateUI stores the index, redraws
 * the elements and binds the buy and upgrade buttons to the record shown. Purchases are left to
 * DataGroup, which gets one callback that redraws and one that opens the out-of-coin dialog. Game
 * events lead back to UpdateUI as well.
 */
#include "ui/GunSelectionUI.h"

#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFormat.h"
#include "engine/ui/UiLayoutLoader.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "framework/Helper.h"
#include "ui/Dialog.h"
#include "ui/DialogDB.h"
#include "ui/ShopLayouts.h"
#include "ui/StarItemUI.h"

#include <algorithm>

namespace Corvane::Brasswing {

using ActionEventDispatcher::ActionCallback;
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

namespace {

template <typename T>
T* Element(const engine::GameObject& root, std::string_view name) {
    engine::Transform* found = Dialog::FindElement(*root.transform(), name);
    // Null when the name or the component is missing; the code that uses these references checks
    // them, so a layout without an element loses only that part.
    return found != nullptr ? found->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

GunSelectionUI* GunSelectionUI::Build(std::shared_ptr<const ShopLayouts> layouts, engine::RectTransform* parent) {
    if (!layouts || parent == nullptr) {
        engine::Log::Error("[Shop] The gun panel needs its layouts and a place to go");
        return nullptr;
    }
    engine::GameObject* object = engine::UiLayoutLoader::Instantiate(layouts->gunSelection, parent);
    auto* panel = object->AddComponent<GunSelectionUI>();
    // Moved only after the layout has been instantiated from it. The panel keeps its share because
    // UpdateStars later takes the star template from these layouts.
    panel->m_layouts = std::move(layouts);
    panel->FindElements();
    // Known from creation: a gun event before the panel starts must not store another type.
    if (const UserDataHandler* saveData = UserDataHandler::Ins()) panel->m_gunSlectedIdx = saveData->gunSelectedIndex;
    return panel;
}

GunSelectionUI* GunSelectionUI::Build(engine::RectTransform* parent) { return Build(ShopLayouts::Current(), parent); }

void GunSelectionUI::FindElements() {
    const engine::GameObject& root = *gameObject();
    m_buyingBtn = Element<engine::Button>(root, "BuyButton");
    m_gunIcon = Element<engine::Image>(root, "GunIcon");
    m_gunNumberTxt = Element<engine::Text>(root, "GunNumber");
    m_buyingPriceTxt = Element<engine::Text>(root, "BuyPrice");
    m_upgradeBtn = Element<engine::Button>(root, "UpgradeButton");
    m_upgradePriceTxt = Element<engine::Text>(root, "UpgradePrice");
    m_starGrid = Dialog::FindElement(*root.transform(), "Stars");
    m_nextBtn = Element<engine::Button>(root, "NextButton");
    m_prevBtn = Element<engine::Button>(root, "PrevButton");
}

void GunSelectionUI::Start() {
    UserDataHandler* saveData = UserDataHandler::Ins();
    // Read again because the saved selection may have changed between Build and Start.
    if (saveData != nullptr) m_gunSlectedIdx = saveData->gunSelectedIndex;
    if (const DataGroup* catalog = DataGroup::Ins(); catalog != nullptr && catalog->gunShopData)
        m_gunStats = catalog->gunShopData->gunStats;
    const auto next = engine::Action<>::Bind<&GunSelectionUI::NextBtnEvent>(this);
    const auto prev = engine::Action<>::Bind<&GunSelectionUI::PrevBtnEvent>(this);
    if (engine::Button* button = m_nextBtn.Get()) {
        // Removing the listener first keeps a single one if Start runs again; with two, one click
        // would step two types.
        button->onClick.RemoveListener(next);
        button->onClick.AddListener(next);
    }
    if (engine::Button* button = m_prevBtn.Get()) {
        button->onClick.RemoveListener(prev);
        button->onClick.AddListener(prev);
    }
    // A save from a longer catalog (or an edited one) may name a type that is not there;
    // the panel would open blank with dead buy buttons.
    if (!m_gunStats.empty() && ClampToRecords(m_gunSlectedIdx) != m_gunSlectedIdx) {
        engine::Log::Warning("[Shop] The saved gun {} is not in the catalog; showing gun {}", m_gunSlectedIdx,
                             ClampToRecords(m_gunSlectedIdx));
        // With five records, a saved 7 becomes 4 and a saved -1 becomes 0.
        m_gunSlectedIdx = ClampToRecords(m_gunSlectedIdx);
    }
    // Also writes a corrected index back to the save data.
    UpdateUI(m_gunSlectedIdx);
}

void GunSelectionUI::OnEnable() {
    // The callbacks are kept in members so that OnDisable can remove the same ones that were
    // registered here.
    m_OnUpgradeGunSkill = ActionCallback::Bind<&GunSelectionUI::OnUpgradeGunSkill>(this);
    m_OnAutoSpawnDone = ActionCallback::Bind<&GunSelectionUI::OnAutoSpawnDone>(this);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPGRADE_GUN, m_OnUpgradeGunSkill);
    // Shares the handler of the gun upgrade: the real prices are computed with passive skill
    // types, so a skill upgrade calls for a redraw too.
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPGRADE_SKILL, m_OnUpgradeGunSkill);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::AUTO_SPAWN_GUN_DONE, m_OnAutoSpawnDone);
}

void GunSelectionUI::OnDisable() {
    // Nothing is registered anywhere once the dispatcher is gone (the game is shutting down).
    if (ActionEventDispatcher::ActionEventDispatcher::Ins() == nullptr) return;
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPGRADE_GUN, m_OnUpgradeGunSkill);
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPGRADE_SKILL, m_OnUpgradeGunSkill);
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::AUTO_SPAWN_GUN_DONE, m_OnAutoSpawnDone);
}

void GunSelectionUI::OnUpgradeGunSkill(const std::any&) { UpdateUI(m_gunSlectedIdx); }

void GunSelectionUI::OnAutoSpawnDone(const std::any& param) {
    // The pointer form of any_cast gives null for another payload type instead of throwing, so an
    // event without an int is ignored.
    if (const int* gunId = std::any_cast<int>(&param)) UpdateUI(*gunId);
}

void GunSelectionUI::UpdateUI(int gunSlectedIdx) {
    m_gunSlectedIdx = gunSlectedIdx;
    if (UserDataHandler* saveData = UserDataHandler::Ins()) saveData->gunSelectedIndex = gunSlectedIdx;
    // Before Start has loaded the records, the index is stored above but the elements stay as they
    // are.
    if (m_gunStats.empty()) return;
    // Record does the range check; the shared pointer is then copied from the list so that the
    // button listeners below can hold on to the record.
    const std::shared_ptr<GunStatSO> record =
        Record(gunSlectedIdx) != nullptr ? m_gunStats[static_cast<std::size_t>(gunSlectedIdx)] : nullptr;
    if (!record) return;
    if (engine::Image* icon = m_gunIcon.Get()) icon->SetSprite(record->thumb);
    // Indices count from zero and the display from one, so index 0 is shown as number 1, padded to
    // two places.
    if (engine::Text* number = m_gunNumberTxt.Get()) number->SetText(engine::TextFormat::Padded(gunSlectedIdx + 1, 2));
    UpdateBuyingPriceTxt(gunSlectedIdx);
    UpdateUpgradePriceTxt(*record);
    UpdateStars(*record);
    if (engine::Button* buy = m_buyingBtn.Get()) {
        // The listeners capture the gun they were made for. Without clearing, a click would also
        // buy the types shown earlier. This drops listeners added by other code too, so nothing
        // else should attach to these two buttons.
        buy->onClick.RemoveAllListeners();
        buy->onClick.AddListener([this, gunSlectedIdx, record] { BuyGunBtnEvent(gunSlectedIdx, record); });
    }
    if (engine::Button* upgrade = m_upgradeBtn.Get()) {
        upgrade->onClick.RemoveAllListeners();
        upgrade->onClick.AddListener([this, gunSlectedIdx, record] { UpgradeGunBtnEvent(gunSlectedIdx, record); });
    }
}

void GunSelectionUI::NextBtnEvent() {
    UserDataHandler* saveData = UserDataHandler::Ins();
    // Without save data no type counts as unlocked, so the panel does not move forward.
    if (saveData == nullptr || !saveData->IsGunUnlocked(m_gunSlectedIdx + 1)) return;
    // On the last type the clamp stays put: with five records, 4 + 1 = 5 becomes 4 again.
    ShowIndex(ClampToRecords(m_gunSlectedIdx + 1));
}

// On the first type, 0 - 1 is clamped back to 0, so the panel does not wrap round to the last one.
void GunSelectionUI::PrevBtnEvent() { ShowIndex(ClampToRecords(m_gunSlectedIdx - 1)); }

void GunSelectionUI::ShowIndex(int gunId) {
    if (UserDataHandler* saveData = UserDataHandler::Ins()) saveData->gunSelectedIndex = gunId;
    UpdateUI(gunId);
}

void GunSelectionUI::BuyGunBtnEvent(int gunId, const std::shared_ptr<GunStatSO>& record) {
    DataGroup* catalog = DataGroup::Ins();
    if (catalog == nullptr) return;
    // The first callback redraws only the buy price, since buying a unit leaves the picture,
    // number and stars of the type alone.
    catalog->BuyGun(
        gunId, record.get(), [this, gunId] { UpdateBuyingPriceTxt(gunId); }, [this] { ShowOutOfCoinDialog(); });
}

void GunSelectionUI::UpgradeGunBtnEvent(int gunId, const std::shared_ptr<GunStatSO>& record) {
    DataGroup* catalog = DataGroup::Ins();
    if (catalog == nullptr) return;
    // An upgrade affects the level, and with it the stars and the upgrade price, so this callback
    // redraws the whole panel.
    catalog->UpgradeGun(
        gunId, record.get(), [this, gunId] { UpdateUI(gunId); }, [this] { ShowOutOfCoinDialog(); });
}

void GunSelectionUI::ShowOutOfCoinDialog() {
    if (DialogDB* dialogs = DialogDB::Ins()) dialogs->Show(DialogType::OutOfCoin, ShowType::REPLACE_CURRENT);
}

void GunSelectionUI::UpdateBuyingPriceTxt(int gunId) {
    const GunStatSO* record = Record(gunId);
    const DataGroup* catalog = DataGroup::Ins();
    engine::Text* text = m_buyingPriceTxt.Get();
    if (record == nullptr || catalog == nullptr || text == nullptr) return;
    // The price shown comes from the catalog with the buying reduction applied, not straight from
    // the record. Without a catalog the old text stays.
    const int price = catalog->GetRealGunPrice(record->buyingPrice, PassiveSkillType::REDUCE_BUYING_PRICE);
    text->SetText(Helper::BigCurrencyFormat(price));
}

void GunSelectionUI::UpdateUpgradePriceTxt(const GunStatSO& record) {
    engine::Text* text = m_upgradePriceTxt.Get();
    if (text == nullptr) return;
    // A record at or above its maximum level shows the fixed text and no price is looked up.
    if (record.level >= record.maxLevel) {
        text->SetText(kMaxText);
        return;
    }
    const DataGroup* catalog = DataGroup::Ins();
    // Unlike the buy price, this one falls back to the record's own unreduced price when there is
    // no catalog.
    const int price = catalog != nullptr
                          ? catalog->GetRealGunPrice(record.upgradePrice, PassiveSkillType::REDUCE_UPGRADE_PRICE)
                          : record.upgradePrice;
    text->SetText(Helper::BigCurrencyFormat(price));
}

void GunSelectionUI::UpdateStars(const GunStatSO& record) {
    // The maximum level and the current level are both passed on. The template pointer refers into
    // m_layouts, which the panel owns a share of.
    StarItemUI::FillGrid(m_starGrid.Get(), m_layouts ? &m_layouts->star : nullptr, record.maxLevel, record.level);
}

GunStatSO* GunSelectionUI::Record(int gunId) const {
    // The negative test matters because the index is cast to an unsigned size below, where -1
    // would turn into a huge number.
    if (gunId < 0 || gunId >= static_cast<int>(m_gunStats.size())) return nullptr;
    return m_gunStats[static_cast<std::size_t>(gunId)].get();
}

int GunSelectionUI::ClampToRecords(int gunId) const {
    // An empty list would give -1 here. std::clamp requires an upper bound not below the lower
    // one, so the bound is raised to 0 and the result is then 0, which Record still rejects.
    const int last = std::max(0, static_cast<int>(m_gunStats.size()) - 1);
    return std::clamp(gunId, 0, last);
}

}  // namespace Corvane::Brasswing
