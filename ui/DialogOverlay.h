#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace engine {
class Image;
}

namespace Corvane::Brasswing {

// The screen-wide dimming backdrop behind dialogs: on while the manager shows a dialog,
// off when its current dialog closes. While on it also takes every press that misses the
// dialog, so nothing beneath reacts. A scene load takes the dialogs away, so it turns off
// and the manager forgets them.
class DialogOverlay final : public engine::Behaviour {
public:
    engine::Image* overlay() const { return m_overlay.Get(); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnDialogOpened();
    void OnDialogClosed();
    void OnLevelFinishedLoading(const engine::Scene& scene, engine::LoadSceneMode mode);

private:
    void SetShown(bool shown);

    engine::Ref<engine::Image> m_overlay;
};

}  // namespace Corvane::Brasswing
