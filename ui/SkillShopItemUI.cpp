/*
 * Builds a shop row from the skill layout and fills it from a passive skill's record. Create looks
 * the row's elements up once and keeps references to them, and UpdateUI writes into those that are
 * present, so it can run again on the same row. The stars are left to StarItemUI, which rebuilds
 * them at each update.
 */
#include "ui/SkillShopItemUI.h"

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

SkillShopItemUI* SkillShopItemUI::Create(const ShopLayouts& layouts, engine::Transform* parent) {
    engine::GameObject* row = ShopRowElements::Instantiate(layouts.skillRow, parent);
    auto* item = row->AddComponent<SkillShopItemUI>();
    item->m_previewIcon = ShopRowElements::Find<engine::Image>(*row, "PreviewIcon");
    item->m_starGrid = Dialog::FindElement(*row->transform(), "Stars");
    // Only the address is kept, so the layouts have to outlive the row; SkillShopTab holds them
    // through a shared pointer.
    item->m_starTemplate = &layouts.star;
    item->m_levelCountingTxt = ShopRowElements::Find<engine::Text>(*row, "LevelText");
    item->descriptionTxt = ShopRowElements::Find<engine::Text>(*row, "Description");
    item->m_upgradePriceTxt = ShopRowElements::Find<engine::Text>(*row, "UpgradePrice");
    item->upgradeBtn = ShopRowElements::Find<engine::Button>(*row, "UpgradeButton");
    return item;
}

void SkillShopItemUI::UpdateUI(const PassiveSkillSO* record) {
    if (record == nullptr) return;
    StarItemUI::FillGrid(m_starGrid.Get(), m_starTemplate, record->maxLevel, record->level);
    if (engine::Text* level = m_levelCountingTxt.Get()) level->SetText(fmt::format("LEVEL {}", record->level));
    if (engine::Image* icon = m_previewIcon.Get()) icon->SetSprite(record->thumb);
    // bonusRate is a fraction: 0.25 is shown as 25%.
    if (engine::Text* description = descriptionTxt.Get())
        description->SetText(
            fmt::format("{} {}%", record->description, engine::TextFormat::General(record->bonusRate * 100.0f)));
    // A level at or past maxLevel has no next price: 5 of 5 shows kMaxText, 4 of 5 the upgrade
    // price.
    if (engine::Text* price = m_upgradePriceTxt.Get())
        price->SetText(record->level >= record->maxLevel ? std::string(kMaxText)
                                                         : Helper::BigCurrencyFormat(record->upgradePrice));
}

}  // namespace Corvane::Brasswing
