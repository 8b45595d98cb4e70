#pragma once

#include "data/GunStatSO.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ActionCallback.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Corvane::Brasswing {

class ShopLayouts;

// The level's gun panel: one gun type at a time (picture, number, level stars, the buy
// and upgrade prices the player really pays) with buttons to buy a unit of it for the
// board, upgrade the type, and step to the previous or next type. Next only steps onto a
// type the player has unlocked; previous always works. The shown type is kept in the save
// data, so the next level opens on it; the panel follows the type the automatic buyer
// just placed.
//   GunSelectionUI::Build(slot->GetComponent<engine::RectTransform>());   // the HUD's "GunSelectionSlot"
class GunSelectionUI final : public engine::Behaviour {
public:
    static constexpr const char* kMaxText = "Max";

    // The panel built from the layouts under parent (stretched over it); null, with an
    // error line, without layouts. The one-argument form uses the current layouts.
    static GunSelectionUI* Build(std::shared_ptr<const ShopLayouts> layouts, engine::RectTransform* parent);
    static GunSelectionUI* Build(engine::RectTransform* parent);

    void UpdateUI(int gunSlectedIdx);
    void NextBtnEvent();
    void PrevBtnEvent();
    void BuyGunBtnEvent(int gunId, const std::shared_ptr<GunStatSO>& record);
    void UpgradeGunBtnEvent(int gunId, const std::shared_ptr<GunStatSO>& record);
    void ShowOutOfCoinDialog();

    int SelectedIndex() const { return m_gunSlectedIdx; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindElements();
    void UpdateBuyingPriceTxt(int gunId);
    void UpdateUpgradePriceTxt(const GunStatSO& record);
    void UpdateStars(const GunStatSO& record);
    void OnUpgradeGunSkill(const std::any& param);
    void OnAutoSpawnDone(const std::any& param);
    GunStatSO* Record(int gunId) const;
    int ClampToRecords(int gunId) const;
    void ShowIndex(int gunId);

    engine::Ref<engine::Button> m_buyingBtn;
    engine::Ref<engine::Image> m_gunIcon;
    engine::Ref<engine::Text> m_gunNumberTxt;
    engine::Ref<engine::Text> m_buyingPriceTxt;
    engine::Ref<engine::Button> m_upgradeBtn;
    engine::Ref<engine::Text> m_upgradePriceTxt;
    engine::Ref<engine::Transform> m_starGrid;
    std::shared_ptr<const ShopLayouts> m_layouts;
    engine::Ref<engine::Button> m_nextBtn;
    engine::Ref<engine::Button> m_prevBtn;
    std::vector<std::shared_ptr<GunStatSO>> m_gunStats;
    int m_gunSlectedIdx = 0;
    ActionEventDispatcher::ActionCallback m_OnUpgradeGunSkill;
    ActionEventDispatcher::ActionCallback m_OnAutoSpawnDone;
};

}  // namespace Corvane::Brasswing
