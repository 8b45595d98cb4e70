/*
 * Builds one gun row of the shop from a layout and fills it from a gun record. Create instantiates
 * the row and looks up its elements by name once; UpdateUI can then be called whenever the record,
 * the unlock state or the prices change. The row stores neither the gun id nor the record, so the
 * caller passes both each time.
 */
#include "ui/GunShopItemUI.h"

#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFormat.h"
#include "framework/Helper.h"
#include "ui/ShopLayouts.h"
#include "ui/ShopRowElements.h"
#include "ui/StarItemUI.h"

#include <fmt/format.h>

namespace Corvane::Brasswing {

GunShopItemUI* GunShopItemUI::Create(const ShopLayouts& layouts, engine::Transform* parent) {
    engine::GameObject* row = ShopRowElements::Instantiate(layouts.gunRow, parent);
    auto* item = row->AddComponent<GunShopItemUI>();
    item->m_lockedArea = ShopRowElements::FindObject(*row, "LockedArea");
    item->m_unlockedArea = ShopRowElements::FindObject(*row, "UnlockedArea");
    item->m_gunIcon = ShopRowElements::Find<engine::Image>(*row, "GunIcon");
    item->m_starGrid = Dialog::FindElement(*row->transform(), "Stars");
    // A plain pointer into the layouts, without ownership, so they have to outlive the row.
    item->m_starTemplate = &layouts.star;
    item->m_levelCountingTxt = ShopRowElements::Find<engine::Text>(*row, "LevelText");
    item->m_gunNumberTxt = ShopRowElements::Find<engine::Text>(*row, "GunNumber");
    item->m_upgradePriceTxt = ShopRowElements::Find<engine::Text>(*row, "UpgradePrice");
    item->m_buyingPriceTxt = ShopRowElements::Find<engine::Text>(*row, "BuyPrice");
    // No click listeners are attached here; the row only finds its two buttons.
    item->upgradeBtn = ShopRowElements::Find<engine::Button>(*row, "UpgradeButton");
    item->buyingBtn = ShopRowElements::Find<engine::Button>(*row, "BuyButton");
    return item;
}

void GunShopItemUI::UpdateUI(int gunId, const GunStatSO* record) {
    // A null record leaves the row showing what it showed before.
    if (record == nullptr) return;
    UserDataHandler* saveData = UserDataHandler::Ins();
    // Without save data the gun counts as locked.
    const bool unlocked = saveData != nullptr && saveData->IsGunUnlocked(gunId);
    // One flag drives both areas, so exactly one of them is active when the row has both.
    if (engine::GameObject* locked = m_lockedArea.Get()) locked->SetActive(!unlocked);
    if (engine::GameObject* open = m_unlockedArea.Get()) open->SetActive(unlocked);
    StarItemUI::FillGrid(m_starGrid.Get(), m_starTemplate, record->maxLevel, record->level);
    const DataGroup* catalog = DataGroup::Ins();
    // Without a catalog the record's own price is shown, with no reduction.
    const auto realPrice = [catalog](int price, PassiveSkillType reduction) {
        return catalog != nullptr ? catalog->GetRealGunPrice(price, reduction) : price;
    };
    if (engine::Text* buy = m_buyingPriceTxt.Get())
        buy->SetText(Helper::BigCurrencyFormat(realPrice(record->buyingPrice, PassiveSkillType::REDUCE_BUYING_PRICE)));
    if (engine::Text* upgrade = m_upgradePriceTxt.Get()) {
        upgrade->SetText(
            record->level >= record->maxLevel
                ? std::string(kMaxLevelText)
                : Helper::BigCurrencyFormat(realPrice(record->upgradePrice, PassiveSkillType::REDUCE_UPGRADE_PRICE)));
    }
    if (engine::Text* level = m_levelCountingTxt.Get()) level->SetText(fmt::format("LEVEL {}", record->level));
    // Gun id 0 is shown as number 1, as on the level's gun panel.
    if (engine::Text* number = m_gunNumberTxt.Get()) number->SetText(engine::TextFormat::Padded(gunId + 1, 2));
    if (engine::Image* icon = m_gunIcon.Get()) icon->SetSprite(record->thumb);
}

}  // namespace Corvane::Brasswing
