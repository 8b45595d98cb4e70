#pragma once

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/HeadlessTest.h"

#include <memory>
#include <string>

namespace test {

// A 540 x 960 screen with an event system, one screen canvas and scripted pointer input.
// Elements are placed by their lower-left corner inside their parent (anchors and pivot at
// the lower left), so a rectangle reads as it lands on screen.
class UiTestScene : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Camera::SetScreenSize(540, 960);
        auto source = std::make_unique<engine::ScriptedInputSource>();
        script = source.get();
        input = std::make_unique<engine::InputSystem>(std::move(source));
        engine::Application::AddSystem(input.get());
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas = MakeCanvas("Canvas", 0);
    }
    void TearDown() override {
        engine::Application::RemoveSystem(input.get());
        HeadlessTest::TearDown();
    }

    static engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
        auto* made = engine::GameObject::Create(name)->AddComponent<engine::Canvas>();
        made->SetSortingOrder(sortingOrder);
        return made;
    }
    static engine::RectTransform* Root(engine::Canvas* of) { return of->rectTransform(); }

    static engine::RectTransform* Element(const std::string& name, engine::RectTransform* parent, engine::UiRect rect) {
        engine::GameObject* object = engine::GameObject::Create(name, parent->transform());
        auto* placed = object->AddComponent<engine::RectTransform>();
        placed->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        placed->SetPivot({0.0f, 0.0f});
        placed->SetAnchoredPosition(rect.min);
        placed->SetSizeDelta(rect.size);
        return placed;
    }
    static engine::Image* Box(const std::string& name, engine::RectTransform* parent, engine::UiRect rect) {
        return Element(name, parent, rect)->gameObject()->AddComponent<engine::Image>();
    }
    static engine::Button* MakeButton(const std::string& name, engine::RectTransform* parent, engine::UiRect rect,
                                      int* clicks) {
        engine::Image* image = Box(name, parent, rect);
        auto* button = image->gameObject()->AddComponent<engine::Button>();
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    // A 300-high view at the bottom left over a list of 20 rows of 50 (1000 high), held at
    // its top; the rows' parent is `listContent`.
    engine::ScrollRect* MakeList() {
        engine::RectTransform* view = Element("view", Root(canvas), {{0, 0}, {300, 300}});
        view->gameObject()->AddComponent<engine::Image>();
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        listContent = Element("content", view, {{0, 0}, {300, 1000}});
        listContent->SetAnchors({0, 1}, {0, 1});
        listContent->SetPivot({0, 1});
        listContent->SetAnchoredPosition({0, 0});
        listContent->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        for (int row = 0; row < 20; ++row) Box("row" + std::to_string(row), listContent, {{0, 0}, {300, 50}});
        scroll->SetContent(listContent);
        return scroll;
    }

    int NextFrame() const { return script->frame() + 1; }
    // A press and release at point on the next two frames.
    void Tap(engine::Vector2 point) {
        script->Tap(NextFrame(), point);
        RunFrames(2);
    }
    // Press at from, move over frames frames, release at to, then one more frame.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames) {
        script->Drag(NextFrame(), from, to, frames);
        RunFrames(frames + 2);
    }

    engine::ScriptedInputSource* script = nullptr;
    std::unique_ptr<engine::InputSystem> input;
    engine::EventSystem* events = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* listContent = nullptr;
};

}  // namespace test
