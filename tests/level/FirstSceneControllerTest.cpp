#include "level/FirstSceneController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "level/IQuitDialogHost.h"
#include "tests/support/HeadlessTest.h"

#include <memory>

namespace Corvane::Brasswing {
namespace {

// Only counts requests and never sets showing itself, so a test controls whether a dialog counts
// as open.
class FakeDialogs : public engine::Behaviour, public IQuitDialogHost {
public:
    bool IsShowingDialog() const override { return showing; }
    void ShowQuitGameDialog() override { ++quitDialogs; }
    bool showing = false;
    int quitDialogs = 0;
};

class FirstSceneControllerTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto source = std::make_unique<engine::ScriptedInputSource>();
        // Taken before ownership moves into the input system; it is valid only as long as input
        // lives.
        script = source.get();
        input = std::make_unique<engine::InputSystem>(std::move(source));
        engine::Application::AddSystem(input.get());
        engine::GameObject::Create("First Scene Controller")->AddComponent<FirstSceneController>();
    }
    void TearDown() override {
        // The application was given a bare pointer, so the system is taken out before the fixture
        // frees it.
        engine::Application::RemoveSystem(input.get());
        HeadlessTest::TearDown();
    }

    // Escape on the next frame, then a few frames more.
    void PressEscape() {
        // The counter advances by three per press, like the frames run here: the first press is
        // scripted for 1, the second for 4.
        script->Key(++m_frame, engine::KeyCode::Escape);
        RunFrames(3);
        m_frame += 2;
    }

    engine::ScriptedInputSource* script = nullptr;
    std::unique_ptr<engine::InputSystem> input;

private:
    int m_frame = 0;
};

TEST_F(FirstSceneControllerTest, EscapeOpensTheQuitDialogOnlyWhenNoDialogIsShowing) {
    auto* dialogs = engine::GameObject::Create("Dialogs")->AddComponent<FakeDialogs>();
    IQuitDialogHost::Register(dialogs);
    RunFrames(5);
    EXPECT_EQ(dialogs->quitDialogs, 0) << "nothing without the key";

    PressEscape();
    EXPECT_EQ(dialogs->quitDialogs, 1) << "one press, one quit dialog";

    dialogs->showing = true;
    PressEscape();
    EXPECT_EQ(dialogs->quitDialogs, 1) << "with a dialog showing the dialog manager handles the key";
}

TEST_F(FirstSceneControllerTest, EscapeWithoutADialogManagerDoesNothing) {
    PressEscape();
    auto* dialogs = engine::GameObject::Create("Dialogs")->AddComponent<FakeDialogs>();
    IQuitDialogHost::Register(dialogs);
    // The registration is not withdrawn by hand, so Current() itself has to notice that the host
    // is gone.
    engine::Object::Destroy(dialogs->gameObject());
    RunFrames(1);
    PressEscape();
    EXPECT_EQ(IQuitDialogHost::Current(), nullptr) << "a destroyed manager counts as none";
}

}  // namespace
}  // namespace Corvane::Brasswing
