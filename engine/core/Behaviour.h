#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <string_view>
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
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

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

private:
    friend class World;
    std::unordered_map<std::string, std::function<void()>> m_operations;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableNotified = false;
    bool m_pendingConstruction = false;
    bool m_destroyNotified = false;
};

}  // namespace engine
