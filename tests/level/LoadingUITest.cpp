/*
 * Feeds progress values to a LoadingUI and checks the text and bar fill it derives from them.
 * Values are read back twice, from the component itself and from a recording view on the same
 * object, so the two must agree. A second test leaves the view out.
 */
#include "level/LoadingUI.h"

#include "engine/core/GameObject.h"
#include "tests/support/HeadlessTest.h"

#include <limits>
#include <string>

namespace Corvane::Brasswing {
namespace {

class RecordingView : public engine::Behaviour, public ILoadingView {
public:
    void SetFillAmount(float amount) override { fill = amount; }
    void SetText(const std::string& value) override { text = value; }
    // Starts outside the range 0 to 1, so a fill that was not sent cannot pass for a real one.
    float fill = -1.0f;
    std::string text;
};

class LoadingUITest : public test::HeadlessTest {};

TEST_F(LoadingUITest, TheTextIsTheProgressInWholePercentAndTheBarIsKeptFull) {
    engine::GameObject* screen = engine::GameObject::Create("Loading UI");
    auto* view = screen->AddComponent<RecordingView>();
    auto* ui = screen->AddComponent<LoadingUI>();
    struct Case {
        float progress;
        const char* text;
        float fill;
    };
    // The text rounds while the bar does not: 0.999 gives 99.9, shown as 100%, with a fill of
    // 0.999. Values outside 0 to 1 are clamped, so 1.7 counts as 1, and NaN counts as 0.
    const Case cases[] = {
        {0.0f, "Loading...0%", 0.0f},   {0.45f, "Loading...45%", 0.45f},
        {0.9f, "Loading...90%", 0.9f},  {0.999f, "Loading...100%", 0.999f},
        {1.0f, "Loading...100%", 1.0f}, {1.7f, "Loading...100%", 1.0f},
        {-0.2f, "Loading...0%", 0.0f},  {std::numeric_limits<float>::quiet_NaN(), "Loading...0%", 0.0f},
    };
    for (const Case& c : cases) {
        ui->UpdateUI(c.progress);
        EXPECT_EQ(ui->progressText(), c.text) << c.progress;
        EXPECT_EQ(view->text, c.text) << c.progress;
        EXPECT_FLOAT_EQ(ui->fillAmount(), c.fill) << c.progress;
        EXPECT_FLOAT_EQ(view->fill, c.fill) << c.progress;
    }
}

TEST_F(LoadingUITest, WithoutAViewTheTextsAreStillKept) {
    auto* ui = engine::GameObject::Create("Loading UI")->AddComponent<LoadingUI>();
    ui->UpdateUI(0.45f);
    EXPECT_EQ(ui->progressText(), "Loading...45%");
}

}  // namespace
}  // namespace Corvane::Brasswing
