/*
 * Places a thin trigger strip at x -2.55 and attaches the shield line to it.
 */
#include "prefabs/ShieldLinePrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"

namespace Corvane::Brasswing {

ShieldLine* ShieldLinePrefab::Build() {
    engine::GameObject* line = engine::GameObject::Create("Shield Line");
    line->transform()->SetPosition({kLineX, 2.4f, 0.0f});
    auto* trigger = line->AddComponent<engine::BoxCollider2D>();
    // Centred at y 2.4, a height of 8 spans -1.6 to 6.4, past the outer lanes at -0.8 and 5.6.
    trigger->SetSize({0.3f, 8.0f});
    trigger->SetIsTrigger(true);
    return line->AddComponent<ShieldLine>();
}

}  // namespace Corvane::Brasswing
