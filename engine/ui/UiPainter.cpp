/*
 * Walks a laid-out canvas tree depth first and hands each visible graphic its rectangle, the
 * canvas scale and the alpha gathered on the way down. Alpha and clip are passed by value, so what
 * one subtree does to them never reaches its siblings. Rectangles are read as the last layout left
 * them, so the layout has to be current before painting.
 */
#include "engine/ui/UiPainter.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace engine {

void UiPainter::Paint(const Canvas& canvas, RenderCanvas& target) {
    const RectTransform* root = canvas.rectTransform();
    if (root == nullptr) return;
    UiPainter painter(target, canvas.scaleFactor());
    painter.Visit(*root, 1.0f, std::nullopt);
    // The next canvas gets a new painter that assumes no clip is set, so one left on the target
    // would cut into its drawing.
    painter.ApplyClip(std::nullopt);
}

void UiPainter::Visit(const RectTransform& element, float alpha, std::optional<UiRect> clip) {
    const GameObject& object = *element.gameObject();
    if (!object.activeInHierarchy()) return;
    if (const auto* group = object.GetComponent<CanvasGroup>(); group != nullptr && group->enabled())
        alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
    if (alpha <= 0.0f) return;
    const UiRect& rect = element.laidOutRect();
    // Rows scrolled out of a view cost no drawing; their children may still reach in.
    const bool shown = !clip || !clip->Intersect(rect).empty();
    for (const auto& component : object.components()) {
        if (!shown) break;
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic == nullptr || !graphic->enabled()) continue;
        ApplyClip(clip);
        graphic->Paint(m_target, rect, m_scale, alpha);
    }
    if (element.clipsChildren()) {
        // Nested clips can only shrink: x 0 to 100 inside x 50 to 200 leaves 50 to 100.
        clip = clip ? clip->Intersect(rect) : rect;
        if (clip->empty()) return;
    }
    for (const RectTransform* child : UiLayout::Children(element)) Visit(*child, alpha, clip);
    // Painted after the children so that the caret lies on top of them, under the field's own clip
    // if it has one.
    if (const auto* field = object.GetComponent<InputField>(); field != nullptr && field->isActiveAndEnabled()) {
        ApplyClip(clip);
        field->PaintCaret(m_target, alpha);
    }
}

void UiPainter::ApplyClip(const std::optional<UiRect>& clip) {
    if (clip == m_appliedClip) return;
    m_appliedClip = clip;
    if (clip)
        m_target.SetClip(clip->min, clip->size);
    else
        m_target.ClearClip();
}

}  // namespace engine
