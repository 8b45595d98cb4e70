#pragma once

#include "ui/Dialog.h"

#include <string>
#include <vector>

namespace Corvane::Brasswing {

struct ItemStateUserData;

// The level map: one button per level of the catalog in the scrolling "Grid", made from
// the "LevelItem" row kept hidden in the dialog's own layout. Choosing an unlocked level
// makes it the current one (saved) and loads the gameplay scene once this dialog has
// closed; a locked level does nothing.
class LevelSelectionDialog final : public Dialog {
public:
    static constexpr const char* kGrid = "Grid";
    static constexpr const char* kItemTemplate = "LevelItem";

    void Show() override;
    // Rebuilds the buttons from the catalog's levels and the save data.
    void UpdateUI();
    void LevelBtnEvent(const ItemStateUserData* record, int id);

private:
    std::vector<std::string> m_levelWaves;
};

}  // namespace Corvane::Brasswing
