#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

// A number wheel: a vertical scroll view of entries 140 units tall, one per value from
// startNum on, that snaps to the nearest entry when it is let go (a short overshoot and
// back). The entry at the selection line (content offset ÷ 140) is the selected value,
// drawn at full strength; the others are dimmed.
//   wheel->Init(12, 1);      // 01 … 12
//   wheel->SetLocation(2);   // 03 selected
class CustomScroll : public engine::ScrollRect {
public:
    static constexpr float kEntryHeight = 140.0f;
    // Below this speed (screen pixels per second) a coasting wheel stops and snaps.
    static constexpr float kRestSpeed = 50.0f;
    static constexpr float kSnapSeconds = 0.5f;
    static constexpr float kSelectedAlpha = 1.0f;
    static constexpr float kDimmedAlpha = 0.5f;

    // The snap animation: the content's offset moves from `from` to `to` with an
    // out-back ease.
    struct Tween {
        bool running = false;
        float from = 0.0f;
        float to = 0.0f;
        float elapsed = 0.0f;
    };

    int txtNum = 0;
    int startNum = 0;
    engine::Ref<engine::Text> entryTemplateTxt;
    std::vector<engine::Ref<engine::Text>> textArray;
    // 0 at rest, 1 released and coasting, 2 dragged or snapping.
    int movingType = 0;
    int directNum = 0;
    int directIndex = 0;
    int lastDirectIndex = 0;
    Tween slide_tweener;
    bool isInited = false;

    // Builds the entries from the template: first, first + 1 … (two digits at least).
    void Init(int theTxtAmount, int theStartNum);
    // Puts entry theIndex (clamped) at the selection line at once.
    void SetLocation(int theIndex);
    // The content's scroll offset: entry i is selected at i × 140.
    float ContentOffset() const;

    // Overshooting ease-out: 0 at 0, 1 at 1, a little past 1 on the way.
    static float OutBack(float t);
    // The value as an entry shows it: "0" before a single digit.
    static std::string EntryText(int value);

    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;
    void Update() override;
    void OnDisable() override;

private:
    void SetContentOffset(float offset);
    void StartSnap();
    void AdvanceSnap();
    void Highlight(int index, float alpha);
};
