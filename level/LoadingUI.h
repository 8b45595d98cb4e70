#pragma once

#include "engine/core/Behaviour.h"
#include "level/ILoadingView.h"

#include <string>

namespace Corvane::Brasswing {

// The loading screen's bar and "Loading...45%" line, fed by LoadingScene::OnLoading. It
// shows them on the view component of its own object (an ILoadingView), if there is one,
// and keeps what it last showed, so a screen without a view still has its texts.
class LoadingUI : public engine::Behaviour {
public:
    // Fills the bar to the progress (kept within 0 … 1) and writes it as a whole percent.
    void UpdateUI(float loadingProgress);

    // "Loading..." followed by the progress in whole percent and "%".
    static std::string ProgressText(float loadingProgress);

    float fillAmount() const { return m_fillAmount; }
    const std::string& progressText() const { return m_progressTxt; }

private:
    float m_fillAmount = 0.0f;
    std::string m_progressTxt;
};

}  // namespace Corvane::Brasswing
