#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kRadiansToDegrees = 180.0f / std::numbers::pi_v<float>;

bool IsFinite(Vector2 value) { return std::isfinite(value.x) && std::isfinite(value.y); }

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (m_body != nullptr) PhysicsWorld::Get().ForgetRigidbody(*this);
}

// The velocity carries over to the new type; a static body has none.
void Rigidbody2D::SetBodyType(RigidbodyType2D value) {
    const bool still = value == RigidbodyType2D::Static;
    const Vector2 carried = still ? Vector2{} : velocity();
    const float carriedSpin = still ? 0.0f : angularVelocity();
    m_bodyType = value;
    ApplySettings();
    m_velocity = carried;
    m_angularVelocity = carriedSpin;
    if (m_body != nullptr && value == RigidbodyType2D::Dynamic) {
        m_body->SetLinearVelocity(b2Vec2(carried.x, carried.y));
        m_body->SetAngularVelocity(carriedSpin / kRadiansToDegrees);
    }
}

// A kinematic body's velocity is its own: the physics world moves it by that velocity, and
// hands it to Box2D only while a dynamic body is near.
bool Rigidbody2D::VelocityInBox2d() const { return m_body != nullptr && m_bodyType != RigidbodyType2D::Kinematic; }

Vector2 Rigidbody2D::velocity() const {
    if (!VelocityInBox2d()) return m_velocity;
    const b2Vec2 v = m_body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 value) {
    if (!IsFinite(value)) {
        Log::Error("'{}': velocity ({}, {}) is not a finite value; ignored", name(), value.x, value.y);
        return;
    }
    m_velocity = value;
    if (VelocityInBox2d()) m_body->SetLinearVelocity(b2Vec2(value.x, value.y));
}

float Rigidbody2D::angularVelocity() const {
    return VelocityInBox2d() ? m_body->GetAngularVelocity() * kRadiansToDegrees : m_angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) {
        Log::Error("'{}': angular velocity {} is not a finite value; ignored", name(), degreesPerSecond);
        return;
    }
    m_angularVelocity = m_freezeRotation ? 0.0f : degreesPerSecond;
    // Box2D turns a body with fixed rotation at whatever angular velocity it is given.
    if (VelocityInBox2d()) m_body->SetAngularVelocity(m_angularVelocity / kRadiansToDegrees);
}

// The Transform is always current (the step writes back into it and a hand-made move is
// taken over by the body at the next sync), so position and rotation go through it.
Vector2 Rigidbody2D::position() const { return transform()->position().xy(); }

void Rigidbody2D::SetPosition(Vector2 value) {
    transform()->SetPosition(Vector3(value.x, value.y, transform()->position().z));
}

float Rigidbody2D::rotation() const { return transform()->rotation(); }

void Rigidbody2D::SetRotation(float degrees) { transform()->SetRotation(degrees); }

void Rigidbody2D::SetGravityScale(float value) {
    m_gravityScale = value;
    ApplySettings();
}

void Rigidbody2D::SetMass(float value) {
    m_mass = value;
    ApplySettings();
}

void Rigidbody2D::SetDrag(float value) {
    m_drag = value;
    ApplySettings();
}

void Rigidbody2D::SetAngularDrag(float value) {
    m_angularDrag = value;
    ApplySettings();
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    m_freezeRotation = value;
    ApplySettings();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!IsFinite(force)) {
        Log::Error("'{}': force ({}, {}) is not a finite value; ignored", name(), force.x, force.y);
        return;
    }
    if (m_body == nullptr) return;
    if (mode == ForceMode2D::Impulse)
        m_body->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
    else
        m_body->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Get().AddRigidbody(*this); }

void Rigidbody2D::OnDisable() {
    if (VelocityInBox2d()) {
        const b2Vec2 v = m_body->GetLinearVelocity();
        m_velocity = {v.x, v.y};
        m_angularVelocity = m_body->GetAngularVelocity() * kRadiansToDegrees;
    }
    PhysicsWorld::Get().RemoveRigidbody(*this);
}

void Rigidbody2D::ApplySettings() {
    if (m_body == nullptr) return;
    m_body->SetType(PhysicsWorld::Box2dBodyType(m_bodyType));
    m_body->SetGravityScale(m_gravityScale);
    m_body->SetLinearDamping(std::fmax(m_drag, 0.0f));
    m_body->SetAngularDamping(std::fmax(m_angularDrag, 0.0f));
    m_body->SetFixedRotation(m_freezeRotation);
    PhysicsWorld::Get().ApplyMass(*this);
}

}  // namespace engine
