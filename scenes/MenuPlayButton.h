#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace Corvane::Brasswing {

// The menu's play button until the menu screens come: a press on its collider starts the
// level scene through the screen fader (a second press during the fade is dropped by the
// fader).
class MenuPlayButton : public engine::Behaviour {
public:
    explicit MenuPlayButton(std::string levelScene) : m_levelScene(std::move(levelScene)) {}

    void Update() override;

private:
    std::string m_levelScene;
};

}  // namespace Corvane::Brasswing
