#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Vector2.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerTracker.h"

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// The Box2D world behind colliders, bodies and queries, run as the engine's physics step:
// sync every body to its Transform, step, write moving bodies back, then report trigger
// contacts. It joins the frame loop when it is installed and leaves it when the Runtime
// goes. Bodies are made when a collider or rigidbody comes into the world (enabled on an
// active object) and go when it leaves. It also keeps the names of the physics layers.
// Internal to the physics module; game code uses Physics2D, LayerMask and the components.
class PhysicsWorld final : public EngineSystem {
public:
    // The current Runtime's physics world (installed with Runtime::Install<PhysicsWorld>()).
    static PhysicsWorld& Get();

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Shapes never get thinner than this (Box2D refuses shapes without area).
    static constexpr float kMinimumExtent = 0.001f;

    static b2BodyType Box2dBodyType(RigidbodyType2D type);

    b2World& box2dWorld() { return *m_world; }
    LayerCollisionMatrix& collisionMatrix() { return m_matrix; }
    // Layer n's name is entry n; unnamed layers are empty.
    std::array<std::string, LayerMask::kLayerCount>& layerNames() { return m_layerNames; }
    Vector2 gravity() const;
    void SetGravity(Vector2 value);

    void FixedStep(float stepSeconds) override;
    // Moves every body to where its Transform is now and rebuilds shapes whose world scale
    // changed. Cheap when nothing moved.
    void SyncTransforms();
    // Hands every collider its object's current physics layer; cheap when no layer changed.
    void SyncLayers();
    // The layer a collider in the world was last synced to, read without visiting its object.
    static int LayerOf(const Collider2D& collider);

    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void RebuildCollider(Collider2D& collider);
    void OnColliderDestroyed(Collider2D& collider);
    // Removes a collider freed without leaving the world first, reporting nothing.
    void ForgetCollider(Collider2D& collider);
    bool ContainsPoint(const Collider2D& collider, Vector2 point);

    void AddRigidbody(Rigidbody2D& rigidbody);
    void RemoveRigidbody(Rigidbody2D& rigidbody);
    void ForgetRigidbody(Rigidbody2D& rigidbody);
    // Gives the body the rigidbody's mass whatever the size of its shapes.
    void ApplyMass(Rigidbody2D& rigidbody);

    static Collider2D* ColliderOf(const b2Fixture& fixture);

    // The fixtures of every collider on the mask's layers when there are at most `limit`
    // of them, else nothing (and false). A probe for the one shield among hundreds of
    // enemies tests that shield alone instead of walking the crowd in the broad phase.
    bool FewFixturesInMask(int layerMask, std::size_t limit, std::vector<b2Fixture*>& out) const;

private:
    // Where a Transform was at the last sync, in world terms.
    struct Pose {
        float x = 0.0f;
        float y = 0.0f;
        float rotation = 0.0f;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        bool operator==(const Pose&) const = default;
        bool SamePlace(const Pose& other) const { return x == other.x && y == other.y && rotation == other.rotation; }
        bool SameScale(const Pose& other) const { return scaleX == other.scaleX && scaleY == other.scaleY; }
        bool IsFinite() const;
    };

    // One Box2D body: a rigidbody's, holding every collider of its object, or the static
    // body of one collider on an object without a rigidbody.
    struct Body {
        b2Body* body = nullptr;
        Transform* transform = nullptr;
        Rigidbody2D* rigidbody = nullptr;
        std::vector<Collider2D*> colliders;
        b2Vec2 bodyPosition{0.0f, 0.0f};
        float bodyAngle = 0.0f;
        // Its place in m_bodies and m_tracked.
        std::size_t index = 0;
        bool reportedBadPose = false;
    };

    // The Transform of each body with its last synced pose, packed tight because every
    // query walks them all.
    struct Tracked {
        const Transform* transform = nullptr;
        Pose pose;
    };

    class LayerFilter final : public b2ContactFilter {
    public:
        explicit LayerFilter(const LayerCollisionMatrix& matrix) : m_matrix(matrix) {}
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    private:
        const LayerCollisionMatrix& m_matrix;
    };

    // Lets every collider and rigidbody still in the world forget their Box2D parts.
    void DetachAll();
    static Pose ReadPose(const Transform& transform);
    Pose& PoseOf(const Body& body) { return m_tracked[body.index].pose; }
    static Body& BodyOf(const b2Body& body);
    Body& CreateBody(Transform& transform, Rigidbody2D* rigidbody);
    void DestroyBody(Body& body);
    void Attach(Collider2D& collider, Body& body);
    void RemoveFixture(Collider2D& collider);
    // Puts the collider on another body, freeing the static body it leaves.
    std::vector<Collider2D*>* LayerList(int layer);
    void Unlayer(Collider2D& collider);
    void MoveCollider(Collider2D& collider, Body& destination);
    void SyncBody(Body& body);
    // Returns whether any dynamic body is in the world.
    bool MoveKinematicBodies(float stepSeconds);
    void LeadProxies(Body& body, const b2Transform& next, b2Vec2 translation);
    b2BroadPhase& BroadPhase();
    int FindProxy(const b2Fixture& fixture);
    void WriteBack();
    void Leave(Collider2D& collider, bool reportExit);

    std::array<std::string, LayerMask::kLayerCount> m_layerNames;
    LayerCollisionMatrix m_matrix;
    LayerFilter m_filter{m_matrix};
    std::unique_ptr<b2World> m_world;
    std::vector<std::unique_ptr<Body>> m_bodies;
    std::vector<Tracked> m_tracked;
    // Transform::changeCount() when the tracked transforms were last compared.
    std::uint64_t m_syncedAtChange = 0;
    // World::layerChanges() when the colliders' layers were last compared.
    std::uint64_t m_layersSyncedAt = 0;
    // In the order they came into the world, so trigger reports are reproducible.
    std::vector<Collider2D*> m_colliders;
    // The same colliders by the layer they were last synced to.
    std::array<std::vector<Collider2D*>, LayerMask::kLayerCount> m_collidersOnLayer;
    TriggerTracker m_triggers;
};

}  // namespace engine
