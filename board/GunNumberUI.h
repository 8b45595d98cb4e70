#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"

namespace Corvane::Brasswing {

// The type number drawn on a unit ("01" for type 0). The label is a world text sorted with
// the unit's sprites; `canvas` is what the board re-sorts while the unit is carried.
class GunNumberUI : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> canvas;

    void SetNumberText(engine::TextMesh* text) { m_numberTxt = text; }
    // At least two digits, zero-padded: 1 gives "01", 123 gives "123".
    void SetNumber(int number);
    engine::TextMesh* NumberText() const { return m_numberTxt.Get(); }

private:
    engine::Ref<engine::TextMesh> m_numberTxt;
};

}  // namespace Corvane::Brasswing
