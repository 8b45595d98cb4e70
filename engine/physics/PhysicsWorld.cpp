#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.4f;

}  // namespace

// Root objects, the common case, need no walk up the parents.
inline PhysicsWorld::Pose PhysicsWorld::ReadPose(const Transform& transform) {
    if (transform.parent() == nullptr) {
        const Vector3 position = transform.localPosition();
        const Vector3 scale = transform.localScale();
        return {position.x, position.y, transform.localRotation(), scale.x, scale.y};
    }
    const Vector3 position = transform.position();
    const Vector3 scale = transform.lossyScale();
    return {position.x, position.y, transform.rotation(), scale.x, scale.y};
}

bool PhysicsWorld::Pose::IsFinite() const {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(rotation) && std::isfinite(scaleX) &&
           std::isfinite(scaleY);
}

bool PhysicsWorld::LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Triggers never make Box2D contacts: the trigger tracker tests them itself.
    if (a->IsSensor() || b->IsSensor()) return false;
    return m_matrix.Collides(LayerOf(*ColliderOf(*a)), LayerOf(*ColliderOf(*b)));
}

b2BodyType PhysicsWorld::Box2dBodyType(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    return b2_staticBody;
}

PhysicsWorld& PhysicsWorld::Get() { return Runtime::Current().Get<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld() {
    m_layerNames[0] = "Default";
    m_layerNames[1] = "TransparentFX";
    m_layerNames[2] = "Ignore Raycast";
    m_layerNames[4] = "Water";
    m_layerNames[5] = "UI";
    m_world = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    m_world->SetContactFilter(&m_filter);
    Application::AddSystem(this);
}

// The Runtime's objects are gone by now; a collider kept outside the world must not reach back.
PhysicsWorld::~PhysicsWorld() {
    Application::RemoveSystem(this);
    DetachAll();
}

Vector2 PhysicsWorld::gravity() const {
    const b2Vec2 g = m_world->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vector2 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        Log::Error("Gravity ({}, {}) is not a finite value; ignored", value.x, value.y);
        return;
    }
    m_world->SetGravity(b2Vec2(value.x, value.y));
}

void PhysicsWorld::FixedStep(float stepSeconds) {
    SyncTransforms();
    SyncLayers();
    if (stepSeconds > 0.0f) {
        // Only a dynamic body can pass through something between two steps.
        m_world->SetContinuousPhysics(MoveKinematicBodies(stepSeconds));
        m_world->Step(stepSeconds, kVelocityIterations, kPositionIterations);
        WriteBack();
        SyncTransforms();  // colliders on children of a moved body follow it before triggers are tested
    }
    m_triggers.Detect(*m_world, m_colliders, m_matrix);
    m_triggers.Dispatch();
}

void PhysicsWorld::SyncTransforms() {
    // Nothing anywhere moved since the last walk: every body already matches its transform.
    if (Transform::changeCount() == m_syncedAtChange) return;
    for (std::size_t i = 0; i < m_tracked.size(); ++i) {
        if (ReadPose(*m_tracked[i].transform) != m_tracked[i].pose) SyncBody(*m_bodies[i]);
    }
    m_syncedAtChange = Transform::changeCount();
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
    if (collider.m_fixture != nullptr) return;
    auto* rigidbody = collider.gameObject()->GetComponent<Rigidbody2D>();
    Body& body = rigidbody != nullptr && rigidbody->m_body != nullptr ? BodyOf(*rigidbody->m_body)
                                                                      : CreateBody(*collider.transform(), nullptr);
    Attach(collider, body);
    m_colliders.push_back(&collider);
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) { Leave(collider, true); }

void PhysicsWorld::RebuildCollider(Collider2D& collider) {
    if (collider.m_fixture == nullptr) return;
    Body& body = BodyOf(*collider.m_fixture->GetBody());
    RemoveFixture(collider);
    Attach(collider, body);
}

void PhysicsWorld::OnColliderDestroyed(Collider2D& collider) {
    Leave(collider, true);
    m_triggers.DeliverPendingFor(collider);
}

void PhysicsWorld::ForgetCollider(Collider2D& collider) { Leave(collider, false); }

bool PhysicsWorld::ContainsPoint(const Collider2D& collider, Vector2 point) {
    if (collider.m_fixture == nullptr) return false;
    SyncTransforms();
    return collider.m_fixture->TestPoint(b2Vec2(point.x, point.y));
}

void PhysicsWorld::AddRigidbody(Rigidbody2D& rigidbody) {
    if (rigidbody.m_body != nullptr) return;
    Body& body = CreateBody(*rigidbody.transform(), &rigidbody);
    rigidbody.m_body = body.body;
    if (rigidbody.bodyType() != RigidbodyType2D::Kinematic) {
        body.body->SetLinearVelocity(b2Vec2(rigidbody.m_velocity.x, rigidbody.m_velocity.y));
        body.body->SetAngularVelocity(rigidbody.m_angularVelocity * kDegreesToRadians);
    }
    for (Collider2D* collider : rigidbody.gameObject()->GetComponents<Collider2D>()) {
        if (collider->m_fixture != nullptr) MoveCollider(*collider, body);
    }
    rigidbody.ApplySettings();
}

void PhysicsWorld::RemoveRigidbody(Rigidbody2D& rigidbody) {
    if (rigidbody.m_body == nullptr) return;
    Body& body = BodyOf(*rigidbody.m_body);
    const std::vector<Collider2D*> colliders = body.colliders;
    for (Collider2D* collider : colliders) MoveCollider(*collider, CreateBody(*collider->transform(), nullptr));
    rigidbody.m_body = nullptr;
    DestroyBody(body);
}

void PhysicsWorld::ForgetRigidbody(Rigidbody2D& rigidbody) { RemoveRigidbody(rigidbody); }

void PhysicsWorld::ApplyMass(Rigidbody2D& rigidbody) {
    b2Body* body = rigidbody.m_body;
    if (body == nullptr || body->GetType() != b2_dynamicBody) return;
    const float mass = std::isfinite(rigidbody.m_mass) && rigidbody.m_mass > 0.0f ? rigidbody.m_mass : 1e-4f;
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    if (data.mass > 0.0f) {
        data.I *= mass / data.mass;  // same shape, other density: inertia scales with the mass
    } else {
        data.I = 0.0f;
    }
    data.mass = mass;
    body->SetMassData(&data);
}

int PhysicsWorld::LayerOf(const Collider2D& collider) { return collider.m_syncedLayer; }

Collider2D* PhysicsWorld::ColliderOf(const b2Fixture& fixture) {
    // Box2D 2.4 offers user data only through a non-const accessor; reading it changes nothing.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

void PhysicsWorld::DetachAll() {
    for (Collider2D* collider : m_colliders) {
        collider->m_fixture = nullptr;
        collider->m_proxy = -1;
    }
    for (const auto& body : m_bodies) {
        if (body->rigidbody != nullptr) body->rigidbody->m_body = nullptr;
    }
}

PhysicsWorld::Body& PhysicsWorld::BodyOf(const b2Body& body) {
    return *reinterpret_cast<Body*>(const_cast<b2Body&>(body).GetUserData().pointer);
}

PhysicsWorld::Body& PhysicsWorld::CreateBody(Transform& transform, Rigidbody2D* rigidbody) {
    auto record = std::make_unique<Body>();
    record->transform = &transform;
    record->rigidbody = rigidbody;
    const Pose pose = ReadPose(transform);
    b2BodyDef definition;
    definition.type = rigidbody != nullptr ? Box2dBodyType(rigidbody->bodyType()) : b2_staticBody;
    if (pose.IsFinite()) {
        definition.position.Set(pose.x, pose.y);
        definition.angle = pose.rotation * kDegreesToRadians;
    }
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(record.get());
    record->body = m_world->CreateBody(&definition);
    record->bodyPosition = definition.position;
    record->bodyAngle = definition.angle;
    record->index = m_bodies.size();
    m_bodies.push_back(std::move(record));
    m_tracked.push_back({&transform, pose});
    return *m_bodies.back();
}

void PhysicsWorld::DestroyBody(Body& body) {
    m_world->DestroyBody(body.body);
    const std::size_t index = body.index;
    if (index + 1 != m_bodies.size()) {
        std::swap(m_bodies[index], m_bodies.back());
        std::swap(m_tracked[index], m_tracked.back());
        m_bodies[index]->index = index;
    }
    m_bodies.pop_back();
    m_tracked.pop_back();
}

void PhysicsWorld::Attach(Collider2D& collider, Body& body) {
    // A shape can't be built from a broken scale; it gets the right one at the next sync.
    // A broken position alone does not stop it: the synced pose keeps this scale, so no
    // later sync would rebuild the shape.
    const Pose& pose = PoseOf(body);
    const bool finiteScale = std::isfinite(pose.scaleX) && std::isfinite(pose.scaleY);
    const Vector2 scale = finiteScale ? Vector2{pose.scaleX, pose.scaleY} : Vector2::one();
    b2FixtureDef definition;
    definition.density = 1.0f;
    definition.friction = kFriction;
    definition.isSensor = collider.isTrigger();
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    collider.m_fixture = collider.CreateFixture(*body.body, definition, scale);
    collider.m_syncedLayer = collider.gameObject()->layer();
    if (auto* list = LayerList(collider.m_syncedLayer)) list->push_back(&collider);
    body.colliders.push_back(&collider);
    if (body.rigidbody != nullptr) ApplyMass(*body.rigidbody);
}

void PhysicsWorld::RemoveFixture(Collider2D& collider) {
    Body& body = BodyOf(*collider.m_fixture->GetBody());
    body.body->DestroyFixture(collider.m_fixture);
    Unlayer(collider);
    collider.m_fixture = nullptr;
    collider.m_proxy = -1;
    std::erase(body.colliders, &collider);
    if (body.rigidbody != nullptr) ApplyMass(*body.rigidbody);
}

// Null for a layer no mask can name: its colliders are never in any query.
std::vector<Collider2D*>* PhysicsWorld::LayerList(int layer) {
    if (layer < 0 || layer >= LayerMask::kLayerCount) return nullptr;
    return &m_collidersOnLayer[static_cast<std::size_t>(layer)];
}

void PhysicsWorld::Unlayer(Collider2D& collider) {
    if (auto* list = LayerList(collider.m_syncedLayer)) std::erase(*list, &collider);
}

bool PhysicsWorld::FewFixturesInMask(int layerMask, std::size_t limit, std::vector<b2Fixture*>& out) const {
    out.clear();
    const LayerMask mask(layerMask);
    std::size_t count = 0;
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) {
        if (!mask.Contains(layer)) continue;
        count += m_collidersOnLayer[static_cast<std::size_t>(layer)].size();
        if (count > limit) return false;
    }
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) {
        if (!mask.Contains(layer)) continue;
        for (Collider2D* collider : m_collidersOnLayer[static_cast<std::size_t>(layer)])
            out.push_back(collider->m_fixture);
    }
    return true;
}

void PhysicsWorld::MoveCollider(Collider2D& collider, Body& destination) {
    Body& source = BodyOf(*collider.m_fixture->GetBody());
    RemoveFixture(collider);
    if (source.rigidbody == nullptr) DestroyBody(source);
    Attach(collider, destination);
}

void PhysicsWorld::SyncBody(Body& body) {
    const Pose now = ReadPose(*body.transform);
    Pose& synced = PoseOf(body);
    if (now == synced) return;
    if (!now.IsFinite()) {
        if (!body.reportedBadPose) {
            Log::Error("'{}' has a non-finite position, rotation or scale; its colliders stay where they were",
                       body.transform->name());
            body.reportedBadPose = true;
        }
        return;
    }
    const bool moved = !now.SamePlace(synced);
    const bool rescaled = !now.SameScale(synced);
    synced = now;
    if (moved) {
        body.bodyPosition.Set(now.x, now.y);
        body.bodyAngle = now.rotation * kDegreesToRadians;
        body.body->SetTransform(body.bodyPosition, body.bodyAngle);
    }
    if (rescaled) {
        const std::vector<Collider2D*> colliders = body.colliders;
        for (Collider2D* collider : colliders) RebuildCollider(*collider);
    }
}

// Box2D solves every awake kinematic body as an island of its own and times each island on
// the system clock, so a field of walking enemies would spend most of the step there. A
// kinematic body with no dynamic body near it (Box2D makes contacts only with dynamic
// ones) is moved here instead, by its velocity as Box2D would, and stays asleep for Box2D.
// One with a dynamic body near is left to Box2D with its velocity, so what it meets is
// pushed as before.
bool PhysicsWorld::MoveKinematicBodies(float stepSeconds) {
    bool anyDynamic = false;
    for (const auto& record : m_bodies) {
        b2Body& body = *record->body;
        if (body.GetType() == b2_dynamicBody) anyDynamic = true;
        if (record->rigidbody == nullptr || body.GetType() != b2_kinematicBody) continue;
        const Rigidbody2D& rigidbody = *record->rigidbody;
        const b2Vec2 velocity(rigidbody.m_velocity.x, rigidbody.m_velocity.y);
        const float spin = rigidbody.m_angularVelocity * kDegreesToRadians;
        if (body.GetContactList() != nullptr) {
            body.SetLinearVelocity(velocity);
            body.SetAngularVelocity(spin);
            continue;
        }
        if (body.IsAwake()) body.SetAwake(false);
        if (velocity.x == 0.0f && velocity.y == 0.0f && spin == 0.0f) continue;
        // The same limits per step as Box2D's own integration.
        b2Vec2 translation = stepSeconds * velocity;
        if (b2Dot(translation, translation) > b2_maxTranslationSquared)
            translation *= b2_maxTranslation / translation.Length();
        const float rotation = std::clamp(stepSeconds * spin, -b2_maxRotation, b2_maxRotation);
        const float angle = body.GetAngle() + rotation;
        const b2Transform next(body.GetPosition() + translation, b2Rot(angle));
        LeadProxies(*record, next, translation);
        body.SetTransform(next.p, angle);
    }
    return anyDynamic;
}

// Box2D keeps a shape in its broad-phase tree inside a box a margin larger than the shape,
// and moves it in the tree (a walk from the root, slower the more shapes there are) when
// the shape leaves that box. A body Box2D moves gets a box stretched the way it goes; one
// moved with SetTransform, as here, does not, and would go through the tree every few
// steps. So a shape about to leave its box gets a new one first, stretched ahead of it by
// two and a half margins (Box2D shrinks a box stretched by more than four), which lasts
// three and a half times as long.
void PhysicsWorld::LeadProxies(Body& body, const b2Transform& next, b2Vec2 translation) {
    // Box2D stretches a box by b2_aabbMultiplier times the displacement it is given.
    constexpr float kLead = 2.5f * b2_aabbExtension / b2_aabbMultiplier;
    const float length = translation.Length();
    const b2Vec2 lead = length > 0.0f ? (kLead / length) * translation : b2Vec2(0.0f, 0.0f);
    b2BroadPhase& broadPhase = BroadPhase();
    for (Collider2D* collider : body.colliders) {
        if (collider->m_proxy < 0) collider->m_proxy = FindProxy(*collider->m_fixture);
        if (collider->m_proxy < 0) continue;
        b2AABB box;
        collider->m_fixture->GetShape()->ComputeAABB(&box, next, 0);
        if (!broadPhase.GetFatAABB(collider->m_proxy).Contains(box)) broadPhase.MoveProxy(collider->m_proxy, box, lead);
    }
}

b2BroadPhase& PhysicsWorld::BroadPhase() {
    // The world hands out its contact manager read-only, but owns it; this world is ours.
    return const_cast<b2ContactManager&>(m_world->GetContactManager()).m_broadPhase;
}

int PhysicsWorld::FindProxy(const b2Fixture& fixture) {
    struct Finder {
        const b2BroadPhase* broadPhase;
        const b2Fixture* fixture;
        int found = -1;
        bool QueryCallback(int proxy) {
            if (static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxy))->fixture != fixture) return true;
            found = proxy;
            return false;
        }
    };
    const b2BroadPhase& broadPhase = BroadPhase();
    Finder finder{&broadPhase, &fixture};
    broadPhase.Query(&finder, fixture.GetAABB(0));
    return finder.found;
}

void PhysicsWorld::SyncLayers() {
    const std::uint64_t changes = World::Get().layerChanges();
    if (changes == m_layersSyncedAt) return;
    m_layersSyncedAt = changes;
    for (Collider2D* collider : m_colliders) {
        const int layer = collider->gameObject()->layer();
        if (layer == collider->m_syncedLayer) continue;
        Unlayer(*collider);
        collider->m_syncedLayer = layer;
        if (auto* list = LayerList(layer)) list->push_back(collider);
        collider->m_fixture->Refilter();
    }
}

void PhysicsWorld::WriteBack() {
    for (const auto& record : m_bodies) {
        Body& body = *record;
        if (body.body->GetType() == b2_staticBody) continue;
        const b2Vec2 position = body.body->GetPosition();
        const float angle = body.body->GetAngle();
        const bool moved = position != body.bodyPosition;
        const bool turned = angle != body.bodyAngle;
        if (!moved && !turned) continue;
        Transform& transform = *body.transform;
        if (moved) transform.SetPosition(Vector3(position.x, position.y, transform.position().z));
        if (turned) transform.SetRotation(angle / kDegreesToRadians);
        body.bodyPosition = position;
        body.bodyAngle = angle;
        PoseOf(body) = ReadPose(transform);
    }
}

void PhysicsWorld::Leave(Collider2D& collider, bool reportExit) {
    if (collider.m_fixture == nullptr) return;
    m_triggers.EndContacts(collider, reportExit);
    Body& body = BodyOf(*collider.m_fixture->GetBody());
    RemoveFixture(collider);
    if (body.rigidbody == nullptr) DestroyBody(body);
    std::erase(m_colliders, &collider);
}

}  // namespace engine
