/*
 * Builds a small playable board for tests and moves a scripted pointer over it. SetUp creates the
 * data objects, unit pools, camera and input in that order, runs a frame, and then adds the board,
 * which depends on all of them. Tests set the slots with Layout and write pointer steps for coming
 * frames, by hand or through DragPath; Play runs the frames until the script is done. Describe and
 * the bookkeeping check then read the result back from the slots and the pools.
 */
#pragma once

#include "board/BoardController.h"
#include "board/GunNumberUI.h"
#include "board/Node.h"
#include "board/NodeItem.h"
#include "combat/ChickenController.h"
#include "combat/GunBonusReceiver.h"
#include "combat/GunController.h"
#include "data/CatalogLoader.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Prefs.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ObjectPooler.h"
#include "framework/PoolersManager.h"
#include "level/GameController.h"
#include "tests/support/HeadlessTest.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Brasswing::test_kit {

// The fallback is a relative path, so without the variable the tests must be started from the
// folder that holds "assets".
inline std::filesystem::path ProjectAssets() {
    const char* folder = std::getenv("BRASSWING_ASSETS");
    return folder ? std::filesystem::path(folder) : std::filesystem::path("assets");
}

// A unit as the board sees it: two sprites, a number label, the unit and its gun.
inline void BuildTestUnit(engine::GameObject& root, std::shared_ptr<GunStatSO> stat) {
    auto* body = root.AddComponent<engine::SpriteRenderer>();
    body->SetSortingLayerName("Gameplay");
    engine::GameObject* gunObject = engine::GameObject::Create("Gun", root.transform());
    auto* gunSprite = gunObject->AddComponent<engine::SpriteRenderer>();
    gunSprite->SetSortingLayerName("Gameplay");
    // One above the body, which stays at 0, so the gun is drawn in front of it.
    gunSprite->SetSortingOrder(1);
    auto* gun = gunObject->AddComponent<GunController>();
    gun->SetStat(std::move(stat));
    gunObject->AddComponent<GunBonusReceiver>();
    engine::GameObject* labelObject = engine::GameObject::Create("Number", root.transform());
    auto* text = labelObject->AddComponent<engine::TextMesh>();
    auto* label = labelObject->AddComponent<GunNumberUI>();
    // One text mesh serves as both canvas and text element, so a test reads the label's draw order
    // and its digits from the same object.
    label->canvas = text;
    label->SetNumberText(text);
    root.AddComponent<ChickenController>()->SetGunController(gun);
    auto* item = root.AddComponent<NodeItem>();
    item->numberGUI = label;
    // The order is part of the contract: tests read index 0 as the body and index 1 as the gun.
    item->SetSpriteRenderers({body, gunSprite});
}

// The delete button as the scene will wire it: pointer enter and exit over a box, and the
// release over it (which a button reports as its exit).
class DeleteZone : public engine::Behaviour {
public:
    engine::Vector2 centre;
    // Around the button's centre at (0, -3) this covers x from -0.8 to 0.8 and y from -3.8 to
    // -2.2.
    float halfSize = 0.8f;

    // Turns the pointer position into enter and exit calls by comparing this frame with the last
    // one. Enter is checked first, so a pointer that arrives and is released in the same frame
    // still gives an enter followed by an exit.
    void Update() override {
        const engine::Camera* camera = engine::Camera::main();
        const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
        const bool inside = std::abs(world.x - centre.x) <= halfSize && std::abs(world.y - centre.y) <= halfSize;
        BoardController* board = BoardController::Ins();
        if (inside && !m_inside) board->EnterToDestroyBtn();
        if ((!inside && m_inside) || (inside && engine::Input::GetMouseButtonUp(0))) board->ExitFromDestroyBtn();
        // A release counts as having left, so the exit is not reported a second time when the
        // pointer moves away. A pointer that stays over the box is reported as entering again on
        // the next frame.
        m_inside = inside && !engine::Input::GetMouseButtonUp(0);
    }

private:
    bool m_inside = false;
};

// The board of a level with three battle slots (0-2) and three bench slots (3-5) in one
// row, the real catalog and save data, pools of test units and a scripted pointer.
class BoardFixture : public test::HeadlessTest {
protected:
    static constexpr int kSlotLayer = 8;
    static constexpr int kSlots = 6;
    // Slots are 1.8 wide, so this leaves a gap of 0.2 between neighbours and no point belongs to
    // two of them.
    static constexpr float kSlotSpacing = 2.0f;
    static inline const engine::Vector2 kEmptySpace{0.0f, 3.0f};
    static inline const engine::Vector2 kDeleteButton{0.0f, -3.0f};

    // The order matters. The preferences are replaced before any component can read them, and the
    // first frame runs the catalog's start-up. The level number is written after that and before
    // the board exists, as the board picks its starting units by it.
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        assets = CatalogLoader::Load(ProjectAssets());
        BuildData();
        BuildPools();
        BuildCamera();
        BuildInput();
        RunFrames(1);
        // After the catalog's start-up, which loads (or prepares) the save data.
        saveData->curLevelId = levelId;
        BuildBoard();
        RunFrames(1);
    }
    void BuildData() {
        engine::GameObject* data = engine::GameObject::Create("Data");
        data->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
        saveData = data->AddComponent<UserDataHandler>();
        catalog = data->AddComponent<DataGroup>();
        catalog->UseCatalog(assets);
    }

    // Each unit type gets a template and a pool under the same key, which is how a slot asking for
    // a type's pool key ends up with a unit of that type.
    void BuildPools() {
        auto pooler = std::make_shared<Vessik::ObjectPooler>();
        pooler->id = "test";
        for (std::size_t type = 0; type < assets.gunShop->gunStats.size(); ++type) {
            const std::shared_ptr<GunStatSO> stat = assets.gunShop->gunStats[type];
            // The lambda holds its own share of the stat, so it can build copies long after this
            // loop has ended, and all copies of a type share one stat object.
            engine::Templates::Register(stat->poolKey, [stat](engine::GameObject& root) { BuildTestUnit(root, stat); });
            Vessik::Pool pool;
            pool.id = stat->poolKey;
            pool.templateObject = stat->poolKey;
            // Fewer than some layouts need: six units of one type go beyond two copies, so the
            // pool has to grow.
            pool.startingQuantity = 2;
            pooler->pools.push_back(pool);
        }
        engine::GameObject* object = engine::GameObject::Create("Pools");
        // Kept inactive until the list is set, so that the manager does not start up without its
        // pools.
        object->SetActive(false);
        pools = object->AddComponent<Vessik::PoolersManager>();
        pools->objectPoolers = {pooler};
        object->SetActive(true);
    }

    void BuildCamera() {
        engine::GameObject* object = engine::GameObject::Create("Camera");
        object->SetTag(engine::Camera::kMainCameraTag);
        camera = object->AddComponent<engine::Camera>();
    }

    void BuildInput() {
        auto source = std::make_unique<engine::ScriptedInputSource>();
        // Taken before the source is moved into the input system, which owns it from then on. The
        // pointer is good only as long as inputSystem lives.
        script = source.get();
        // Tests speak in world positions while the input works in screen positions. The conversion
        // looks up the camera when it is called, so the camera must exist by the time a step is
        // played.
        script->SetWorldToScreen([this](engine::Vector2 world) {
            const engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
            return engine::Vector2{screen.x, screen.y};
        });
        inputSystem = std::make_unique<engine::InputSystem>(std::move(source));
        // Only a plain pointer is handed over; the fixture keeps the ownership.
        engine::Application::AddSystem(inputSystem.get());
    }

    void BuildBoard() {
        std::vector<Node*> nodes;
        for (int i = 0; i < kSlots; ++i) {
            engine::GameObject* slot = engine::GameObject::Create(fmt::format("Slot {}", i));
            slot->transform()->SetPosition({SlotX(i), 0.0f, 0.0f});
            slot->SetLayer(kSlotLayer);
            slot->AddComponent<engine::BoxCollider2D>()->SetSize({1.8f, 1.8f});
            Node* node = slot->AddComponent<Node>();
            node->nodeType = i < 3 ? NodeType::Battle : NodeType::Static;
            nodes.push_back(node);
        }
        engine::GameObject* object = engine::GameObject::Create("Board");
        // Inactive while nodes and ray layer are set, for the same reason as the pools: the board
        // must find both when it starts.
        object->SetActive(false);
        board = object->AddComponent<BoardController>();
        board->SetNodes(nodes);
        // The board takes a bit mask and not a layer number: layer 8 becomes 1 << 8 = 256.
        board->SetRayLayer(1 << kSlotLayer);
        object->SetActive(true);
        engine::GameObject::Create("Delete Button")->AddComponent<DeleteZone>()->centre = kDeleteButton;
    }

    // Centres the row on zero: slot 0 lies at (0 - 2.5) * 2 = -5 and slot 5 at 5.
    static float SlotX(int slot) { return (static_cast<float>(slot) - 2.5f) * kSlotSpacing; }
    static engine::Vector2 SlotPoint(int slot) { return {SlotX(slot), 0.0f}; }

    // Empties the board, then places units of the given types (-1 leaves a slot empty).
    void Layout(const std::vector<int>& types) {
        // All slots are cleared before the first is filled, so units handed back here are
        // available again for the new layout. A unit goes to its pool while its slot is still
        // Full, and the slot is marked Empty afterwards.
        for (int i = 0; i < kSlots; ++i) {
            Node* node = board->GetNodeById(i);
            if (node->state == NodeState::Full && node->CurNodeItem()) node->CurNodeItem()->BackToPool();
            node->ChangeStateTo(NodeState::Empty);
        }
        for (int i = 0; i < kSlots; ++i) {
            // The list must have an entry for each of the six slots, and every type from 0 up must
            // exist in the catalog.
            const int type = types[static_cast<std::size_t>(i)];
            if (type >= 0) board->GetNodeById(i)->CreateItem(type, assets.gunShop->gunStats[type]->poolKey);
        }
    }

    // The types on the slots, "." for an empty one: "0 0 1 . 11 11".
    std::string Describe() const {
        std::string text;
        for (int i = 0; i < kSlots; ++i) {
            const Node* node = board->GetNodeById(i);
            if (!text.empty()) text += ' ';
            // A slot that is Full but has no unit also reads as ".", so the text alone cannot
            // reveal it; the bookkeeping check below does.
            text +=
                node->state == NodeState::Full && node->CurNodeItem() ? std::to_string(node->CurNodeItem()->Id()) : ".";
        }
        return text;
    }

    // Every unit in play stands on exactly one Full slot that points back at it.
    void ExpectNoUnitLostOrDuplicated() const {
        int onSlots = 0;
        for (int i = 0; i < kSlots; ++i) {
            const Node* node = board->GetNodeById(i);
            if (node->state != NodeState::Full) continue;
            ++onSlots;
            const NodeItem* item = node->CurNodeItem();
            // A failed ASSERT leaves only this helper, so the calling test still runs on.
            ASSERT_NE(item, nullptr) << "slot " << i << " is Full without a unit";
            EXPECT_TRUE(item->gameObject()->activeInHierarchy()) << "slot " << i << " holds a pooled unit";
            EXPECT_EQ(item->GetNode(), node) << "the unit of slot " << i << " names another home";
            EXPECT_EQ(item->transform()->parent(), node->transform()) << "the unit of slot " << i << " is not on it";
        }
        // The loop sees only units that stand on slots. Comparing with the pools' own count also
        // finds a unit that is active but stands nowhere.
        EXPECT_EQ(ActiveUnits(), onSlots) << "units in play that stand on no slot, or slots sharing one";
        EXPECT_EQ(board->CarryingNode(), nullptr);
        EXPECT_EQ(BoardController::state, BoardState::None);
    }

    int PooledCopies() const {
        std::size_t count = 0;
        // Counts idle copies as well as those in play, so the total changes only when the pools
        // themselves gain or lose copies.
        for (const auto& item : pools->poolerItems()) count += item.pooledObjects.size();
        return static_cast<int>(count);
    }

    int ActiveUnits() const {
        int count = 0;
        for (const auto& item : pools->poolerItems()) {
            for (std::size_t i = 0; i < item.pooledObjects.size(); ++i) {
                const engine::GameObject* copy = item.pooledObjects[i];
                // Empty entries and copies without a NodeItem are passed over, so a pooled object
                // that is no unit does not count.
                if (copy && copy->activeInHierarchy() && copy->GetComponent<NodeItem>()) ++count;
            }
        }
        return count;
    }

    // Plays the script from the next frame on until it has finished, plus one frame.
    void Play() {
        // The limit of 200 frames keeps a script that does not finish from hanging the test run.
        for (int guard = 0; guard < 200 && !script->finished(); ++guard) RunFrames(1);
        RunFrames(1);
    }
    // The script counts the frames already played, so one more is the first that can still be
    // given a step.
    int NextFrame() const { return script->frame() + 1; }
    void DragPath(const std::vector<engine::Vector2>& points, int framesPerLeg = 4) {
        // With one leg and a press on frame f, the moves fall on f+1 to f+4 and the release on
        // f+5; a second leg puts the release on f+9. At least one point is needed, and a single
        // point gives a press and a release in place.
        int frame = NextFrame();
        script->Press(frame, points.front(), engine::ScriptedInputSource::Space::World);
        for (std::size_t leg = 1; leg < points.size(); ++leg) {
            for (int step = 1; step <= framesPerLeg; ++step) {
                // Runs from 0.25 to 1 in four steps, so the last move of a leg lands on its end
                // point.
                const float t = static_cast<float>(step) / static_cast<float>(framesPerLeg);
                script->Move(frame + step, engine::Vector2::Lerp(points[leg - 1], points[leg], t),
                             engine::ScriptedInputSource::Space::World);
            }
            frame += framesPerLeg;
        }
        script->Release(frame + 1, points.back(), engine::ScriptedInputSource::Space::World);
        Play();
    }

    // Must be set before SetUp runs, for example in the constructor of a derived fixture.
    int levelId = 0;
    CatalogAssets assets;
    UserDataHandler* saveData = nullptr;
    DataGroup* catalog = nullptr;
    Vessik::PoolersManager* pools = nullptr;
    engine::Camera* camera = nullptr;
    engine::ScriptedInputSource* script = nullptr;
    std::unique_ptr<engine::InputSystem> inputSystem;
    BoardController* board = nullptr;
};

}  // namespace Corvane::Brasswing::test_kit
