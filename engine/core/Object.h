#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

namespace detail {
// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};
}  // namespace detail

// Base of everything that lives in the world: game objects and their components. Each has
// a unique id and a name. Destruction is deferred to the end of the frame (Destroy); once
// done, every Ref to the object tests empty.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t GetInstanceID() const { return m_id; }
    // A component's name is its game object's name.
    virtual const std::string& name() const { return m_name; }
    virtual void SetName(std::string value) { m_name = std::move(value); }

    // False once destruction has been carried out (the object is about to be freed).
    bool IsAlive() const { return m_life->alive; }
    // True from the Destroy request on.
    bool IsDestroyRequested() const { return m_destroyRequested; }

    // Schedules the destruction of a game object (with its children) or of one component
    // at the end of the current frame. Null is ignored.
    static void Destroy(Object* object);

    const std::shared_ptr<detail::LifeToken>& LifeToken() const { return m_life; }

protected:
    // Called once, when Destroy is first requested for this object.
    virtual void OnDestroyRequested() = 0;

private:
    friend class World;
    std::uint64_t m_id;
    std::shared_ptr<detail::LifeToken> m_life;
    bool m_destroyRequested = false;
    std::string m_name;
};

}  // namespace engine
