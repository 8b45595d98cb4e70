/*
 * Plays an AnimatorController's states layer by layer, keeping each layer's current state and
 * elapsed seconds. An update first lets a set trigger start a new state, then moves the playhead,
 * sends the clip events it passed and, when a non-looping clip ends, looks for an exit transition.
 * Event handlers may call back into the animator, so state starts and resets bump m_changes, and
 * an advance that sees it move during an event stops at once. The layers share one set of
 * triggers, and a transition uses up the trigger it takes.
 */
#include "engine/render/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}

const std::vector<AnimationClip>& NoClips() {
    static const std::vector<AnimationClip> none;
    return none;
}

// Negative, infinite and NaN rates hold the playhead.
double NonNegative(double value) { return value > 0.0 && std::isfinite(value) ? value : 0.0; }

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetRuntimeAnimatorController(std::move(controller));
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    ResetToDefaults();
}

int Animator::layerCount() const { return static_cast<int>(m_layers.size()); }

// A negative layer searches from layer 0 up and starts the first match. Playing the state already
// running restarts it from 0, and set triggers stay set.
void Animator::Play(std::string_view stateName, int layer) {
    if (m_controller == nullptr) {
        Log::Warning("Animator on '{}' has no controller; can't play state '{}'", name(), stateName);
        return;
    }
    if (layer < 0) {
        for (int candidate = 0; candidate < layerCount(); ++candidate) {
            const int state = LayerData(candidate).FindState(stateName);
            if (state >= 0) {
                StartState(candidate, state);
                return;
            }
        }
        Log::Warning("Animator on '{}': state '{}' could not be found on any layer", name(), stateName);
        return;
    }
    const int state = IsValidLayer(layer) ? LayerData(layer).FindState(stateName) : -1;
    if (state < 0) {
        Log::Warning("Animator on '{}': state '{}' could not be found on layer {}", name(), stateName, layer);
        return;
    }
    StartState(layer, state);
}

bool Animator::HasState(std::string_view stateName, int layer) const {
    return IsValidLayer(layer) && LayerData(layer).FindState(stateName) >= 0;
}

const std::string& Animator::GetCurrentStateName(int layer) const {
    if (!IsValidLayer(layer)) return EmptyName();
    return LayerData(layer).states[static_cast<std::size_t>(m_layers[static_cast<std::size_t>(layer)].state)].name;
}

bool Animator::IsCurrentState(std::string_view stateName, int layer) const {
    return IsValidLayer(layer) && GetCurrentStateName(layer) == stateName;
}

float Animator::GetCurrentStateTime(int layer) const {
    if (!IsValidLayer(layer)) return 0.0f;
    const AnimationClip& clip = ClipOfCurrent(layer);
    const double elapsed = m_layers[static_cast<std::size_t>(layer)].elapsed;
    const double time = clip.isLooping() ? std::fmod(elapsed, clip.length()) : std::min<double>(elapsed, clip.length());
    return static_cast<float>(time);
}

float Animator::GetCurrentStateNormalizedTime(int layer) const {
    if (!IsValidLayer(layer)) return 0.0f;
    const AnimationClip& clip = ClipOfCurrent(layer);
    // Counts loops as well: 5 s into a looping 2 s clip gives 2.5. The division needs a clip
    // length above zero.
    const double fraction = m_layers[static_cast<std::size_t>(layer)].elapsed / clip.length();
    return static_cast<float>(clip.isLooping() ? fraction : std::min(fraction, 1.0));
}

void Animator::SetTrigger(std::string_view trigger) {
    if (m_controller == nullptr || !m_controller->HasTrigger(trigger)) {
        Log::Warning("Animator on '{}': trigger '{}' does not exist", name(), trigger);
        return;
    }
    // Stays set until a transition takes it, ResetTrigger removes it or the animator resets, so it
    // can wait several frames for a state that uses it.
    m_triggers.emplace(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    const auto found = m_triggers.find(trigger);
    if (found != m_triggers.end()) m_triggers.erase(found);
}

bool Animator::IsTriggerSet(std::string_view trigger) const { return m_triggers.find(trigger) != m_triggers.end(); }

const AnimationClip* Animator::GetClip(std::string_view clipName) const {
    for (const AnimationClip& clip : animationClips()) {
        if (clip.name() == clipName) return &clip;
    }
    return nullptr;
}

const std::vector<AnimationClip>& Animator::animationClips() const {
    return m_controller != nullptr ? m_controller->animationClips() : NoClips();
}

// Triggers come before time, so a state entered by one already plays for this step. They are taken
// even when the step is 0, for example at speed 0.
void Animator::Advance(float seconds) {
    if (m_controller == nullptr) return;
    // An event handler may replace the controller; keep this one alive until we return.
    const std::shared_ptr<const AnimatorController> controller = m_controller;
    const double step = NonNegative(seconds) * NonNegative(m_speed);
    for (int layer = 0; layer < layerCount(); ++layer) {
        TakeTriggerTransition(layer);
        // An event handler changed a state and m_layers may have been rebuilt, so the remaining
        // layers wait for the next call.
        if (!AdvanceLayer(layer, step)) return;
    }
}

void Animator::Update() {
    Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::OnDisable() {
    if (!keepAnimatorStateOnDisable) ResetToDefaults();
}

const AnimatorController::Layer& Animator::LayerData(int layer) const {
    return m_controller->layers()[static_cast<std::size_t>(layer)];
}

const AnimationClip& Animator::ClipOfCurrent(int layer) const {
    const AnimatorController::Layer& data = LayerData(layer);
    return m_controller->ClipOf(data.states[static_cast<std::size_t>(m_layers[static_cast<std::size_t>(layer)].state)]);
}

bool Animator::IsValidLayer(int layer) const { return m_controller != nullptr && layer >= 0 && layer < layerCount(); }

// The counter moves even when a state restarts itself, which comparing state numbers would miss.
void Animator::StartState(int layer, int state) {
    m_layers[static_cast<std::size_t>(layer)] = {state, 0.0};
    ++m_changes;
}

// Gives m_layers one entry per controller layer, in the same order, so one index serves both.
// Without a controller it stays empty and layerCount() is 0.
void Animator::ResetToDefaults() {
    m_layers.clear();
    if (m_controller != nullptr) {
        for (const AnimatorController::Layer& layer : m_controller->layers())
            m_layers.push_back({layer.defaultState, 0.0});
    }
    m_triggers.clear();
    ++m_changes;
}

// Starts at most one transition per call, the first match in list order. Its trigger is erased, so
// later layers no longer find it unless it is set again.
void Animator::TakeTriggerTransition(int layer) {
    const AnimatorController::Layer& data = LayerData(layer);
    const LayerPlayback& playback = m_layers[static_cast<std::size_t>(layer)];
    const AnimationClip& clip = ClipOfCurrent(layer);
    // A looping clip never counts as ended, so its exit-time transitions are not taken. A clip
    // holding its last frame does, so a trigger set late can still leave it.
    const bool ended = !clip.isLooping() && playback.elapsed >= clip.length();
    // Transitions from any state take precedence over those of the current state.
    for (const int source : {AnimatorController::kAnyState, playback.state}) {
        for (const AnimatorController::Transition& transition : data.transitions) {
            if (transition.from != source || transition.trigger.empty()) continue;
            if (transition.exitTime && !ended) continue;
            const auto trigger = m_triggers.find(transition.trigger);
            if (trigger == m_triggers.end()) continue;
            m_triggers.erase(trigger);
            StartState(layer, transition.to);
            return;
        }
    }
}

// Returns false when an event handler changed a state. The playback reference may then point at a
// layer entry that is gone, so it must not be used again.
bool Animator::AdvanceLayer(int layer, double seconds) {
    LayerPlayback& playback = m_layers[static_cast<std::size_t>(layer)];
    const AnimatorController::State& state = LayerData(layer).states[static_cast<std::size_t>(playback.state)];
    const AnimationClip& clip = m_controller->ClipOf(state);
    const double step = seconds * NonNegative(state.speed);
    if (step <= 0.0) return true;
    const double from = playback.elapsed;
    if (clip.isLooping()) {
        playback.elapsed = from + step;
        return FireEvents(clip, from, playback.elapsed, false);
    }
    if (from >= clip.length()) return true;  // holding the last frame
    // The rest of the step is dropped: a 1 s clip at 0.95 given a step of 0.1 stops at 1, and a
    // following state starts at 0.
    playback.elapsed = std::min<double>(from + step, clip.length());
    const bool ended = playback.elapsed >= clip.length();
    if (!FireEvents(clip, from, playback.elapsed, ended)) return false;
    if (ended) TakeExitTransition(layer);
    return true;
}

// Fires the events whose time lies in [from, to) on the unrolled timeline (every loop of
// a looping clip), and at `to` itself when the clip has just ended, in time order.
bool Animator::FireEvents(const AnimationClip& clip, double from, double to, bool includeEnd) {
    if (clip.events().empty()) return true;
    const double length = clip.length();
    // An event at the very end of a looping clip lies on the next loop's start: when `from`
    // is exactly there, it belongs to the loop before.
    const auto loopOfFrom = static_cast<long long>(std::floor(from / length));
    // With a 1 s clip and an event at 1, a step from 1 to 1.1 starts at loop 0, where the event
    // falls at 1 and fires.
    const long long firstLoop = clip.isLooping() ? std::max(loopOfFrom - 1, 0LL) : loopOfFrom;
    const auto lastLoop = clip.isLooping() ? static_cast<long long>(std::floor(to / length)) : 0;
    for (long long loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const AnimationEvent& event : clip.events()) {
            const double at = static_cast<double>(loop) * length + event.time;
            // An event exactly at the step's end is left to the next step, which starts on it, so
            // it fires once. A finished clip has no next step, hence includeEnd.
            if (at < from || at > to || (at == to && !includeEnd)) continue;
            const unsigned changesBefore = m_changes;
            SendEvent(clip, event);
            if (m_changes != changesBefore) return false;
        }
    }
    return true;
}

// Looks only at transitions leaving the current state. If none fits, the layer holds its last
// frame, and TakeTriggerTransition keeps trying those that wait for a trigger.
void Animator::TakeExitTransition(int layer) {
    const AnimatorController::Layer& data = LayerData(layer);
    const int current = m_layers[static_cast<std::size_t>(layer)].state;
    for (const AnimatorController::Transition& transition : data.transitions) {
        if (transition.from != current || !transition.exitTime) continue;
        if (!transition.trigger.empty()) {
            const auto trigger = m_triggers.find(transition.trigger);
            if (trigger == m_triggers.end()) continue;
            m_triggers.erase(trigger);
        }
        StartState(layer, transition.to);
        return;
    }
}

void Animator::SendEvent(const AnimationClip& clip, const AnimationEvent& event) {
    if (gameObject()->SendMessage(event.operation)) return;
    // The insert succeeds once per operation name, so a looping clip without a receiver doesn't
    // repeat the warning on every pass.
    if (m_unheardOperations.insert(event.operation).second)
        Log::Warning("Animation event '{}' of clip '{}' on '{}' has no receiver", event.operation, clip.name(), name());
}

}  // namespace engine
