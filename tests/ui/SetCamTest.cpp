/*
 * Takes SetCam through three scene loads and checks which camera each one hands to the canvas
 * beside it. The recording canvas sits on the same object as SetCam and notes the name of every
 * camera it is given; the test compares that list once the loads are over.
 */
#include "ui/SetCam.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "tests/support/HeadlessTest.h"
#include "ui/ICanvasCamera.h"

#include <string>
#include <vector>

namespace Corvane::Plexo {
namespace {

class RecordingCanvas : public engine::Behaviour, public ICanvasCamera {
public:
    // The cameras' names: a camera of a scene that has gone is gone too.
    void SetRenderCamera(engine::Camera* camera) override {
        // Null is noted as an empty string, so a handover of no camera still leaves an entry.
        cameras.push_back(camera != nullptr ? camera->gameObject()->name() : "");
    }
    std::vector<std::string> cameras;
};

engine::Camera* MakeMainCamera(const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetTag(engine::Camera::kMainCameraTag);
    return object->AddComponent<engine::Camera>();
}

class SetCamTest : public test::HeadlessTest {};

TEST_F(SetCamTest, EveryFinishedLoadHandsTheNewScenesMainCameraToTheCanvas) {
    engine::SceneManager::RegisterScene("Menu", [] { MakeMainCamera("Menu Camera"); });
    engine::SceneManager::RegisterScene("Gameplay", [] { MakeMainCamera("Gameplay Camera"); });
    engine::SceneManager::RegisterScene("Empty", [] {});
    engine::GameObject* dialogs = engine::GameObject::Create("Dialog Canvas");
    auto* canvas = dialogs->AddComponent<RecordingCanvas>();
    dialogs->AddComponent<SetCam>();

    for (const char* scene : {"Menu", "Gameplay", "Empty"}) {
        engine::SceneManager::LoadScene(scene);
        RunFrames(1);
    }
    // The whole list is compared, so a load that hands over twice, or a call made before the first
    // load, fails as well as a missing one.
    EXPECT_EQ(canvas->cameras, (std::vector<std::string>{"Menu Camera", "Gameplay Camera", ""}))
        << "a scene without a camera hands over none";
    EXPECT_EQ(SetCam::Ins(), dialogs->GetComponent<SetCam>()) << "it survives the loads";
}

}  // namespace
}  // namespace Corvane::Plexo
