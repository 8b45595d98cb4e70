/*
 * Gives every object an id and a life token shared with its Refs; Destroy marks and notifies once,
 * and the destructor clears the token.
 */
#include "engine/core/Object.h"

#include "engine/core/Runtime.h"

namespace engine {

Object::Object() : m_id(Runtime::Current().NextObjectId()), m_life(std::make_shared<detail::LifeToken>()) {}

Object::~Object() { m_life->alive = false; }

void Object::Destroy(Object* object) {
    if (object == nullptr || object->m_destroyRequested || !object->IsAlive()) return;
    object->m_destroyRequested = true;
    object->OnDestroyRequested();
}

}  // namespace engine
