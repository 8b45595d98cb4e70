/*
 * Implements a behaviour's enabled switch, its table of named operations, and its access to
 * delayed calls and coroutines. The table belongs to the behaviour, while timing is left to
 * InvokeScheduler and RoutineScheduler, which are handed this behaviour as the owner. Changes of
 * the enabled flag are passed on to the World.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
    if (m_enabled == value) return;
    m_enabled = value;
    // Both flags are brought up to date before the World is told, so code it runs sees the new
    // state.
    m_activeAndEnabled = value && gameObject()->activeInHierarchy();
    World::Get().OnBehaviourEnabledChanged(this);
}

void Behaviour::RegisterOperation(std::string name, std::function<void()> operation) {
    // Registering a name again replaces its earlier operation.
    m_operations[std::move(name)] = std::move(operation);
}

bool Behaviour::HasOperation(std::string_view name) const { return m_operations.find(name) != m_operations.end(); }

bool Behaviour::CallOperation(std::string_view name) {
    // Animation events go to every behaviour of an object, and most register nothing.
    if (m_operations.empty()) return false;
    auto found = m_operations.find(name);
    if (found == m_operations.end()) return false;
    const std::function<void()> operation = found->second;  // the call may re-register it
    operation();
    return true;
}

void Behaviour::Invoke(std::string_view name, float delay) {
    // The negative rate marks a single call; InvokeRepeating refuses such rates, so the two can't
    // be confused.
    InvokeScheduler::Get().Schedule(this, name, delay, -1.0f);
}

void Behaviour::InvokeRepeating(std::string_view name, float delay, float rate) {
    // Written as a negation so that NaN is refused along with zero and negative rates.
    if (!(rate > 0.0f)) {
        Log::Error("InvokeRepeating of '{}' on '{}' needs a repeat rate above 0 (got {})", name, this->name(), rate);
        return;
    }
    InvokeScheduler::Get().Schedule(this, name, delay, rate);
}

void Behaviour::CancelInvoke() { InvokeScheduler::Get().Cancel(this, {}); }

void Behaviour::CancelInvoke(std::string_view name) { InvokeScheduler::Get().Cancel(this, name); }

bool Behaviour::IsInvoking() const { return InvokeScheduler::Get().IsInvoking(this, {}); }

bool Behaviour::IsInvoking(std::string_view name) const { return InvokeScheduler::Get().IsInvoking(this, name); }

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    // Only the object's state counts here: a disabled behaviour on an active object may still
    // start coroutines. A refusal returns a default handle.
    if (!gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '{}' is inactive!", name());
        return {};
    }
    return RoutineScheduler::Get().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) { RoutineScheduler::Get().Stop(handle); }

void Behaviour::StopAllCoroutines() { RoutineScheduler::Get().StopAll(this); }

}  // namespace engine
