/*
 * Writes a number with at least two digits, so 7 appears as 07.
 */
#include "board/GunNumberUI.h"

#include <fmt/format.h>

namespace Corvane::Brasswing {

void GunNumberUI::SetNumber(int number) {
    if (engine::TextMesh* text = m_numberTxt.Get()) text->SetText(fmt::format("{:02d}", number));
}

}  // namespace Corvane::Brasswing
