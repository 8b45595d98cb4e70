#pragma once

#include "ui/SettingBaseDialog.h"

namespace Corvane::Brasswing {

// The in-level settings: the same two sliders, and the level stands still while it shows
// (the time scale is 0), with "Home" and "Replay". Closing stores the volumes and lets time
// run again.
class PauseDialog final : public SettingBaseDialog {
public:
    void Show() override;
    void Close() override;
    void BackHomeBtn();
    void ReplayBtn();

    void Awake() override;
    // Time never stays frozen behind a pause that went without closing (a scene load).
    void OnDestroy() override;

private:
    void Unfreeze();

    bool m_frozeTime = false;
};

}  // namespace Corvane::Brasswing
