#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/OverlayDrawer.h"
#include "level/ILoadingView.h"

#include <string>

namespace Corvane::Brasswing {

// The loading screen's bar and text drawn straight on the screen overlay, until the
// interface toolkit's fill image and text take over.
class LoadingOverlayView : public engine::Behaviour, public ILoadingView, public engine::OverlayDrawer {
public:
    void SetFillAmount(float amount) override { m_fill = amount; }
    void SetText(const std::string& text) override { m_text = text; }

    void OnEnable() override;
    void OnDisable() override;
    void DrawOverlay(engine::RenderCanvas& canvas) override;

private:
    float m_fill = 0.0f;
    std::string m_text;
};

}  // namespace Corvane::Brasswing
