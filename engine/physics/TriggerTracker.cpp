#include "engine/physics/TriggerTracker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeOverlap.h"

#include <box2d/box2d.h>

namespace engine {
namespace {

class FixtureCollector final : public b2QueryCallback {
public:
    explicit FixtureCollector(std::vector<b2Fixture*>& found) : m_found(found) {}
    bool ReportFixture(b2Fixture* fixture) override {
        m_found.push_back(fixture);
        return true;
    }

private:
    std::vector<b2Fixture*>& m_found;
};

// Colliders that move as one never touch: those of one object, and those under the same
// rigidbody (its object's and its children's).
bool MoveAsOne(const Collider2D& a, const Collider2D& b) {
    if (a.gameObject() == b.gameObject()) return true;
    if (a.transform()->root() != b.transform()->root()) return false;
    const Rigidbody2D* carrier = a.gameObject()->GetComponentInParent<Rigidbody2D>();
    return carrier != nullptr && carrier == b.gameObject()->GetComponentInParent<Rigidbody2D>();
}

}  // namespace

void TriggerTracker::Detect(const b2World& world, const std::vector<Collider2D*>& colliders,
                            const LayerCollisionMatrix& matrix) {
    std::map<PairKey, Contact> touching;
    std::vector<b2Fixture*> candidates;
    FixtureCollector collector(candidates);
    for (Collider2D* trigger : colliders) {
        if (!trigger->isTrigger()) continue;
        const b2Fixture& fixture = *trigger->m_fixture;
        b2AABB box;
        fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
        candidates.clear();
        world.QueryAABB(&collector, box);
        for (const b2Fixture* candidate : candidates) {
            Collider2D* other = PhysicsWorld::ColliderOf(*candidate);
            if (MoveAsOne(*trigger, *other)) continue;
            if (!matrix.Collides(PhysicsWorld::LayerOf(*trigger), PhysicsWorld::LayerOf(*other))) continue;
            const PairKey key = KeyOf(*trigger, *other);
            if (touching.contains(key) || !FixturesOverlap(fixture, *candidate)) continue;
            const bool triggerFirst = key.first == trigger->GetInstanceID();
            touching.emplace(key, triggerFirst ? Contact{trigger, other} : Contact{other, trigger});
        }
    }
    for (const auto& [key, contact] : m_contacts) {
        if (!touching.contains(key)) m_pending.push_back({false, contact});
    }
    for (const auto& [key, contact] : touching) {
        if (m_contacts.contains(key) || CancelPendingStop(key)) continue;
        m_pending.push_back({true, contact});
    }
    m_contacts = std::move(touching);
}

// A collider that left the world and came back before this step (a pooled copy handed out
// again where it was) still touches: its contact goes on, and the queued stop must not
// reach the new copy.
bool TriggerTracker::CancelPendingStop(const PairKey& key) {
    for (Notice& notice : m_pending) {
        if (notice.enter || notice.delivered) continue;
        const Collider2D* first = notice.pair.first.Get();
        const Collider2D* second = notice.pair.second.Get();
        if (first == nullptr || second == nullptr || KeyOf(*first, *second) != key) continue;
        notice.delivered = true;
        return true;
    }
    return false;
}

void TriggerTracker::EndContacts(const Collider2D& collider, bool report) {
    const std::uint64_t id = collider.GetInstanceID();
    for (auto entry = m_contacts.begin(); entry != m_contacts.end();) {
        if (entry->first.first != id && entry->first.second != id) {
            ++entry;
            continue;
        }
        if (report) m_pending.push_back({false, entry->second});
        entry = m_contacts.erase(entry);
    }
}

void TriggerTracker::DeliverPendingFor(Collider2D& dying) {
    // The other side hears of it only while it is still in the world (not disabled, not
    // going down with the same object). The dying collider's own object hears of it when
    // only the component is destroyed.
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        if (m_pending[i].delivered) continue;
        Collider2D* first = m_pending[i].pair.first.Get();
        Collider2D* second = m_pending[i].pair.second.Get();
        if (first != &dying && second != &dying) continue;
        m_pending[i].delivered = true;
        Collider2D* other = first == &dying ? second : first;
        if (other == nullptr || other->m_fixture == nullptr) continue;
        const bool enter = m_pending[i].enter;
        Notify(*other->gameObject(), dying, enter);
        if (dying.IsDestroyRequested()) Notify(*dying.gameObject(), *other, enter);
    }
}

void TriggerTracker::Dispatch() {
    if (m_dispatching) return;  // a handler's change is queued and picked up by the running loop
    m_dispatching = true;
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        if (m_pending[i].delivered) continue;
        m_pending[i].delivered = true;
        const Notice notice = m_pending[i];  // handlers may queue more and move the list
        Deliver(notice);
    }
    m_pending.clear();
    m_dispatching = false;
}

TriggerTracker::PairKey TriggerTracker::KeyOf(const Collider2D& a, const Collider2D& b) {
    const std::uint64_t idA = a.GetInstanceID();
    const std::uint64_t idB = b.GetInstanceID();
    return idA < idB ? PairKey{idA, idB} : PairKey{idB, idA};
}

void TriggerTracker::Deliver(const Notice& notice) {
    Collider2D* first = notice.pair.first.Get();
    Collider2D* second = notice.pair.second.Get();
    if (first == nullptr || second == nullptr) return;
    Notify(*first->gameObject(), *second, notice.enter);
    if (notice.pair.first.Get() != nullptr) Notify(*second->gameObject(), *first, notice.enter);
}

void TriggerTracker::Notify(GameObject& object, Collider2D& other, bool enter) {
    std::vector<Ref<Behaviour>> listeners;
    for (const auto& component : object.components()) {
        auto* behaviour = component->AsBehaviour();
        if (behaviour != nullptr && dynamic_cast<ITriggerListener*>(behaviour) != nullptr)
            listeners.emplace_back(behaviour);
    }
    for (const Ref<Behaviour>& listener : listeners) {
        Behaviour* behaviour = listener.Get();
        if (behaviour == nullptr || !behaviour->awoken() || !behaviour->isActiveAndEnabled()) continue;
        auto* receiver = dynamic_cast<ITriggerListener*>(behaviour);
        if (enter)
            receiver->OnTriggerEnter2D(other);
        else
            receiver->OnTriggerExit2D(other);
    }
}

}  // namespace engine
