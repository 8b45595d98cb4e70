#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace Corvane {

// Gives a component class one instance per Runtime, reachable through Ins(). The slot is
// never cleared by hand: a destroyed instance simply counts as absent, so the next
// scene's instance can take it.
template <typename T>
class Singleton : public engine::Behaviour {
public:
    static T* Ins() { return static_cast<T*>(engine::Runtime::Current().Instance<T>()); }
    static void SetIns(T* value) { engine::Runtime::Current().SetInstance<T>(value); }

    // The creation step: registers as the instance and survives scene loads. Subclasses
    // that override it call this first, or MakeSingleton(false) to live with their scene.
    void Awake() override { MakeSingleton(true); }

protected:
    // A second instance created while the first is alive destroys its own object.
    void MakeSingleton(bool destroyOnload) {
        T* current = Ins();
        if (current != nullptr && current != this) {
            engine::Object::Destroy(gameObject());
            return;
        }
        SetIns(static_cast<T*>(this));
        if (destroyOnload) engine::SceneManager::DontDestroyOnLoad(transform()->root()->gameObject());
    }
};

}  // namespace Corvane
