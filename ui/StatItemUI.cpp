/*
 * Holds two text references and writes a pair of ready-made strings into them; SetTexts has to run
 * first, since an unset text is skipped silently.
 */
#include "ui/StatItemUI.h"

#include "engine/ui/Text.h"

namespace Corvane::Brasswing {

void StatItemUI::SetTexts(engine::Text* oldStatTxt, engine::Text* upValueTxt) {
    m_oldStatTxt = oldStatTxt;
    m_upValueTxt = upValueTxt;
}

void StatItemUI::UpdateStatUI(const std::string& oldStat, const std::string& upValue) {
    if (engine::Text* text = m_oldStatTxt.Get()) text->SetText(oldStat);
    if (engine::Text* text = m_upValueTxt.Get()) text->SetText(upValue);
}

}  // namespace Corvane::Brasswing
