#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/AnimatorController.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays an AnimatorController on its object: one current state per layer, advanced every
// frame by the frame time × speed × the state's speed. While the playhead crosses an
// animation event, the event's operation is called by name on the object (SendMessage),
// once per crossing, on every loop of a looping clip. Triggers fire their transitions on
// the next frame's update; a non-looping clip holds its last frame unless an exit-time
// transition leaves it. When the object is deactivated or the animator disabled, every
// layer goes back to its default state and triggers are cleared (unless
// keepAnimatorStateOnDisable), so pooled objects start their animations afresh.
//
// Layer -1 in Play means "the first layer that has the state".
class Animator final : public Behaviour {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return m_controller; }
    // Every layer starts its default state; triggers are cleared.
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    // Playback rate; 1 is normal, 0 holds the playhead, as do values below 0 and infinity.
    float speed() const { return m_speed; }
    void SetSpeed(float value) { m_speed = value; }

    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;

    int layerCount() const;

    // Starts the state from its beginning, also when it is already playing. A state that
    // does not exist (or an animator without controller) gives a warning naming the state
    // and the object, and nothing changes.
    void Play(std::string_view stateName, int layer = -1);
    bool HasState(std::string_view stateName, int layer) const;
    // Empty for an invalid layer or without a controller.
    const std::string& GetCurrentStateName(int layer) const;
    bool IsCurrentState(std::string_view stateName, int layer) const;
    // Seconds into the current state's clip (within the current loop).
    float GetCurrentStateTime(int layer) const;
    // Loops completed plus the fraction of the current one (1 when a non-looping clip ended).
    float GetCurrentStateNormalizedTime(int layer) const;

    // Triggers stay set until a transition uses them or they are reset. A name no
    // transition uses gives a warning.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;

    // The first clip of the controller with that name; null when none (or no controller).
    const AnimationClip* GetClip(std::string_view clipName) const;
    // Every clip of the controller (empty without one).
    const std::vector<AnimationClip>& animationClips() const;

    // What Update does with the frame time: evaluates trigger transitions, moves every
    // layer's playhead by seconds × speed, fires the events crossed and takes exit-time
    // transitions of clips that ended.
    void Advance(float seconds);

    void Update() override;
    void OnDisable() override;

private:
    struct LayerPlayback {
        int state = 0;
        double elapsed = 0.0;  // seconds since the state started, loops included
    };

    const AnimatorController::Layer& LayerData(int layer) const;
    const AnimationClip& ClipOfCurrent(int layer) const;
    bool IsValidLayer(int layer) const;
    void StartState(int layer, int state);
    void ResetToDefaults();
    void TakeTriggerTransition(int layer);
    // Returns false when an event handler changed the animator, ending this update.
    bool AdvanceLayer(int layer, double seconds);
    bool FireEvents(const AnimationClip& clip, double from, double to, bool includeEnd);
    void TakeExitTransition(int layer);
    void SendEvent(const AnimationClip& clip, const AnimationEvent& event);

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<LayerPlayback> m_layers;
    std::set<std::string, std::less<>> m_triggers;
    std::set<std::string, std::less<>> m_unheardOperations;
    float m_speed = 1.0f;
    // Bumped by every change of state or controller, so event handlers that change the
    // animator end the update that called them.
    unsigned m_changes = 0;
};

}  // namespace engine
