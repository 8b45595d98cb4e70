#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// A point on a clip's timeline where the animator calls an operation by name on its
// object (GameObject::SendMessage), e.g. the moment an attack lands.
struct AnimationEvent {
    float time = 0.0f;
    std::string operation;
};

// One animation of a controller: its name, its length in seconds, whether it loops, and
// its events in time order. Our clips carry timing only; the picture does not change.
class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop, std::vector<AnimationEvent> events)
        : m_name(std::move(name)), m_length(length), m_isLooping(loop), m_events(std::move(events)) {}

    const std::string& name() const { return m_name; }
    float length() const { return m_length; }
    bool isLooping() const { return m_isLooping; }
    const std::vector<AnimationEvent>& events() const { return m_events; }

private:
    std::string m_name;
    float m_length;
    bool m_isLooping;
    std::vector<AnimationEvent> m_events;
};

}  // namespace engine
