#pragma once

#include "engine/core/Scene.h"
#include "engine/render/OverlayDrawer.h"
#include "framework/IScreenFader.h"
#include "framework/Singleton.h"

#include <functional>
#include <string>

namespace Corvane::Brasswing {

// The persistent cover for scene changes: GotoScene covers the screen in DURATION, loads
// the scene, and the next finished load uncovers it again in DURATION. While the cover is
// on (covering, covered or uncovering) the pointer is blocked, so nothing of the old or the
// new scene can be pressed through it; requests made while a switch is under way are
// dropped. The cover is a full-screen rectangle on the screen overlay whose alpha follows
// the fade; an animator on the same object, if any, gets the "fade_out" and "fade_in"
// triggers. Fades count real time, so a switch made while the game is paused still ends.
class ScreenFader : public Singleton<ScreenFader>, public IScreenFader, public engine::OverlayDrawer {
public:
    static constexpr float DURATION = 0.37f;
    // Above every other drawer of the overlay.
    static constexpr int kOverlayOrder = 100000;
    static constexpr const char* kFadeOutTrigger = "fade_out";
    static constexpr const char* kFadeInTrigger = "fade_in";
    static constexpr const char* kCoveredState = "ScreenFader_Out";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void GotoScene(const std::string& sceneName) override;
    // Covers the screen; the callback (may be empty) runs once it is covered.
    void FadeOut(std::function<void()> callback);
    // Uncovers the screen; the callback (may be empty) runs once it is clear.
    void FadeIn(std::function<void()> callback);

    bool isLoading() const { return m_isLoading; }
    // The covering image is on: it blocks the pointer.
    bool coverEnabled() const { return m_coverEnabled; }
    // How much the cover hides, 0 (clear) … 1 (covered).
    float coverAlpha() const;

    void DrawOverlay(engine::RenderCanvas& canvas) override;

private:
    enum class Fade { None, Out, In };

    void OnSceneLoaded(const engine::Scene& scene, engine::LoadSceneMode mode);
    void SetCover(bool enabled);
    void StartFade(Fade fade, const char* trigger);

    bool m_isLoading = false;
    bool m_coverEnabled = false;
    Fade m_fade = Fade::None;
    double m_fadeStart = 0.0;
    // Tells a fade's completion whether a later fade has taken over meanwhile.
    int m_fadeNumber = 0;
};

}  // namespace Corvane::Brasswing
