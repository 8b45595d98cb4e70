/*
 * Fills the shop tab with a row for each skill record present and connects the upgrade buttons.
 * LoadContent takes the records from the catalog and calls UpdateUI, which builds the rows anew; a
 * press goes through UpgradeBtnEvent to the catalog, whose first callback leads back to UpdateUI.
 * Configure has to come first, as the rows need its grid and layouts.
 */
#include "ui/SkillShopTab.h"

#include "data/DataGroup.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "ui/DialogDB.h"
#include "ui/ShopLayouts.h"
#include "ui/SkillShopItemUI.h"
#include "ui/UiChildren.h"

namespace Corvane::Brasswing {

void SkillShopTab::Configure(engine::Transform* gridRoot, std::shared_ptr<const ShopLayouts> layouts) {
    m_gridRoot = gridRoot;
    m_layouts = std::move(layouts);
}

void SkillShopTab::LoadContent() {
    const DataGroup* catalog = DataGroup::Ins();
    if (catalog == nullptr || !catalog->skillShopData) return;
    m_skillStats = catalog->skillShopData->skillStats;
    UpdateUI();
}

void SkillShopTab::UpdateUI() {
    engine::Transform* grid = m_gridRoot.Get();
    // Clearing comes before the checks, so an empty list leaves an empty grid and not the old
    // rows.
    UiChildren::Clear(grid);
    if (m_skillStats.empty()) return;
    if (!m_layouts) {
        engine::Log::Warning("[Shop] The skill shop has no row layout to show its skills with");
        return;
    }
    for (std::size_t index = 0; index < m_skillStats.size(); ++index) {
        const std::shared_ptr<PassiveSkillSO> record = m_skillStats[index];
        if (!record) continue;
        // The id is the place in the whole list, so a null entry doesn't shift later ids: with
        // entry 1 null, the next record still loads as 2.
        const int id = static_cast<int>(index);
        record->Load(id);
        SkillShopItemUI* row = SkillShopItemUI::Create(*m_layouts, grid);
        row->UpdateUI(record.get());
        if (engine::Button* upgrade = row->upgradeBtn.Get()) {
            upgrade->onClick.RemoveAllListeners();
            upgrade->onClick.AddListener([this, id, record] { UpgradeBtnEvent(id, record); });
        }
    }
}

void SkillShopTab::UpgradeBtnEvent(int id, const std::shared_ptr<PassiveSkillSO>& record) {
    DataGroup* catalog = DataGroup::Ins();
    if (catalog == nullptr) return;
    catalog->UpgradeSkill(
        id, record.get(), [this] { UpdateUI(); },
        [] {
            if (DialogDB* dialogs = DialogDB::Ins()) dialogs->Show(DialogType::OutOfCoin, ShowType::REPLACE_CURRENT);
        });
}

}  // namespace Corvane::Brasswing
