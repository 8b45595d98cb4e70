#pragma once

#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A push button: its onClick listeners run when a press goes down and up on it while it is
// interactable.
//   button->onClick.AddListener(engine::Action<>::Bind<&Dialog::Close>(dialog));
class Button final : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
