#pragma once

#include "engine/core/Ref.h"
#include "ui/Dialog.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class RectTransform;
}

namespace Corvane::Brasswing {

class Quest;

// The quest list: the quests done or claimed first, then the rest, each with its claim
// button. A claim pays the quest's coins and shows the reward over the hidden list, which
// comes back with the claimed quest in its claimed look and the rows in the same order.
class QuestDialog final : public Dialog {
public:
    static constexpr std::string_view kList = "List";
    static inline const std::vector<std::string_view> kElements{kList};

    const std::vector<std::shared_ptr<Quest>>& questItems() const { return m_questItems; }

    void Show() override;
    // The catalog's quests with every quest that has progress and is completed or claimed
    // moved to the front, both groups in catalog order; empty for no quests.
    std::vector<std::shared_ptr<Quest>> SortingByClaimable() const;
    void UpdateUI();
    void ClainBtnEvent(const Quest* quest, int id);

    void Awake() override;

private:
    engine::Ref<engine::RectTransform> m_gridRoot;
    std::vector<std::shared_ptr<Quest>> m_questItems;
};

}  // namespace Corvane::Brasswing
