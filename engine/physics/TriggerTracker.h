#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class b2World;

namespace engine {

class Collider2D;
class GameObject;
class LayerCollisionMatrix;

// Which collider pairs touch with at least one trigger among them, found by overlap tests
// after every step. Box2D only makes sensor contacts when one body is dynamic; testing
// the shapes ourselves reports every pair alike (static, kinematic or dynamic) and never
// runs game code while the world is locked. Starts and stops are queued and delivered in
// a reproducible order (stops first, then starts, each by creation order of the pair).
class TriggerTracker {
public:
    void Detect(const b2World& world, const std::vector<Collider2D*>& colliders, const LayerCollisionMatrix& matrix);
    // Ends every contact of a collider that leaves the world; the stops are delivered with
    // the next dispatch, unless the collider is back and the pair touches again by the next
    // step (the contact then simply goes on). With report false they are dropped instead.
    void EndContacts(const Collider2D& collider, bool report);
    // Delivers now the stops still queued for a collider about to be freed, to the other
    // side of each pair while it is in the world, since a later dispatch could not name
    // the freed collider.
    void DeliverPendingFor(Collider2D& dying);
    void Dispatch();

private:
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    struct Contact {
        Ref<Collider2D> first;
        Ref<Collider2D> second;
    };
    struct Notice {
        bool enter = false;
        Contact pair;
        bool delivered = false;
    };

    static PairKey KeyOf(const Collider2D& a, const Collider2D& b);
    // Drops a queued, undelivered stop of that pair; false when there is none.
    bool CancelPendingStop(const PairKey& key);
    static void Deliver(const Notice& notice);
    static void Notify(GameObject& object, Collider2D& other, bool enter);

    std::map<PairKey, Contact> m_contacts;
    std::vector<Notice> m_pending;
    bool m_dispatching = false;
};

}  // namespace engine
