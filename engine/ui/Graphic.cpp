/*
 * Finds the element's rectangle by a component lookup on each call, and multiplies colour by tint
 * per channel, with group alpha affecting only opacity.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

Color Graphic::EffectiveColor(float alpha) const {
    return {m_color.r * m_tint.r, m_color.g * m_tint.g, m_color.b * m_tint.b, m_color.a * m_tint.a * alpha};
}

}  // namespace engine
