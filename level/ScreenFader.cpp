/*
 * Describes a fade by its kind, start time and number: coverAlpha works out the opacity from the
 * first two at each drawing, while a timer of the same length runs the follow-up. A switch goes
 * from GotoScene through FadeOut to the load, and the scene-loaded event then starts FadeIn.
 * m_isLoading spans the request up to that event, or up to OnDisable if the fader is switched off
 * first.
 */
#include "level/ScreenFader.h"

#include "engine/core/Action.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"
#include "engine/render/RenderCanvas.h"
#include "engine/render/ScreenOverlay.h"
#include "framework/Helper.h"
#include "framework/Timer.h"

#include <algorithm>

namespace Corvane::Brasswing {
namespace {

using SceneLoadedListener = engine::Action<const engine::Scene&, engine::LoadSceneMode>;

}  // namespace

void ScreenFader::Awake() {
    Singleton<ScreenFader>::Awake();
    // Checked after the base Awake, which has to settle the instance first; a second fader does
    // not register itself.
    if (Ins() == this) IScreenFader::Register(this);
}

void ScreenFader::OnEnable() {
    engine::SceneManager::sceneLoaded().AddListener(SceneLoadedListener::Bind<&ScreenFader::OnSceneLoaded>(this));
    engine::ScreenOverlay::Add(this, kOverlayOrder);
}

void ScreenFader::OnDisable() {
    engine::SceneManager::sceneLoaded().RemoveListener(SceneLoadedListener::Bind<&ScreenFader::OnSceneLoaded>(this));
    engine::ScreenOverlay::Remove(this);
    // Its timed fades stop with it: a switch under way is abandoned rather than left
    // pending for good (which would drop every later request), and the pointer is freed.
    m_isLoading = false;
    m_fade = Fade::None;
    // A fade-in completion that still arrives now finds a different number and leaves the state
    // alone.
    ++m_fadeNumber;
    SetCover(false);
}

void ScreenFader::GotoScene(const std::string& sceneName) {
    if (m_isLoading) return;
    m_isLoading = true;
    // The name is captured by value because the load runs only after the fade, when the caller's
    // string may be gone.
    FadeOut([sceneName] { Helper::LoadScene(sceneName, false); });
}

void ScreenFader::FadeOut(std::function<void()> callback) {
    StartFade(Fade::Out, kFadeOutTrigger);
    SetCover(true);
    // Nothing resets m_fade when the time is up. It stays Out, so coverAlpha holds at 1 and
    // OnSceneLoaded can tell that the screen is covered.
    Timer::Schedule(this, DURATION, std::move(callback), {}, true);
}

void ScreenFader::FadeIn(std::function<void()> callback) {
    StartFade(Fade::In, kFadeInTrigger);
    // If this is fade 3 and a fade-out starts as 4 before the timer ends, 3 no longer matches and
    // the cover is left to the newer fade. The callback runs all the same.
    const int number = m_fadeNumber;
    Timer::Schedule(
        this, DURATION,
        [this, number, callback = std::move(callback)] {
            // A fade-out started meanwhile keeps its cover.
            if (number == m_fadeNumber) {
                SetCover(false);
                m_fade = Fade::None;
            }
            if (callback) callback();
        },
        {}, true);
}

float ScreenFader::coverAlpha() const {
    const float done =
        std::clamp(static_cast<float>((engine::Time::unscaledTime() - m_fadeStart) / DURATION), 0.0f, 1.0f);
    switch (m_fade) {
        case Fade::Out:
            return done;
        case Fade::In:
            return 1.0f - done;
        case Fade::None:
            break;
    }
    return 0.0f;
}

void ScreenFader::DrawOverlay(engine::RenderCanvas& canvas) {
    const float alpha = coverAlpha();
    if (!m_coverEnabled || alpha <= 0.0f) return;
    canvas.FillRect({0.0f, 0.0f}, {static_cast<float>(canvas.width()), static_cast<float>(canvas.height())},
                    engine::Color{0.0f, 0.0f, 0.0f, alpha});
}

void ScreenFader::OnSceneLoaded(const engine::Scene&, engine::LoadSceneMode) {
    const auto* animator = gameObject()->GetComponent<engine::Animator>();
    // Either sign is enough, so the cover is lifted with or without an animator. A load that
    // happened without a cover starts no fade-in.
    const bool covered = m_fade == Fade::Out || (animator != nullptr && animator->IsCurrentState(kCoveredState, 0));
    if (covered) FadeIn(nullptr);
    // Cleared for uncovered loads too, and before the fade-in has ended, so a new request can
    // already take over from it.
    m_isLoading = false;
}

void ScreenFader::SetCover(bool enabled) {
    m_coverEnabled = enabled;
    engine::Input::State().SetPointerBlocked(this, enabled);
}

void ScreenFader::StartFade(Fade fade, const char* trigger) {
    m_fade = fade;
    m_fadeStart = engine::Time::unscaledTime();
    ++m_fadeNumber;
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace Corvane::Brasswing
