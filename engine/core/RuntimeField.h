#pragma once

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

// A static field of the game whose value lives in a module of the current Runtime, so each
// Runtime (a run of the game, a test) starts from the module's initial value. It reads and
// assigns like the plain static field it stands for:
//   struct LevelStates { GameState state = GameState::Starting; };  // installed by the level
//   static inline engine::RuntimeField<&LevelStates::state> state;
//   if (state == GameState::Playing) state = GameState::Pausing;
template <auto Member>
class RuntimeField;

template <typename Module, typename T, T Module::*Member>
class RuntimeField<Member> {
public:
    operator T() const { return Runtime::Current().Get<Module>().*Member; }  // NOLINT: reads as the field
    const RuntimeField& operator=(T value) const {
        Runtime::Current().Get<Module>().*Member = value;
        return *this;
    }
};

// A static field holding the one live object of a kind (the host of the last timed call):
// a weak handle kept in the current Runtime's instance slot for Key, so it reads null once
// the object is destroyed and starts empty in every Runtime.
template <typename Key, typename T>
class RuntimeInstanceField {
public:
    T* Get() const { return static_cast<T*>(Runtime::Current().Instance<Key>()); }
    const RuntimeInstanceField& operator=(T* object) const {
        Runtime::Current().SetInstance<Key>(object);
        return *this;
    }
};

}  // namespace engine
