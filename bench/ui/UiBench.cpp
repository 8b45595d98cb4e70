// The in-game interface as a frame shows it: a HUD-like tree (top bar with counters and a
// progress gauge, four skill buttons with radial cooldowns and amounts, booster icons,
// chest, quest, repair and upgrade buttons with their texts) and an open list dialog with
// 20 rows in a scroll view, laid out and drawn offscreen by the SDL software renderer. The
// "budget" counter is the frame time as a fraction of 33.3 ms (the frame at 30 frames per
// second); the goal is at most 0.1. One case changes a counter every frame, so every frame
// pays a full layout pass; the other changes nothing, so only drawing is paid.
#include "bench/support/OffscreenRenderSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawModule.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SdlRenderSystem.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using engine::RectTransform;
using engine::Vector2;

// Uses one point for both anchors and for the pivot, so position is the offset from that point of
// the parent to the same point of the element, and size is its full size. With anchor {1, 0.5},
// position {-20, 0} and size {160, 40}, the right edge sits 20 inside the parent's right edge,
// centred in height.
RectTransform* Element(const std::string& name, RectTransform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent->transform());
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

engine::Image* Picture(const std::string& name, RectTransform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                       const char* sprite) {
    auto* image = Element(name, parent, anchor, position, size)->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    return image;
}

// Takes no size of its own: the zero rectangle given to Element is replaced by Stretch, which
// makes the text cover its parent. A text that needs a certain place or size therefore gets a box
// Element as parent first.
engine::Text* Label(const std::string& name, RectTransform* parent, const std::string& text, float fontSize) {
    RectTransform* rect = Element(name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rect->Stretch();
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The text covers its whole parent, often a button's picture, so it is kept out of pointer
    // hits.
    label->SetRaycastTarget(false);
    return label;
}

// The button shares the object of its background picture, and the text hangs below it as a child.
engine::Button* LabelledButton(const std::string& name, RectTransform* parent, Vector2 anchor, Vector2 position,
                               Vector2 size, const std::string& text) {
    engine::Image* back = Picture(name, parent, anchor, position, size, "button_green");
    Label(name + "Text", back->rectTransform(), text, 22);
    return back->gameObject()->AddComponent<engine::Button>();
}

// Returns the coin counter, which the frame loop changes.
engine::Text* BuildHud() {
    auto* canvas = engine::GameObject::Create("HudCanvas")->AddComponent<engine::Canvas>();
    RectTransform* root = canvas->rectTransform();
    engine::Image* bar = Picture("TopBar", root, {0.5f, 1.0f}, {0, 0}, {540, 110}, "hud_bar");
    engine::Text* coins =
        Label("Coins", Element("CoinBox", bar->rectTransform(), {0, 0.5f}, {20, 0}, {160, 40}), "12.5K", 28);
    Label("Wave", Element("WaveBox", bar->rectTransform(), {1, 0.5f}, {-20, 0}, {160, 40}), "WAVE 3 - 10", 24);
    engine::Image* progress = Picture("Progress", bar->rectTransform(), {0.5f, 0.0f}, {0, 10}, {300, 16}, "bar_fill");
    progress->SetType(engine::Image::Type::Filled);
    progress->SetFillAmount(0.4f);

    // Four buttons of 90 with three gaps of 10 take 390 of the 400 width. The layout group places
    // them, which is why they are created at position zero.
    RectTransform* skills = Element("Skills", root, {0.0f, 0.0f}, {10, 200}, {400, 90});
    auto* row = skills->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(10);
    for (int skill = 0; skill < 4; ++skill) {
        engine::Image* button =
            Picture("Skill" + std::to_string(skill), skills, {0, 0}, {0, 0}, {90, 90}, "button_round");
        button->gameObject()->AddComponent<engine::Button>();
        engine::Image* cooldown =
            Picture("Cooldown", button->rectTransform(), {0.5f, 0.5f}, {0, 0}, {80, 80}, "radial_fill");
        cooldown->SetType(engine::Image::Type::Filled);
        cooldown->SetFillMethod(engine::Image::FillMethod::Radial360);
        // Gives 0.3, 0.45, 0.6 and 0.75, so the four cooldowns are partial fills of different
        // shapes.
        cooldown->SetFillAmount(0.3f + 0.15f * static_cast<float>(skill));
        Label("Amount", Element("AmountBox", button->rectTransform(), {1, 0}, {0, 0}, {40, 30}), "x3", 20);
    }
    // Icons start at x 10, 70, 130 and 190, leaving 10 between them; y -120 puts them 10 below the
    // 110 high top bar.
    for (int booster = 0; booster < 4; ++booster) {
        engine::Image* icon = Picture("Booster" + std::to_string(booster), root, {0, 1},
                                      {10.0f + 60.0f * static_cast<float>(booster), -120}, {50, 50}, "icon_star");
        Label("Time", icon->rectTransform(), "12:34", 14);
    }
    LabelledButton("Chest", root, {1, 0}, {-10, 300}, {90, 90}, "x2");
    LabelledButton("Quest", root, {1, 0}, {-10, 400}, {90, 90}, "x1");
    LabelledButton("Repair", root, {0, 0}, {10, 20}, {160, 70}, "Repair 250");
    LabelledButton("Upgrade", root, {1, 0}, {-10, 20}, {160, 70}, "Upgrade 1.2K");
    return coins;
}

void BuildListDialog() {
    auto* canvas = engine::GameObject::Create("DialogCanvas")->AddComponent<engine::Canvas>();
    // Puts the dialog above the HUD, whose canvas keeps the default order.
    canvas->SetSortingOrder(10);
    engine::Image* frame = Picture("Frame", canvas->rectTransform(), {0.5f, 0.5f}, {0, 0}, {480, 700}, "dialog_frame");
    frame->SetType(engine::Image::Type::Sliced);
    Label("Title", Element("TitleBox", frame->rectTransform(), {0.5f, 1}, {0, -20}, {400, 50}), "Shop", 36);
    RectTransform* view = Element("View", frame->rectTransform(), {0.5f, 0.5f}, {0, -30}, {440, 560});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    // Starts with no height because the fitter below takes it from the rows: 20 of 90 with 19 gaps
    // of 8 make 1952, against a view of 560. The pivot at the top left lets the content grow
    // downwards.
    RectTransform* content = Element("Content", view, {0, 1}, {0, 0}, {440, 0});
    auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(8);
    column->SetChildControlWidth(true);
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);
    // Every row adds three pictures and two texts, so the list alone holds 60 pictures and 40
    // texts. Names and prices differ from row to row.
    for (int index = 0; index < 20; ++index) {
        engine::Image* rowBack = Picture("Row" + std::to_string(index), content, {0, 0}, {0, 0}, {440, 90}, "pill");
        Picture("Icon", rowBack->rectTransform(), {0, 0.5f}, {10, 0}, {70, 70}, "icon_star");
        Label("Name", Element("NameBox", rowBack->rectTransform(), {0, 0.5f}, {90, 0}, {200, 40}),
              "Gun " + std::to_string(index + 1), 24);
        LabelledButton("Buy", rowBack->rectTransform(), {1, 0.5f}, {-10, 0}, {120, 60},
                       std::to_string(100 * (index + 1)));
    }
}

// Must run after the loop, when the iteration count is final. 300 frames in one second give 300 /
// 30 = 10 per second, inverted 0.1: a frame of 3.33 ms is a tenth of the budget. The time is CPU
// time, as neither benchmark asks for real time.
void SetBudgetCounter(benchmark::State& state) {
    state.counters["budget"] = benchmark::Counter(static_cast<double>(state.iterations()) / 30.0,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Both cases share this body, so they differ only in the text change inside the loop.
void RunHudAndList(benchmark::State& state, bool changeEveryFrame) {
    engine::Runtime runtime;
    engine::RenderModule::Install(runtime);
    engine::DrawModule::Install(runtime);
    // Has to come before the back end is made, which takes its recipes from the catalog loaded at
    // that moment.
    engine::SpriteCatalog::Load(std::string(BRASSWING_ASSETS) + "/sprites");
    auto system = bench::OffscreenRenderSystem();
    if (system == nullptr) {
        state.SkipWithError("no offscreen SDL renderer");
        return;
    }
    engine::GameObject* camera = engine::GameObject::Create("camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->AddComponent<engine::Camera>();
    engine::Text* coins = BuildHud();
    BuildListDialog();
    // An untimed frame pays for the first layout and first drawing of the pictures. It precedes
    // the reading of passesBefore, so its layout is not counted either.
    system->DrawFrame();
    long frame = 0;
    const long passesBefore = engine::UiSystem::layoutPasses();
    for (auto _ : state) {
        // Runs through 1001 to 1499, then 1000, and round again: successive texts always differ,
        // so each frame has a real change, and four digits keep the amount of text steady.
        if (changeEveryFrame) coins->SetText(std::to_string(1000 + (++frame % 500)));
        system->DrawFrame();
    }
    // layoutPasses is a running total, hence the difference. The result shows whether each case
    // really lays out, or skips layout, as intended.
    state.counters["layout_passes_per_frame"] =
        static_cast<double>(engine::UiSystem::layoutPasses() - passesBefore) / static_cast<double>(state.iterations());
    SetBudgetCounter(state);
}

void BM_HudAndListRelaidEveryFrame(benchmark::State& state) { RunHudAndList(state, true); }
// Each repetition calls the function anew and so rebuilds the runtime, scene and back end; only
// the aggregates over the five are printed.
BENCHMARK(BM_HudAndListRelaidEveryFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Subtracting this case from the one above leaves the cost of changing one text and laying out
// again.
void BM_HudAndListUnchanged(benchmark::State& state) { RunHudAndList(state, false); }
BENCHMARK(BM_HudAndListUnchanged)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
