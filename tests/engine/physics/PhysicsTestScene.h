/*
 * Gives the physics tests a headless world, builders for box and circle objects, and a log of
 * trigger contacts. A test builds objects, attaches journals to those whose callbacks matter, runs
 * frames and compares the strings that came out. Journals attached through one fixture append to
 * the same vector, so the order of entries is also the order of delivery across objects.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ITriggerListener.h"
#include "tests/support/HeadlessTest.h"

#include <string>
#include <vector>

namespace test {

// Records every trigger contact its object hears of as "<own name> enter <other name>".
class TriggerJournal : public engine::Behaviour, public engine::ITriggerListener {
public:
    explicit TriggerJournal(std::vector<std::string>* journal) : m_journal(journal) {}
    void OnTriggerEnter2D(engine::Collider2D& other) override { Write("enter", other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Write("exit", other); }

private:
    void Write(const char* what, const engine::Collider2D& other) {
        m_journal->push_back(name() + " " + what + " " + other.name());
    }
    std::vector<std::string>* m_journal;
};

// A headless world stepping physics exactly once per frame, with shape builders.
class PhysicsTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // RunFrames(50) therefore covers 50 steps of 0.02 s, one second of simulated time.
        runner = engine::HeadlessRunner(engine::Time::kFixedDeltaTime);
    }

    static engine::GameObject* Box(const std::string& name, engine::Vector2 position, engine::Vector2 size = {1, 1},
                                   bool trigger = false) {
        engine::GameObject* object = engine::GameObject::Create(name);
        // Placed before the collider is added, so the shape never exists at the default position.
        object->transform()->SetPosition(position);
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return object;
    }

    static engine::GameObject* Circle(const std::string& name, engine::Vector2 position, float radius = 0.5f,
                                      bool trigger = false) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* circle = object->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetIsTrigger(trigger);
        return object;
    }

    // The component keeps a bare pointer to the fixture's vector, so clearing that vector between
    // phases is enough to start a fresh expectation.
    TriggerJournal* Listen(engine::GameObject* object) { return object->AddComponent<TriggerJournal>(&journal); }

    std::vector<std::string> journal;
};

}  // namespace test
