/*
 * Exercises a bar of three overlapping tabs in a scene driven by scripted pointer input. The
 * fixture builds the tabs, their contents and the controller, then runs one frame so that the bar
 * starts with the middle tab selected. The tests then hover, press or call SetActiveTab, and read
 * the outcome from the child order of the holder, the look of each tab, the load counters and the
 * event counters. Child order carries much of the meaning: the selected tab is moved last to be
 * drawn on top, which also changes what an index given to SetActiveTab refers to.
 */
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"
#include "ui/TabButton.h"
#include "ui/TabContent.h"
#include "ui/TabController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Corvane::Brasswing {
namespace {

using engine::Color;

// Counts calls instead of loading anything, so a test can tell content that was loaded from
// content that was merely shown.
class RecordingContent final : public TabContent {
public:
    void LoadContent() override { ++loads; }
    int loads = 0;
};

// All five colours differ, so a look taken from the wrong state or the wrong field cannot pass by
// chance.
const Color kIdle = Color::FromBytes(10, 10, 10);
const Color kHover = Color::FromBytes(20, 20, 20);
const Color kSelected = Color::FromBytes(30, 30, 30);
const Color kActiveLabel = Color::FromBytes(40, 40, 40);
const Color kInactiveLabel = Color::FromBytes(50, 50, 50);

// Three overlapping tabs of 200 at x 0, 150 and 300 along a holder, the middle one
// selected at first, each with its own content, an "off" mark and a label.
class TabControllerTest : public test::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        // One test calls SetUp again on the same fixture object, so the counters must start over
        // here rather than rely on their initialisers.
        inits = enters = selections = exits = 0;
        holder = Element("holder", Root(canvas), {{20, 400}, {500, 80}});
        std::vector<TabButton*> buttons;
        for (int i = 0; i < 3; ++i) {
            const std::string name = "tab" + std::to_string(i);
            engine::Image* image = Box(name, holder, {{150.0f * i, 0}, {200, 80}});
            auto* tab = image->gameObject()->AddComponent<TabButton>();
            tab->tabImage = image;
            tab->btnText = Element("label", image->rectTransform(), {{0, 0}, {200, 80}})
                               ->gameObject()
                               ->AddComponent<engine::Text>();
            tab->tabInactive = Element("off", image->rectTransform(), {{0, 0}, {10, 10}})->gameObject();
            contents[i] = Element(name + " content", Root(canvas), {{20, 0}, {500, 380}})
                              ->gameObject()
                              ->AddComponent<RecordingContent>();
            tab->content = contents[i];
            // As the shop does it: a tab's content is what shows while it is selected.
            tab->tabSelected = contents[i]->gameObject();
            tabs[i] = tab;
            buttons.push_back(tab);
        }
        // The bar is created after its tabs because Configure takes the finished list, the tab
        // selected at first and the parent whose child order decides the drawing.
        controller = engine::GameObject::Create("tab bar")->AddComponent<TabController>();
        controller->Configure(buttons, tabs[1], holder->transform());
        TabLooks looks;
        looks.idle = {"idle", kIdle};
        looks.hover = {"hover", kHover};
        looks.selected = {"selected", kSelected};
        looks.activeLabel = kActiveLabel;
        looks.inactiveLabel = kInactiveLabel;
        controller->SetLooks(looks);
        // The listeners are added before the first frame runs. The bar raises onInit while
        // starting, and a listener added after RunFrames would miss it.
        controller->onInit.AddListener([this] { ++inits; });
        controller->onEnter.AddListener([this] { ++enters; });
        controller->onSelected.AddListener([this] { ++selections; });
        controller->onExit.AddListener([this] { ++exits; });
        RunFrames(1);
    }

    // Screen point in the middle of tab i: the holder's x of 20, the tab's offset, then half its
    // width. Tab 1 gives 20 + 150 + 100 = 270, which lies clear of tab 0 (ending at 220) and tab 2
    // (starting at 320), so the overlap never decides which tab is hit.
    engine::Vector2 CentreOfTab(int i) const { return {20.0f + 150.0f * i + 100.0f, 440.0f}; }
    void Hover(engine::Vector2 point) {
        script->Move(NextFrame(), point);
        RunFrames(1);
    }
    // Names of the tabs from bottom to top, as later children draw over earlier ones: "tab0 tab2
    // tab1" means tab1 lies on top.
    std::string Order() const {
        std::string names;
        for (engine::Transform* child : holder->transform()->children())
            names += (names.empty() ? "" : " ") + child->name();
        return names;
    }
    engine::Vector2 PlaceOf(int i) const {
        return tabs[i]->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition();
    }
    std::string Sprite(int i) const { return tabs[i]->tabImage->sprite(); }
    bool ContentShown(int i) const { return contents[i]->gameObject()->activeSelf(); }
    // Checks the complete look of a tab that is not being hovered. As tabSelected is the content
    // object in this fixture, the first check also covers whether the content shows. A hovered,
    // unselected tab fails here because it carries the hover sprite and colour.
    void ExpectLook(int i, bool selected) const {
        EXPECT_EQ(tabs[i]->tabSelected->activeSelf(), selected) << i;
        EXPECT_EQ(tabs[i]->tabInactive->activeSelf(), !selected) << i;
        EXPECT_EQ(Sprite(i), selected ? "selected" : "idle") << i;
        EXPECT_EQ(tabs[i]->tabImage->color(), selected ? kSelected : kIdle) << i;
        EXPECT_EQ(tabs[i]->btnText->color(), selected ? kActiveLabel : kInactiveLabel) << i;
    }

    // The pointers refer to objects of the current scene and are filled again by each SetUp.
    engine::RectTransform* holder = nullptr;
    TabButton* tabs[3] = {};
    RecordingContent* contents[3] = {};
    TabController* controller = nullptr;
    int inits = 0;
    int enters = 0;
    int selections = 0;
    int exits = 0;
};

// The single frame in SetUp is all that has run, so these values are the result of starting alone:
// tab 1 has one load and the others have none.
TEST_F(TabControllerTest, StartingShowsAndLoadsOnlyTheSelectedTabsContent) {
    EXPECT_EQ(inits, 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ContentShown(i), i == 1) << i;
        EXPECT_EQ(contents[i]->loads, i == 1 ? 1 : 0) << i;
        EXPECT_EQ(contents[i]->GetTabController(), controller);
        EXPECT_EQ(tabs[i]->Controller(), controller);
        ExpectLook(i, i == 1);
    }
}

TEST_F(TabControllerTest, PressingATabLoadsItsContentAndDrawsItOnTopInItsOwnPlace) {
    struct Case {
        const char* name;
        std::vector<int> presses;
        int selected;
        const char* order;
        std::vector<int> loads;
    };
    // Trace of "another tab": the bar starts as tab0 tab1 tab2. Coming over tab0 puts the selected
    // tab1 last, giving tab0 tab2 tab1, and the press then puts tab0 last, giving tab2 tab1 tab0.
    // In "away and back" tab1 is loaded at the start and again on the return, hence 2, while
    // pressing the tab that is already selected loads nothing more.
    const std::vector<Case> cases{
        // Coming over a tab before pressing it draws the bar again once already.
        {"another tab", {0}, 0, "tab2 tab1 tab0", {1, 1, 0}},
        {"two switches", {0, 2}, 2, "tab1 tab0 tab2", {1, 1, 1}},
        {"the selected tab again", {1}, 1, "tab0 tab2 tab1", {0, 1, 0}},
        {"away and back", {2, 1}, 1, "tab0 tab2 tab1", {0, 2, 1}},
    };
    // Positions are copied as values before any press, so they stay usable after the scene has
    // been rebuilt for the later cases.
    const engine::Vector2 places[3] = {PlaceOf(0), PlaceOf(1), PlaceOf(2)};
    for (std::size_t run = 0; run < cases.size(); ++run) {
        const Case& c = cases[run];
        SCOPED_TRACE(c.name);
        // A fresh bar for each case.
        if (run > 0) {
            // The pair is called by hand between cases. The last SetUp is matched by the TearDown
            // that the test framework runs itself.
            TearDown();
            SetUp();
        }
        for (int press : c.presses) Tap(CentreOfTab(press));
        EXPECT_EQ(controller->SelectedTab(), tabs[c.selected]);
        EXPECT_EQ(Order(), c.order);
        // A press counts as a selection even when the tab was selected already, as the third case
        // shows.
        EXPECT_EQ(selections, static_cast<int>(c.presses.size()));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(PlaceOf(i), places[i]) << "tab " << i << " keeps its place";
            EXPECT_EQ(contents[i]->loads, c.loads[static_cast<std::size_t>(i)]) << i;
            EXPECT_EQ(ContentShown(i), i == c.selected) << i;
            ExpectLook(i, i == c.selected);
        }
    }
}

TEST_F(TabControllerTest, HoveringTheSelectedTabChangesNothingButRaisesOnEnter) {
    Hover(CentreOfTab(1));
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(selections, 0);
    EXPECT_EQ(Order(), "tab0 tab1 tab2") << "not even drawn again";
    for (int i = 0; i < 3; ++i) ExpectLook(i, i == 1);

    // Over another tab: the selected one comes to the top and the hovered one lights up.
    Hover(CentreOfTab(0));
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(Order(), "tab0 tab2 tab1");
    EXPECT_EQ(Sprite(0), "hover");
    EXPECT_EQ(tabs[0]->tabImage->color(), kHover);
    EXPECT_FALSE(ContentShown(0)) << "hovering loads nothing";
    EXPECT_EQ(contents[0]->loads, 0);

    // A point far below the bar, whose tabs end at y 480, so the pointer leaves tab 0 without
    // entering another tab and the hover look must be undone.
    Hover({520.0f, 900.0f});
    EXPECT_EQ(exits, 2);
    for (int i = 0; i < 3; ++i) ExpectLook(i, i == 1);
}

TEST_F(TabControllerTest, SetActiveTabMovesTheSelectionWithoutLoadingContent) {
    controller->SetActiveTab(2);
    EXPECT_EQ(controller->SelectedTab(), tabs[2]);
    EXPECT_EQ(Order(), "tab0 tab1 tab2");
    for (int i = 0; i < 3; ++i) ExpectLook(i, i == 2);
    EXPECT_EQ(contents[2]->loads, 0) << "only a press loads a tab's content";
    EXPECT_EQ(selections, 0);

    // After the first call the order is still tab0 tab1 tab2, so index 0 is tab0. Selecting it
    // moves it last and leaves tab1 at index 0 for the next call.
    controller->SetActiveTab(0);
    EXPECT_EQ(controller->SelectedTab(), tabs[0]);
    EXPECT_EQ(Order(), "tab1 tab2 tab0");
    controller->SetActiveTab(0);
    EXPECT_EQ(controller->SelectedTab(), tabs[1]) << "the index counts in the bar's current order";
    EXPECT_EQ(Order(), "tab2 tab0 tab1");

    // The nearest indices on either side of the valid range 0 to 2 leave the selection as it was.
    for (int outside : {3, -1}) {
        controller->SetActiveTab(outside);
        EXPECT_EQ(controller->SelectedTab(), tabs[1]) << outside;
    }
}

TEST_F(TabControllerTest, OneTabBarPerSceneUnlessTheFirstIsGoing) {
    auto* second = engine::GameObject::Create("second bar")->AddComponent<TabController>();
    EXPECT_TRUE(second->gameObject()->IsDestroyRequested()) << "a second bar removes its own object";
    EXPECT_EQ(TabController::Ins(), controller);

    // Destroying is only requested here and no frame runs afterwards, so the first bar still
    // exists when the third is created. The third must take over on the strength of that request.
    engine::Object::Destroy(controller->gameObject());
    auto* third = engine::GameObject::Create("third bar")->AddComponent<TabController>();
    EXPECT_FALSE(third->gameObject()->IsDestroyRequested()) << "a bar on its way out leaves the place";
    EXPECT_EQ(TabController::Ins(), third);
}

}  // namespace
}  // namespace Corvane::Brasswing
