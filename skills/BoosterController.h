#pragma once

#include "data/IBuyableBooster.h"
#include "engine/core/Event.h"
#include "skills/BoosterSO.h"
#include "skills/BoosterType.h"
#include "skills/RepeatingAction.h"

#include <memory>
#include <string>

namespace Corvane::Brasswing {

// One timed booster: its period is its duration, started by a purchase (SetTimeAction).
// The controller does not count down by itself: each evaluation (UpdateAction, at start-up
// and whenever a booster view is set up) makes it active with the seconds left, or
// inactive once the duration has passed; a view whose countdown reaches zero calls
// DeactiveBooster. The active flag is not saved; the purchase moment is.
class BoosterController : public RepeatingAction, public IBuyableBooster {
public:
    BoosterController();
    BoosterController(BoosterType boosterType, std::shared_ptr<BoosterSO> boosterStat, std::string actionName);

    BoosterType type = BoosterType::DOUBLE_GUN_DAMAGE;
    std::shared_ptr<BoosterSO> stat;
    // Raised by every evaluation that finds the booster running, with the seconds left.
    engine::Event<double> OnBoosterRunning;

    bool IsActive() const { return m_isActive; }
    void ActiveBooster() { m_isActive = true; }
    void DeactiveBooster() { m_isActive = false; }

    // Running: OnBoosterRunning(left), active, SKILL_BOOSTER_UPDATE posted. Over: inactive,
    // and the stored moment is kept.
    void UpdateAction() override;

    bool HasBoosterStat() const override { return stat != nullptr; }
    int BoosterPrice() const override { return stat != nullptr ? stat->price : 0; }
    // Stores now as the moment of purchase.
    void SetTimeAction() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PostBoosterUpdate();

    bool m_isActive = false;
};

}  // namespace Corvane::Brasswing
