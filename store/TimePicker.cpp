/*
 * Reads the expiry month and year off two wheels that Awake fills, and sends both closing buttons
 * through one action.
 */
#include "store/TimePicker.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Button.h"

#include <chrono>

int TimePicker::GetMonthNum() const { return scroll_month ? scroll_month->directNum : 0; }

int TimePicker::GetYearNum() const { return scroll_year ? scroll_year->directNum : 0; }

void TimePicker::CloseAction() {
    gameObject()->SetActive(false);
    if (action_close) action_close();
}

int TimePicker::CurrentLocalYear() {
    const auto now = engine::PlatformServices::Current().clock().LocalNow();
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(now)};
    return static_cast<int>(date.year());
}

void TimePicker::Awake() {
    if (scroll_month) {
        scroll_month->Init(kMonths, 1);
        scroll_month->SetLocation(0);
    }
    if (scroll_year) {
        scroll_year->Init(kYears, CurrentLocalYear());
        scroll_year->SetLocation(0);
    }
    // The list holds pointers so that the loop works on the members themselves. A missing button
    // is skipped, and earlier listeners are removed first, so that running Awake again would not
    // make one click close the picker twice.
    for (const engine::Ref<engine::Button>* button : {&btn_close, &btn_bg}) {
        if (!*button) continue;
        (*button)->onClick.RemoveAllListeners();
        (*button)->onClick += [this] { CloseAction(); };
    }
}
