#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Text;
}

namespace Corvane::Brasswing {

// A stat line of an upgrade preview: the value now and what the next level adds.
class StatItemUI final : public engine::Behaviour {
public:
    void SetTexts(engine::Text* oldStatTxt, engine::Text* upValueTxt);
    // Writes each string into its text, where that text is set.
    void UpdateStatUI(const std::string& oldStat, const std::string& upValue);

private:
    engine::Ref<engine::Text> m_oldStatTxt;
    engine::Ref<engine::Text> m_upValueTxt;
};

}  // namespace Corvane::Brasswing
