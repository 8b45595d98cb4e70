#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Corvane::Brasswing {

class Quest;
struct QuestUserData;

// One row of the quest list: what to do, the coins it pays, and a claim button whose look
// tells not yet done, ready to claim, or claimed. The button takes presses in every state;
// the claim itself decides.
class QuestItemUI : public engine::Behaviour {
public:
    static constexpr std::string_view kLayout = "QuestItemUI";
    static constexpr std::string_view kDescription = "Description";
    static constexpr std::string_view kBonus = "Bonus";
    static constexpr std::string_view kClaimButton = "ClaimButton";
    static constexpr std::string_view kCheckMark = "CheckMark";
    static inline const std::vector<std::string_view> kElements{kDescription, kBonus, kClaimButton, kCheckMark};

    // The claim button's looks and the icon on it.
    std::string m_notClaimBtnBgSp = "button_quest_waiting";
    std::string m_canClaimBtnBgSp = "button_green";
    std::string m_claimedBtnBgSp = "button_quest_claimed";
    std::string m_coinIconSp = "coin";
    std::string m_checkMarkSp = "icon_check";

    engine::Button* claimBtn() {
        FindElements();
        return m_claimBtn.Get();
    }

    void UpdateUI(const Quest& quest);
    void UpdateClainBtnState(const Quest& quest, const QuestUserData& record);

    void Awake() override;

private:
    void FindElements();

    bool m_found = false;
    engine::Ref<engine::Text> m_descriptionTxt;
    engine::Ref<engine::Text> m_bonusTxt;
    engine::Ref<engine::Image> m_checkMarkIcon;
    engine::Ref<engine::Button> m_claimBtn;
};

}  // namespace Corvane::Brasswing
