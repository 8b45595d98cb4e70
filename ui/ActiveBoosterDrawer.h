#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiElementSpec.h"

#include <memory>
#include <vector>

namespace engine {
class RectTransform;
}

namespace Corvane::Brasswing {

class ActiveBoosterItem;
class BoosterController;

// The HUD's booster grid: one ActiveBoosterItem per running booster, made afresh from the
// item template on every Draw.
class ActiveBoosterDrawer : public engine::Behaviour {
public:
    void SetGridRoot(engine::RectTransform* gridRoot);
    void SetItemTemplate(std::shared_ptr<const engine::UiElementSpec> itemTemplate);

    void Draw();

    // The items of the last Draw that are still there.
    std::vector<ActiveBoosterItem*> Items() const;

private:
    engine::Ref<engine::RectTransform> m_gridRoot;
    std::shared_ptr<const engine::UiElementSpec> m_itemTemplate;
    std::vector<engine::Ref<BoosterController>> m_boosterCtrs;
    std::vector<engine::Ref<ActiveBoosterItem>> m_items;
};

}  // namespace Corvane::Brasswing
