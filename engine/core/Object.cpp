#include "engine/core/Object.h"

namespace engine {
namespace {
std::uint64_t g_nextId = 1;
}

Object::Object() : m_id(g_nextId++), m_life(std::make_shared<detail::LifeToken>()) {}

Object::~Object() { m_life->alive = false; }

void Object::Destroy(Object* object) {
    if (object == nullptr || object->m_destroyRequested || !object->IsAlive()) return;
    object->m_destroyRequested = true;
    object->OnDestroyRequested();
}

}  // namespace engine
