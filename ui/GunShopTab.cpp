/*
 * Builds the gun shop's grid from a copied list of gun records and turns button presses into
 * purchases. Configure must run first: LoadContent copies the records and calls UpdateUI, which
 * needs the row layouts. A press goes to the catalog's BuyGun or UpgradeGun, which are handed
 * UpdateUI and the out-of-coin dialog as their two callbacks.
 */
#include "ui/GunShopTab.h"

#include "data/DataGroup.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "ui/DialogDB.h"
#include "ui/GunShopItemUI.h"
#include "ui/ShopLayouts.h"
#include "ui/UiChildren.h"

namespace Corvane::Brasswing {

void GunShopTab::Configure(engine::Transform* gridRoot, std::shared_ptr<const ShopLayouts> layouts) {
    m_gridRoot = gridRoot;
    m_layouts = std::move(layouts);
}

void GunShopTab::LoadContent() {
    const DataGroup* catalog = DataGroup::Ins();
    if (catalog == nullptr || !catalog->gunShopData) return;
    m_gunStats = catalog->gunShopData->gunStats;
    UpdateUI();
}

void GunShopTab::UpdateUI() {
    engine::Transform* grid = m_gridRoot.Get();
    // Clearing comes before the early returns, so an empty gun list or a missing layout doesn't
    // leave the previous rows standing.
    UiChildren::Clear(grid);
    if (m_gunStats.empty()) return;
    if (!m_layouts) {
        engine::Log::Warning("[Shop] The gun shop has no row layout to show its guns with");
        return;
    }
    for (std::size_t index = 0; index < m_gunStats.size(); ++index) {
        const std::shared_ptr<GunStatSO> record = m_gunStats[index];
        // A null record is skipped but still uses up its index: with records 0 and 2 set and 1
        // null, the rows get gun ids 0 and 2.
        if (!record) continue;
        const int gunId = static_cast<int>(index);
        record->Load(gunId);
        GunShopItemUI* row = GunShopItemUI::Create(*m_layouts, grid);
        row->UpdateUI(gunId, record.get());
        if (engine::Button* buy = row->buyingBtn.Get()) {
            buy->onClick.RemoveAllListeners();
            // Captured by value: the listener keeps its own index and shares ownership of the
            // record, so neither depends on this loop's locals.
            buy->onClick.AddListener([this, gunId, record] { BuyGunBtnEvent(gunId, record); });
        }
        if (engine::Button* upgrade = row->upgradeBtn.Get()) {
            upgrade->onClick.RemoveAllListeners();
            upgrade->onClick.AddListener([this, gunId, record] { UpgradeGunBtnEvent(gunId, record); });
        }
    }
}

void GunShopTab::BuyGunBtnEvent(int gunId, const std::shared_ptr<GunStatSO>& record) {
    DataGroup* catalog = DataGroup::Ins();
    if (catalog == nullptr) return;
    catalog->BuyGun(
        gunId, record.get(), [this] { UpdateUI(); }, [this] { ShowOutOfCoinDialog(); });
}

void GunShopTab::UpgradeGunBtnEvent(int gunId, const std::shared_ptr<GunStatSO>& record) {
    DataGroup* catalog = DataGroup::Ins();
    if (catalog == nullptr) return;
    catalog->UpgradeGun(
        gunId, record.get(), [this] { UpdateUI(); }, [this] { ShowOutOfCoinDialog(); });
}

void GunShopTab::ShowOutOfCoinDialog() {
    if (DialogDB* dialogs = DialogDB::Ins()) dialogs->Show(DialogType::OutOfCoin, ShowType::REPLACE_CURRENT);
}

}  // namespace Corvane::Brasswing
