#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace engine {

// A component with a life cycle. The world calls, in this order: Awake (once, when its
// object is first active), OnEnable (each time it becomes active and enabled), Start (once,
// before its first FixedUpdate/Update), FixedUpdate (each fixed step), Update and
// LateUpdate (each frame), OnDisable, and OnDestroy (once, if it was awake).
//
// A behaviour may also register operations by name; delayed calls (Invoke), animation
// events and SendMessage reach it only through those names.
class Behaviour : public Component {
public:
    Behaviour* AsBehaviour() final { return this; }
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    // Cached: the frame phases ask it of every behaviour they walk, and reading the object's
    // flag would visit every object too.
    bool isActiveAndEnabled() const { return m_activeAndEnabled; }

    void RegisterOperation(std::string name, std::function<void()> operation);
    bool HasOperation(std::string_view name) const;
    // Runs the named operation; false (and nothing happens) when it is not registered.
    bool CallOperation(std::string_view name);

    // Calls the named operation after delay seconds of scaled time. Unregistered names are
    // reported and ignored.
    void Invoke(std::string_view name, float delay);
    // Calls it after delay, then every rate seconds, until cancelled.
    void InvokeRepeating(std::string_view name, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    // Starts a routine on this behaviour: it runs at once up to its first wait. Refused,
    // with an error line, while the object is inactive.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    bool awoken() const { return m_awoken; }
    bool started() const { return m_started; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    // The per-frame phases a behaviour takes part in; the world visits it only in those.
    enum Phase : std::uint8_t {
        kFixedUpdatePhase = 1,
        kUpdatePhase = 2,
        kLateUpdatePhase = 4,
        kEveryPhase = kFixedUpdatePhase | kUpdatePhase | kLateUpdatePhase,
    };
    // The phases class T overrides, read from its type: `&T::Update` names Behaviour's own
    // function unless T or a class between them overrides it. An override that can't be
    // named from here (private, ambiguous) counts as present.
    template <typename T>
    static constexpr std::uint8_t PhasesOf() {
        std::uint8_t phases = 0;
        if (!NamesBaseFixedUpdate<T>()) phases |= kFixedUpdatePhase;
        if (!NamesBaseUpdate<T>()) phases |= kUpdatePhase;
        if (!NamesBaseLateUpdate<T>()) phases |= kLateUpdatePhase;
        return phases;
    }
    std::uint8_t phases() const { return m_phases; }
    // Order of creation among the Runtime's behaviours.
    std::uint64_t creationSequence() const { return m_sequence; }

private:
    friend class World;
    friend class BehaviourList;
    friend class GameObject;

    using PhaseFunction = void (Behaviour::*)();
    template <typename T>
    static constexpr bool NamesBaseFixedUpdate() {
        if constexpr (requires { &T::FixedUpdate; }) return std::is_same_v<decltype(&T::FixedUpdate), PhaseFunction>;
        return false;
    }
    template <typename T>
    static constexpr bool NamesBaseUpdate() {
        if constexpr (requires { &T::Update; }) return std::is_same_v<decltype(&T::Update), PhaseFunction>;
        return false;
    }
    template <typename T>
    static constexpr bool NamesBaseLateUpdate() {
        if constexpr (requires { &T::LateUpdate; }) return std::is_same_v<decltype(&T::LateUpdate), PhaseFunction>;
        return false;
    }

    // Looked up by a name's view, so a due delayed call makes no string on the way.
    struct OperationNameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, std::function<void()>, OperationNameHash, std::equal_to<>> m_operations;
    std::uint64_t m_sequence = 0;
    std::uint8_t m_phases = kEveryPhase;
    bool m_startQueued = false;
    bool m_enabled = true;
    bool m_activeAndEnabled = false;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableNotified = false;
    bool m_pendingConstruction = false;
    bool m_destroyNotified = false;
};

}  // namespace engine
