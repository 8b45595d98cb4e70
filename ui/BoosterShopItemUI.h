#pragma once

#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Corvane {
class TimerText;
}

namespace Corvane::Brasswing {

class BoosterController;

// One row of the booster shop: icon, description and price of a booster, and either its
// buy button or, while the booster runs, the countdown of the time it has left. When the
// countdown ends the booster stops, the buy button comes back and the fight is told.
class BoosterShopItemUI : public engine::Behaviour {
public:
    static constexpr std::string_view kLayout = "BoosterShopItemUI";
    static constexpr std::string_view kIcon = "Icon";
    static constexpr std::string_view kDescription = "Description";
    static constexpr std::string_view kPrice = "Price";
    static constexpr std::string_view kBuyButton = "BuyButton";
    static constexpr std::string_view kTimeArea = "TimeArea";
    static constexpr std::string_view kTimer = "Timer";
    static inline const std::vector<std::string_view> kElements{kIcon,      kDescription, kPrice,
                                                                kBuyButton, kTimeArea,    kTimer};

    engine::Button* buyingBtn() {
        FindElements();
        return m_buyingBtn.Get();
    }
    TimerText* timerTxt() const { return m_timerTxt.Get(); }
    BoosterController* boosterCtr() const { return m_boosterCtr.Get(); }

    void UpdateUI(BoosterController* controller);
    void TriggerTimeCounting(double time, BoosterController* controller);
    void EndTime(BoosterController* controller);
    void ShowTimeArea(bool show);

    void Awake() override;
    void OnDisable() override;

private:
    void FindElements();
    void StopFollowing();

    bool m_found = false;
    engine::Ref<engine::Image> m_boosterIcon;
    engine::Ref<engine::Text> m_descriptionTxt;
    engine::Ref<engine::Text> m_priceTxt;
    engine::Ref<TimerText> m_timerTxt;
    engine::Ref<engine::GameObject> m_timeArea;
    engine::Ref<engine::Button> m_buyingBtn;
    engine::Ref<BoosterController> m_boosterCtr;
    engine::Action<double> m_OnTriggerTimeCounting;
    engine::Action<> m_OnEndTime;
    engine::Action<> m_onCountDownComplete;
};

}  // namespace Corvane::Brasswing
