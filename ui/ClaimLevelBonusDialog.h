#pragma once

#include "ui/Dialog.h"

namespace engine {
class Text;
}

namespace Corvane::Brasswing {

// Opens when a level is won: "LEVEL n CLEARED" and the level's coin bonus. "Claim" pays it,
// "ClaimDouble" asks for a rewarded video and pays twice the bonus when the ad layer says
// it was watched. A claim pays once, then the reward dialog takes this one's place and
// leads on to the level-complete dialog.
class ClaimLevelBonusDialog final : public Dialog {
public:
    static constexpr const char* kTitleFormat = "LEVEL {} CLEARED";

    void Show() override;
    void ClaimBtnEvent();
    void ClaimDouble();
    void ClaimDoubleEvent();

    bool claimed() const { return m_claimed; }

    void Awake() override;
    void OnDisable() override;

private:
    void ClaimHandle(int multiplier);
    void StopListeningToAds();

    engine::Ref<engine::Text> m_bonusAmountTxt;
    bool m_claimed = false;
};

}  // namespace Corvane::Brasswing
