#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Corvane::Brasswing {

class TabContent;
class TabController;

// One tab of a tab bar: tells its controller when it is pressed, hovered and left.
class TabButton final : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler {
public:
    engine::Ref<TabContent> content;
    engine::Ref<engine::Image> tabImage;
    engine::Ref<engine::Text> btnText;
    // Shown while the tab is selected / while it is not.
    engine::Ref<engine::GameObject> tabSelected;
    engine::Ref<engine::GameObject> tabInactive;

    TabController* Controller() const { return m_controller.Get(); }
    void SetController(TabController* controller) { m_controller = controller; }

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerEnter(const engine::PointerEventData& data) override;
    void OnPointerExit(const engine::PointerEventData& data) override;

private:
    engine::Ref<TabController> m_controller;
};

}  // namespace Corvane::Brasswing
