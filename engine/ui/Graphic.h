#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RenderCanvas;
class RectTransform;

// Something an interface element draws in its rectangle: an image or a text. Its colour is
// multiplied by the tint a control gives it (pressed, disabled) and by the alpha of the
// canvas groups above it. A graphic that is a raycast target makes its rectangle hittable.
class Graphic : public Behaviour {
public:
    Color color() const { return m_color; }
    void SetColor(Color value) { m_color = value; }
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool value) { m_raycastTarget = value; }
    // Set by the control that uses this graphic as its target.
    Color tint() const { return m_tint; }
    void SetTint(Color value) { m_tint = value; }

    RectTransform* rectTransform() const;

    // Draws into rect (screen pixels); scale is screen pixels per canvas unit.
    virtual void Paint(RenderCanvas& canvas, const UiRect& rect, float scale, float alpha) const = 0;

protected:
    // Colour times tint, with the group alpha folded in.
    Color EffectiveColor(float alpha) const;

private:
    Color m_color = Color::white();
    Color m_tint = Color::white();
    bool m_raycastTarget = true;
};

}  // namespace engine
