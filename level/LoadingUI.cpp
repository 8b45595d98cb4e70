#include "level/LoadingUI.h"

#include "engine/core/GameObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Corvane::Brasswing {

void LoadingUI::UpdateUI(float loadingProgress) {
    // A progress outside 0 … 1 (or not a number) must not overfill the bar or print 250%.
    const float progress = std::isfinite(loadingProgress) ? std::clamp(loadingProgress, 0.0f, 1.0f) : 0.0f;
    m_fillAmount = progress;
    m_progressTxt = ProgressText(progress);
    if (auto* view = gameObject()->GetComponent<ILoadingView>()) {
        view->SetFillAmount(m_fillAmount);
        view->SetText(m_progressTxt);
    }
}

std::string LoadingUI::ProgressText(float loadingProgress) {
    return fmt::format("Loading...{:.0f}%", static_cast<double>(loadingProgress) * 100.0);
}

}  // namespace Corvane::Brasswing
