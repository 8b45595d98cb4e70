#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "store/CustomScroll.h"

#include <functional>

namespace engine {
class Button;
}

// The card expiry picker: a month wheel (01 … 12) and a year wheel (this year and the ten
// after it). Its close button and its dimmed background both close it.
class TimePicker : public engine::Behaviour {
public:
    static constexpr int kMonths = 12;
    static constexpr int kYears = 11;

    engine::Ref<CustomScroll> scroll_month;
    engine::Ref<CustomScroll> scroll_year;
    engine::Ref<engine::Button> btn_close;
    engine::Ref<engine::Button> btn_bg;
    std::function<void()> action_close;

    // The selected values; 0 when the wheel is missing.
    int GetMonthNum() const;
    int GetYearNum() const;
    void SetCloseAction(std::function<void()> action) { action_close = std::move(action); }
    // Hides the picker, then runs the close action.
    void CloseAction();

    // The player's local year now.
    static int CurrentLocalYear();

    void Awake() override;
};
