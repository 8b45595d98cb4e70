#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class Graphic;

// The base of the controls: it can be switched off (interactable, and the canvas groups
// above it), follows the pointer over and on it, and tints its target graphic for its
// state: normal, highlighted under the pointer, pressed, or disabled. The target is the
// graphic on its own object unless set.
class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };
    struct ColorBlock {
        Color normal = Color::white();
        Color highlighted = {0.96f, 0.96f, 0.96f, 1.0f};
        Color pressed = {0.78f, 0.78f, 0.78f, 1.0f};
        Color disabled = {0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool value);
    // Own flag, enabled and active, and allowed by every canvas group above it.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return m_targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& colors() const { return m_colors; }
    void SetColors(const ColorBlock& value);
    State currentState() const;

    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

    void Awake() override;
    void OnDisable() override;
    // Keeps the tint in step with the state (canvas groups can change it from above).
    void Update() override;

protected:
    void ApplyTint();

private:
    Ref<Graphic> m_targetGraphic;
    ColorBlock m_colors;
    bool m_interactable = true;
    bool m_pointerInside = false;
    bool m_pointerDown = false;
};

}  // namespace engine
