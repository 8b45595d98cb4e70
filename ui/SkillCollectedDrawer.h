#pragma once

#include "data/SkillCollectedType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiElementSpec.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
class RectTransform;
}

namespace Corvane::Brasswing {

class SkillCollectedItemUI;

// The HUD's skill grid: one SkillCollectedItemUI per skill type of the collected-skill
// table, made afresh from the item template on every Draw.
class SkillCollectedDrawer : public engine::Behaviour {
public:
    void SetGridRoot(engine::RectTransform* gridRoot);
    void SetItemTemplate(std::shared_ptr<const engine::UiElementSpec> itemTemplate);

    void Draw();

    // The items of the last Draw that still exist, in table order.
    std::vector<SkillCollectedItemUI*> Items() const;

private:
    void ClearItems();

    engine::Ref<engine::RectTransform> m_gridRoot;
    std::shared_ptr<const engine::UiElementSpec> m_itemTemplate;
    std::map<SkillCollectedType, int> m_skillCollecteds;
    std::vector<engine::Ref<SkillCollectedItemUI>> m_items;
};

}  // namespace Corvane::Brasswing
