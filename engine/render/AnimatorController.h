#pragma once

#include "engine/render/AnimationClip.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonNode;

// The authored state graph an Animator plays, loaded from assets/animators/*.json and
// shared by every animator that uses it. Each layer plays one state at a time; each state
// plays one clip. Transitions go from a state (or from "Any State") to a state, either
// when a trigger is set or when the state's non-looping clip has ended ("exitTime"), or
// both. File format:
//   { "name": "Enemy", "description": "...",
//     "layers": [ { "name": "Base Layer", "defaultState": "Idle",
//       "states": [ { "name": "Attack", "speed": 1,
//                     "clip": { "name": "Attack", "length": 0.8, "loop": false,
//                               "events": [ { "time": 0.45, "operation": "DealWeaponDamage" } ] } } ],
//       "transitions": [ { "from": "Any State", "trigger": "die", "to": "Die" },
//                        { "from": "Hit", "exitTime": true, "to": "Walk" } ] } ] }
// "description" is allowed on every object; "speed", "events", "defaultState" (first
// state), "transitions", "trigger" and "exitTime" are optional. Anything else, or a value
// out of range, is an AssetError naming the file and the JSON path.
class AnimatorController {
public:
    static constexpr int kAnyState = -1;
    static constexpr std::string_view kAnyStateName = "Any State";
    static constexpr float kMinimumClipLength = 0.01f;

    struct State {
        std::string name;
        int clip = 0;  // index into animationClips()
        float speed = 1.0f;
    };
    struct Transition {
        int from = kAnyState;  // a state index, or kAnyState
        int to = 0;
        std::string trigger;  // empty: no trigger needed
        bool exitTime = false;
    };
    struct Layer {
        std::string name;
        std::vector<State> states;
        std::vector<Transition> transitions;
        int defaultState = 0;

        // The state's index, or -1.
        int FindState(std::string_view stateName) const;
    };

    // Throws AssetError ("file: path: problem") for a missing file, invalid JSON or a
    // wrong field.
    static std::shared_ptr<const AnimatorController> Load(const std::filesystem::path& file);
    static std::shared_ptr<const AnimatorController> FromJson(const JsonNode& root);

    const std::string& name() const { return m_name; }
    const std::vector<Layer>& layers() const { return m_layers; }
    // Every clip, in the order the states list them.
    const std::vector<AnimationClip>& animationClips() const { return m_clips; }
    const AnimationClip& ClipOf(const State& state) const { return m_clips[static_cast<std::size_t>(state.clip)]; }
    // Whether some transition uses the trigger.
    bool HasTrigger(std::string_view trigger) const;

private:
    AnimatorController() = default;
    void ReadLayer(const JsonNode& node);
    int ReadClip(const JsonNode& node);

    std::string m_name;
    std::vector<Layer> m_layers;
    std::vector<AnimationClip> m_clips;
    std::vector<std::string> m_triggers;
};

}  // namespace engine
