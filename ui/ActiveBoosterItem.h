#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Corvane {
class TimerText;
}

namespace Corvane::Brasswing {

class BoosterController;

// One running booster in the HUD's booster grid: its icon and the time it has left,
// counted down on screen. When the countdown is over (or the booster is found over) the
// item ends the booster, tells the game once (SKILL_BOOSTER_UPDATE) and goes away.
class ActiveBoosterItem : public engine::Behaviour {
public:
    // Finds the template's icon and countdown text by name and puts a countdown on the text.
    void BindElements();

    // Shows controller's booster and evaluates it once, which starts the countdown or ends
    // the item at once. Nothing without the controller or its stat record.
    void UpdateUI(BoosterController* controller);
    void TriggerTimeCounting(double time, BoosterController* controller);
    // Runs once per item; later calls do nothing.
    void EndTime(BoosterController* controller);

    BoosterController* boosterController() const { return m_boosterCtr.Get(); }
    TimerText* timer() const { return m_timerTxt.Get(); }
    bool ended() const { return m_ended; }

    void OnDisable() override;

private:
    void OnBoosterRunning(double time);
    void OnActionReached();
    void OnCountDownComplete();
    void Detach();

    engine::Ref<engine::Image> m_boosterIcon;
    engine::Ref<TimerText> m_timerTxt;
    engine::Ref<BoosterController> m_boosterCtr;
    engine::Action<double> m_OnTriggerTimeCounting;
    engine::Action<> m_OnEndTime;
    // The controller whose events carry this item's callbacks.
    engine::Ref<BoosterController> m_attachedCtr;
    bool m_ended = false;
};

}  // namespace Corvane::Brasswing
