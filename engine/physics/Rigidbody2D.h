#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Vector2.h"

#include <array>
#include <string_view>

class b2Body;

namespace engine {

// Dynamic bodies are moved by velocity, forces, gravity and collisions; kinematic bodies
// only by their velocity; static bodies stay where their transform puts them.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force is spread over the next physics step (continuous push); Impulse changes the
// velocity at once.
enum class ForceMode2D { Force, Impulse };

template <>
struct EnumNames<RigidbodyType2D> {
    static constexpr std::array<std::string_view, 3> names{"Dynamic", "Kinematic", "Static"};
};

template <>
struct EnumNames<ForceMode2D> {
    static constexpr std::array<std::string_view, 2> names{"Force", "Impulse"};
};

// Puts the colliders of its object on one body that the physics step moves. After each
// step the new position and rotation are written to the Transform; moving the Transform by
// hand teleports the body. Settings made while the object is inactive are kept and applied
// when the body is created. The game is seen from above: gravity is zero unless set.
class Rigidbody2D : public Behaviour {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return m_bodyType; }
    void SetBodyType(RigidbodyType2D value);

    // World units per second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 value);
    // Degrees per second, counter-clockwise; always 0 while the rotation is frozen.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // World x-y position and rotation about z (degrees). Setting them moves the Transform
    // and the body together.
    Vector2 position() const;
    void SetPosition(Vector2 value);
    float rotation() const;
    void SetRotation(float degrees);

    float gravityScale() const { return m_gravityScale; }
    void SetGravityScale(float value);
    // Kilograms, spread over the colliders; 1 by default whatever their size.
    float mass() const { return m_mass; }
    void SetMass(float value);
    // Linear and angular damping (velocity lost per second, roughly).
    float drag() const { return m_drag; }
    void SetDrag(float value);
    float angularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float value);
    bool freezeRotation() const { return m_freezeRotation; }
    void SetFreezeRotation(bool value);

    // Pushes the body's centre. Non-finite forces are reported and ignored. Only dynamic
    // bodies respond.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void ApplySettings();
    bool VelocityInBox2d() const;

    b2Body* m_body = nullptr;
    RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
    Vector2 m_velocity;
    float m_angularVelocity = 0.0f;
    float m_gravityScale = 1.0f;
    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    bool m_freezeRotation = false;
};

}  // namespace engine
