#pragma once

#include "engine/core/Object.h"

#include <string>

namespace engine {

class GameObject;
class Transform;

// Something attached to a game object. Its name is the object's name.
class Behaviour;

class Component : public Object {
public:
    GameObject* gameObject() const { return m_gameObject; }
    // The component as a behaviour, or null: the frame loop asks this of every component
    // an activation walks, and a dynamic_cast there costs more than the walk itself.
    virtual Behaviour* AsBehaviour() { return nullptr; }
    Transform* transform() const;

    const std::string& name() const override;
    void SetName(std::string value) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view value) const;

protected:
    void OnDestroyRequested() override;

private:
    friend class GameObject;
    friend class World;
    GameObject* m_gameObject = nullptr;
};

}  // namespace engine
