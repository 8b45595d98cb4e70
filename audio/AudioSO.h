#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <vector>

namespace Corvane::Brasswing {

// The game's sound table: the clip each game event plays and the music lists. A clip
// left out of the table is null, and its event is silent.
struct AudioSO {
    using Clip = std::shared_ptr<const engine::AudioClip>;

    Clip gameOver;
    Clip levelCompleted;
    Clip upgradeSuccess;
    Clip buySuccess;
    Clip buyBooster;
    Clip gunUnlocked;
    Clip reward;
    Clip btnClick;
    // Level music; one is drawn at every level start.
    std::vector<Clip> bgms;
    // Menu music.
    std::vector<Clip> menus;
};

}  // namespace Corvane::Brasswing
