#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Corvane::Brasswing {

// The gauge over an enemy, drawn in the world: a fill sprite scaled along x from its left
// edge. It copies the rotation of its root every frame; damage numbers rise from
// floatingDamagePoint.
class HealthBar : public engine::Behaviour {
public:
    // Where damage numbers appear; the bar's own transform when not set.
    engine::Transform* floatingDamagePoint = nullptr;

    // fill is the child sprite whose x scale shows the value (its scale now is the full
    // bar); fullWidth its width when full.
    void SetFill(engine::Transform* fill, float fullWidth);

    // Sets the gauge to progress (1 - progress when isReverse), kept within [0, 1].
    virtual void UpdateValue(float progress, bool isReverse);
    float FillAmount() const { return m_fillAmount; }
    // Activates or deactivates the bar object.
    void Show(bool show);
    engine::Transform* Root() const { return m_root.Get(); }
    void SetRoot(engine::Transform* root) { m_root = root; }

    void Update() override;

private:
    engine::Transform* m_fill = nullptr;
    float m_fullWidth = 1.0f;
    float m_fullScaleX = 1.0f;
    float m_fillAmount = 1.0f;
    // The enemy it follows, which may end before the bar does.
    engine::Ref<engine::Transform> m_root;
};

}  // namespace Corvane::Brasswing
