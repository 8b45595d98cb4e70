#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Corvane::Brasswing {

// A button held to scroll a list: it only knows whether the pointer is down on it.
class ScrollButton : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    bool IsPointerDown() const { return m_isPointerDown; }

    void OnPointerDown(const engine::PointerEventData&) override { m_isPointerDown = true; }
    void OnPointerUp(const engine::PointerEventData&) override { m_isPointerDown = false; }
    // A button switched off while held would otherwise scroll again as soon as it is back.
    void OnDisable() override { m_isPointerDown = false; }

private:
    bool m_isPointerDown = false;
};

}  // namespace Corvane::Brasswing
