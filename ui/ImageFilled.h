#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace Corvane::Brasswing {

// A gauge: drives the fill amount of its image (progress bars, durability) and, when it has
// a root, keeps the root's rotation every frame so it stays upright with what it follows.
class ImageFilled : public engine::Behaviour {
public:
    void SetFilledImage(engine::Image* image);
    engine::Image* filledImage() const { return m_filledImg.Get(); }

    // Declared for gauges that announce a finished fill; never raised here.
    engine::Event<> OnComplete;

    // Fill = progress, or 1 - progress when isReverse; nothing without the image.
    virtual void UpdateValue(float progress, bool isReverse);
    float fillAmount() const { return m_fillAmount; }
    // Activates or deactivates the gauge's object.
    void Show(bool show);

    engine::Transform* Root() const { return m_root.Get(); }
    void SetRoot(engine::Transform* root) { m_root = root; }

    void Update() override;

private:
    engine::Ref<engine::Image> m_filledImg;
    float m_fillAmount = 0.0f;
    engine::Ref<engine::Transform> m_root;
};

}  // namespace Corvane::Brasswing
