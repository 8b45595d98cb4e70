#pragma once

#include <string_view>

namespace Corvane::Brasswing {

// Where effects send the clip they play when shown. The audio module implements it;
// EffectSounds holds the installed one.
class IEffectSounds {
public:
    virtual ~IEffectSounds() = default;

    virtual void PlayOneShot(std::string_view clipName) = 0;
};

}  // namespace Corvane::Brasswing
