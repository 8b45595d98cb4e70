/*
 * A scrolling wheel of numbers that settles with one entry on its middle line. Init builds the
 * entries and SetLocation picks one. After that Update derives the selected index from the content
 * offset on each frame, recolours entries when it changes, and starts a snap once a released wheel
 * has come to rest. movingType carries the phase between the methods: 0 at rest, 1 released and
 * gliding, 2 dragged or snapping.
 */
#include "store/CustomScroll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

void CustomScroll::Init(int theTxtAmount, int theStartNum) {
    txtNum = std::max(theTxtAmount, 0);
    startNum = theStartNum;
    engine::RectTransform* holder = content();
    for (const engine::Ref<engine::Text>& old : textArray) {
        if (old) engine::Object::Destroy(old->gameObject());
    }
    textArray.clear();
    if (holder != nullptr) {
        Rebuild();
        const engine::RectTransform* view = viewport();
        const float viewHeight = view != nullptr ? view->rect().size.y : kEntryHeight;
        // Room above the first entry and below the last, so each can reach the middle line.
        const float margin = std::max(0.0f, (viewHeight - kEntryHeight) * 0.5f);
        holder->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        holder->SetPivot({0.5f, 1.0f});
        // In a view five entries high the margin is two entries, so ten entries need a content
        // fourteen entries high.
        holder->SetSizeDelta({0.0f, static_cast<float>(txtNum) * kEntryHeight + 2.0f * margin});
        const engine::Text* model = entryTemplateTxt.Get();
        for (int i = 0; i < txtNum; ++i) {
            engine::GameObject* entry =
                engine::GameObject::Create("Entry " + EntryText(startNum + i), holder->transform());
            auto* rect = entry->AddComponent<engine::RectTransform>();
            rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
            rect->SetPivot({0.5f, 1.0f});
            // Measured down from the top, hence negative. With a margin of two entries, entry 3
            // sits five down; scrolling by three brings it to two, the middle line.
            rect->SetAnchoredPosition({0.0f, -(margin + static_cast<float>(i) * kEntryHeight)});
            rect->SetSizeDelta({0.0f, kEntryHeight});
            auto* text = entry->AddComponent<engine::Text>();
            if (model != nullptr) {
                text->SetFontSize(model->fontSize());
                text->SetBold(model->bold());
            }
            text->SetAlignment(engine::TextAnchor::MiddleCenter);
            text->SetRaycastTarget(false);
            text->SetColor({0.0f, 0.0f, 0.0f, kDimmedAlpha});
            text->SetText(EntryText(startNum + i));
            textArray.emplace_back(text);
        }
    }
    // Hidden only after the loop has copied its style.
    if (engine::Text* model = entryTemplateTxt.Get()) model->gameObject()->SetActive(false);
    isInited = true;
}

void CustomScroll::SetLocation(int theIndex) {
    // The inner max keeps the upper bound at 0 for an empty wheel, as clamp needs bounds in order.
    const int index = std::clamp(theIndex, 0, std::max(txtNum - 1, 0));
    Highlight(lastDirectIndex, kDimmedAlpha);
    directIndex = lastDirectIndex = index;
    directNum = directIndex + startNum;
    Highlight(index, kSelectedAlpha);
    SetContentOffset(static_cast<float>(index) * kEntryHeight);
}

float CustomScroll::ContentOffset() const {
    const engine::RectTransform* holder = content();
    return holder != nullptr ? holder->anchoredPosition().y : 0.0f;
}

// Runs from 0 at t = 0 to 1 at t = 1 and overshoots between: t = 0.5 gives about 1.088.
float CustomScroll::OutBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    const float u = t - 1.0f;
    return 1.0f + (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
}

std::string CustomScroll::EntryText(int value) {
    return value <= 9 && value >= 0 ? "0" + std::to_string(value) : std::to_string(value);
}

void CustomScroll::OnBeginDrag(const engine::PointerEventData& data) {
    movingType = 2;
    // Stops a running snap, which would otherwise pull the content against the drag.
    slide_tweener.running = false;
    ScrollRect::OnBeginDrag(data);
}

void CustomScroll::OnEndDrag(const engine::PointerEventData& data) {
    ScrollRect::OnEndDrag(data);
    movingType = 1;
}

void CustomScroll::Update() {
    if (!isInited) return;
    // The snap below waits for a speed of exactly zero, so a slow glide is stopped first.
    if (movingType == 1 && std::abs(velocity().y) < kRestSpeed) StopMovement();
    const float steps = ContentOffset() / kEntryHeight;
    // Halves go to the later entry: 2.5 entries down selects entry 3.
    directIndex = std::clamp(static_cast<int>(std::floor(steps + 0.5f)), 0, std::max(txtNum - 1, 0));
    // StartSnap sets movingType to 2, so one release starts one snap.
    if (movingType == 1 && velocity().y == 0.0f) StartSnap();
    if (slide_tweener.running) AdvanceSnap();
    directNum = directIndex + startNum;
    if (directIndex != lastDirectIndex) {
        Highlight(lastDirectIndex, kDimmedAlpha);
        Highlight(directIndex, kSelectedAlpha);
        lastDirectIndex = directIndex;
    }
}

void CustomScroll::OnDisable() {
    if (!isInited) return;
    StopMovement();
    slide_tweener.running = false;
    // A disabled wheel gets no further updates to finish a snap, so it is put straight on the
    // selected entry.
    SetContentOffset(static_cast<float>(directIndex) * kEntryHeight);
    movingType = 0;
}

void CustomScroll::SetContentOffset(float offset) {
    engine::RectTransform* holder = content();
    if (holder == nullptr) return;
    holder->SetAnchoredPosition({holder->anchoredPosition().x, offset});
}

void CustomScroll::StartSnap() {
    movingType = 2;
    slide_tweener = {true, ContentOffset(), static_cast<float>(directIndex) * kEntryHeight, 0.0f};
}

void CustomScroll::AdvanceSnap() {
    // Real time: the picker works while the game is paused.
    slide_tweener.elapsed += engine::Time::unscaledDeltaTime();
    // Capped at 1, so a long frame still ends exactly on the target.
    const float t = std::min(slide_tweener.elapsed / kSnapSeconds, 1.0f);
    // The overshoot does not change the selection: from 2.6 to 3 entries, t = 0.5 gives about
    // 3.04, which still rounds to 3.
    SetContentOffset(slide_tweener.from + (slide_tweener.to - slide_tweener.from) * OutBack(t));
    if (t >= 1.0f) {
        slide_tweener.running = false;
        movingType = 0;
    }
}

void CustomScroll::Highlight(int index, float alpha) {
    // lastDirectIndex may lie past the end after Init with fewer entries; such an index is
    // ignored.
    if (index < 0 || index >= static_cast<int>(textArray.size())) return;
    if (engine::Text* entry = textArray[static_cast<std::size_t>(index)].Get())
        entry->SetColor({0.0f, 0.0f, 0.0f, alpha});
}
