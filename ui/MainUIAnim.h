#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace Corvane::Brasswing {

// The parts of the menu an entrance animation moves: the logo, the play button, the
// middle buttons and the coin counter, found by name in the menu layout. It moves nothing
// yet.
class MainUIAnim : public engine::Behaviour {
public:
    static constexpr std::string_view kLogo = "Logo";
    static constexpr std::string_view kMidButtons = "MidButtons";
    static constexpr std::string_view kCoinCounter = "CoinCounter";

    engine::GameObject* logo() const { return m_logo.Get(); }
    engine::GameObject* playBtn() const { return m_playBtn.Get(); }
    engine::GameObject* midBtns() const { return m_midBtns.Get(); }
    engine::GameObject* coinCounting() const { return m_coinCounting.Get(); }

    void Awake() override;

private:
    engine::Ref<engine::GameObject> m_logo;
    engine::Ref<engine::GameObject> m_playBtn;
    engine::Ref<engine::GameObject> m_midBtns;
    engine::Ref<engine::GameObject> m_coinCounting;
};

}  // namespace Corvane::Brasswing
