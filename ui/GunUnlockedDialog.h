#pragma once

#include "ui/Dialog.h"

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Corvane::Brasswing {

// Announces a newly unlocked gun ("GunIcon" and its two-digit "Number"). It holds the game
// while it shows and closes itself after kAutoCloseDelay seconds of game time; closing
// gives the game back the state it had.
class GunUnlockedDialog final : public Dialog {
public:
    static constexpr float kAutoCloseDelay = 1.5f;

    // Fill before Show; number is the gun's number as the player reads it.
    void UpdateUI(const std::string& iconSprite, int number);

    void Show() override;
    void Close() override;

    void Awake() override;

private:
    engine::Ref<engine::Image> m_gunIcon;
    engine::Ref<engine::Text> m_numberTxt;
};

}  // namespace Corvane::Brasswing
