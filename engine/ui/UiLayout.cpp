/*
 * Gives the elements under a canvas their screen rectangles. LayOut sets the root to the canvas's
 * screen rectangle and LayOutChildren walks down from there, a parent's rectangle being final
 * before its children are placed. Where a size depends on content, PreferredSize and
 * ChildPreferred call each other down the subtree and add up the answer on the way back.
 */
#include "engine/ui/UiLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/NullCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A disabled component counts as absent, so switching a layout group off returns its children to
// their own anchors.
template <typename T>
const T* Enabled(const RectTransform& element) {
    const T* found = element.gameObject()->GetComponent<T>();
    return found != nullptr && found->enabled() ? found : nullptr;
}

}  // namespace

void UiLayout::LayOut(Canvas& canvas) {
    RectTransform* root = canvas.rectTransform();
    if (root == nullptr) return;
    root->m_rect = canvas.screenRect();
    LayOutChildren(*root, canvas, canvas.scaleFactor());
}

RenderCanvas& UiLayout::Measurer() {
    // One shared instance: Text compares the measurer's address, so a fresh one for each call
    // would defeat its line cache.
    static NullCanvas measurer(1, 1);
    return measurer;
}

std::vector<RectTransform*> UiLayout::Children(const RectTransform& parent) {
    std::vector<RectTransform*> children;
    for (Transform* child : parent.transform()->children()) {
        // An inactive child is left out entirely, so it takes no slot in a group. Its own flag is
        // enough, since the walk does not go below inactive elements.
        if (!child->gameObject()->activeSelf()) continue;
        if (auto* rect = child->gameObject()->GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

void UiLayout::LayOutChildren(RectTransform& parent, const Canvas& canvas, float scale) {
    const std::vector<RectTransform*> children = Children(parent);
    if (children.empty()) return;
    const LayoutGroup* group = Enabled<LayoutGroup>(parent);
    if (group != nullptr) {
        std::vector<Vector2> preferred;
        preferred.reserve(children.size());
        for (const RectTransform* child : children) preferred.push_back(ChildPreferred(*child, scale));
        // Arrange has to return at least one slot for each preferred size, in the same order, as
        // slots are matched to children by index.
        const std::vector<UiRect> slots = group->Arrange(parent.m_rect, preferred, scale);
        for (std::size_t index = 0; index < children.size(); ++index) children[index]->m_rect = slots[index];
    } else {
        for (RectTransform* child : children) {
            // Inside a group this choice is not made: the slot replaces anchors, safe area and
            // fitter alike.
            const UiRect area = child->fitsSafeArea() ? canvas.safeArea() : parent.m_rect;
            const UiRect placed = RectTransform::Place(area, child->anchorMin(), child->anchorMax(), child->pivot(),
                                                       child->anchoredPosition(), child->sizeDelta(), scale);
            child->m_rect = Fitted(*child, placed, scale);
        }
    }
    for (RectTransform* child : children) LayOutChildren(*child, canvas, scale);
}

// Content size reaches the result in two ways: a fitter takes it on the axes it fits, and a group
// without a fitter takes it on both. A text without a fitter keeps its own size.
Vector2 UiLayout::PreferredSize(const RectTransform& element, float scale) {
    const Vector2 own = element.sizeDelta() * scale;
    Vector2 content = own;
    if (const LayoutGroup* group = Enabled<LayoutGroup>(element)) {
        std::vector<Vector2> preferred;
        for (const RectTransform* child : Children(element)) preferred.push_back(ChildPreferred(*child, scale));
        content = group->PreferredSize(preferred, scale, element.laidOutRect());
    } else if (const Text* text = Enabled<Text>(element)) {
        // An element without a laid-out width yet wraps at its own scaled width instead.
        const float width = element.laidOutRect().size.x > 0.0f ? element.laidOutRect().size.x : own.x;
        content = text->PreferredSize(Measurer(), scale, width);
    }
    const ContentSizeFitter* fitter = Enabled<ContentSizeFitter>(element);
    if (fitter == nullptr) return Enabled<LayoutGroup>(element) != nullptr ? content : own;
    using Fit = ContentSizeFitter::FitMode;
    return {fitter->horizontalFit() == Fit::PreferredSize ? content.x : own.x,
            fitter->verticalFit() == Fit::PreferredSize ? content.y : own.y};
}

// A child with neither group nor fitter has a fixed size, so the text measuring in PreferredSize
// is skipped.
Vector2 UiLayout::ChildPreferred(const RectTransform& child, float scale) {
    if (Enabled<LayoutGroup>(child) != nullptr || Enabled<ContentSizeFitter>(child) != nullptr)
        return PreferredSize(child, scale);
    return child.sizeDelta() * scale;
}

UiRect UiLayout::Fitted(const RectTransform& element, const UiRect& placed, float scale) {
    const ContentSizeFitter* fitter = Enabled<ContentSizeFitter>(element);
    if (fitter == nullptr) return placed;
    using Fit = ContentSizeFitter::FitMode;
    const Vector2 wanted = PreferredSize(element, scale);
    const Vector2 size{fitter->horizontalFit() == Fit::PreferredSize ? wanted.x : placed.size.x,
                       fitter->verticalFit() == Fit::PreferredSize ? wanted.y : placed.size.y};
    const Vector2 pivotPoint = placed.min + Scale(placed.size, element.pivot());
    // The pivot point stays where it was. A 100 by 50 box at the origin with pivot (0.5, 1) that
    // needs height 80 keeps its top at 50 and moves its bottom to -30.
    return {pivotPoint - Scale(size, element.pivot()), size};
}

}  // namespace engine
