#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace Corvane::Brasswing {

// Brings the menu back a little while after the level has ended (won or lost), through the
// screen fader. The wait counts real time, so it also ends while the game is paused.
class LevelEndReturn : public engine::Behaviour {
public:
    LevelEndReturn(std::string menuScene, float delay) : m_menuScene(std::move(menuScene)), m_delay(delay) {}

    // The level has ended; asking again changes nothing.
    void LevelEnded();

    bool returning() const { return m_returning; }

private:
    std::string m_menuScene;
    float m_delay;
    bool m_returning = false;
};

}  // namespace Corvane::Brasswing
