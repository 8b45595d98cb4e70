#include "framework/AutoDestroy.h"

#include "engine/core/GameObject.h"

namespace Corvane {

namespace {
constexpr const char* kDisableMe = "DisableMe";
constexpr const char* kDestroyTrigger = "DestroyTrigger";
// Kept apart from the calls cancelled on disable: a destruction once scheduled happens.
constexpr const char* kDestroyObject = "AutoDestroy.DestroyObject";
}  // namespace

AutoDestroy::AutoDestroy() {
    RegisterOperation(kDisableMe, [this] { DisableMe(); });
    RegisterOperation(kDestroyTrigger, [this] { DestroyTrigger(); });
    RegisterOperation(kDestroyObject, [this] { engine::Object::Destroy(gameObject()); });
}

void AutoDestroy::OnEnable() {
    if (!isOverride) DestroyTrigger();
}

void AutoDestroy::OnDisable() {
    // A copy deactivated early and handed out again starts a fresh delay.
    CancelInvoke(kDisableMe);
    CancelInvoke(kDestroyTrigger);
}

void AutoDestroy::DestroyTrigger() {
    if (disableOnly)
        Invoke(kDisableMe, delay);
    else
        Invoke(kDestroyObject, delay);
}

void AutoDestroy::DisableMe() { gameObject()->SetActive(false); }

}  // namespace Corvane
