/*
 * Writes a progress value to an image's fill and copies a root's rotation to the gauge each frame.
 */
#include "ui/ImageFilled.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace Corvane::Brasswing {

void ImageFilled::SetFilledImage(engine::Image* image) { m_filledImg = image; }

void ImageFilled::UpdateValue(float progress, bool isReverse) {
    engine::Image* image = m_filledImg.Get();
    if (image == nullptr) return;
    // A progress of 0.25 gives a fill of 0.25, or 0.75 when reversed; the value isn't clamped
    // here.
    m_fillAmount = isReverse ? 1.0f - progress : progress;
    image->SetFillAmount(m_fillAmount);
}

void ImageFilled::Show(bool show) { gameObject()->SetActive(show); }

void ImageFilled::Update() {
    if (const engine::Transform* root = m_root.Get()) transform()->SetLocalRotation(root->rotation());
}

}  // namespace Corvane::Brasswing
