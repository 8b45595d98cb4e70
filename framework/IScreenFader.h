#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace Corvane {

// What the scene shortcuts need from the screen fader, which lives in a higher layer: the
// fader implements it and registers itself while it is alive.
class IScreenFader {
public:
    virtual ~IScreenFader() = default;
    // Covers the screen, loads the scene, uncovers it.
    virtual void GotoScene(const std::string& sceneName) = 0;

    // The registered fader; null when there is none or it has been destroyed.
    static IScreenFader* Current();
    // The fader's component registers itself (it is forgotten when destroyed).
    static void Register(engine::Behaviour* fader);
};

}  // namespace Corvane
