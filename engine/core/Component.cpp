/*
 * Passes a component's name, tag and transform calls to its game object, so renaming one component
 * renames its siblings too; these calls need m_gameObject set, since it starts out null.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform* Component::transform() const { return m_gameObject->transform(); }

const std::string& Component::name() const { return m_gameObject->name(); }

void Component::SetName(std::string value) { m_gameObject->SetName(std::move(value)); }

const std::string& Component::tag() const { return m_gameObject->tag(); }

bool Component::CompareTag(std::string_view value) const { return m_gameObject->CompareTag(value); }

void Component::OnDestroyRequested() { World::Get().RequestDestroy(this); }

}  // namespace engine
