#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ActionCallback.h"
#include "framework/IActionEventDispatcher.h"
#include "ui/ActiveBoosterDrawer.h"
#include "ui/DialogType.h"
#include "ui/ImageFilled.h"
#include "ui/SkillCollectedDrawer.h"

#include <any>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Corvane::Brasswing {

class Dialog;
class NodeItem;

// The level screen's HUD: the coin counter, the wave counter, banner and progress bar,
// the skill and booster grids, and the dialogs a level opens (gun unlocked, level bonus,
// level failed). It follows the game's events only, registered while it is enabled.
class GUIManager : public engine::Behaviour, public ActionEventDispatcher::IActionEventDispatcher {
public:
    void SetCoinText(engine::Text* text) { m_coinCountingTxt = text; }
    void SetWaveText(engine::Text* text) { m_waveCountingTxt = text; }
    void SetWaveProgress(ImageFilled* progress) { m_waveProgress = progress; }
    // The banner's text and the object shown with it (the ribbon it sits on).
    void SetWaveBanner(engine::Text* text, engine::GameObject* banner) {
        m_waveCountingAnimTxt = text;
        m_waveBanner = banner;
    }
    void SetSkillDrawer(SkillCollectedDrawer* drawer) { m_collectedSkillDrawer = drawer; }
    void SetBoosterDrawer(ActiveBoosterDrawer* drawer) { m_activeBoosterDrawer = drawer; }

    void DrawCollectedSkillItems();
    void DrawActiveBoosters();
    // Opens the chest dialog while a chest waits; called by the chest button.
    void OpenChestDialog();
    // Called by the booster button.
    void OpenBoosterDialog();
    void ShowLevelCompletedDialog();
    void ShowLevelFailedDialog();
    // wave: the level's wave controller, or its template when the level starts.
    void UpdateWaveCounting(const std::any& wave);
    void UpdateWaveCountingAnim(const std::any& wave);
    void UpdateWaveProgress(const std::any& wave);
    void UpdateCoinCounting();
    // Announces the unit's gun type unless another dialog has focus.
    void ShowGunUnlockedDialog(const NodeItem* nodeItem);

    void RegisterEvents() override;
    void UnregisterEvents() override;
    void OnEnable() override { RegisterEvents(); }
    void OnDisable() override { UnregisterEvents(); }

private:
    void ShowDialog(DialogType type);
    Dialog* MakeDialog(DialogType type) const;
    void OnGunUnlocked(const std::any& param);
    void OnDrawSkillCollected(const std::any& param);
    void OnBuyingBooster(const std::any& param);
    void OnUpdateCoin(const std::any& param);
    void OnWaveTxtUpdate(const std::any& param);
    void OnWaveBegin(const std::any& param);
    void OnLevelCompleted(const std::any& param);
    void OnLevelFailed(const std::any& param);
    void OnEnemyDie(const std::any& param);
    void UpdateCurrentWaveProgress();

    engine::Ref<engine::Text> m_coinCountingTxt;
    engine::Ref<engine::Text> m_waveCountingTxt;
    engine::Ref<ImageFilled> m_waveProgress;
    engine::Ref<engine::Text> m_waveCountingAnimTxt;
    engine::Ref<engine::GameObject> m_waveBanner;
    engine::Ref<SkillCollectedDrawer> m_collectedSkillDrawer;
    engine::Ref<ActiveBoosterDrawer> m_activeBoosterDrawer;
    ActionEventDispatcher::ActionCallback m_OnGunUnlocked;
    ActionEventDispatcher::ActionCallback m_OnDrawSkillCollected;
    ActionEventDispatcher::ActionCallback m_OnBuyingBooster;
    ActionEventDispatcher::ActionCallback m_OnUpdateCoin;
    ActionEventDispatcher::ActionCallback m_OnWaveTxtUpdate;
    ActionEventDispatcher::ActionCallback m_OnWaveBegin;
    ActionEventDispatcher::ActionCallback m_OnLevelCompleted;
    ActionEventDispatcher::ActionCallback m_OnLevelFailed;
    ActionEventDispatcher::ActionCallback m_OnEnemyDie;
    bool m_registered = false;
};

}  // namespace Corvane::Brasswing
