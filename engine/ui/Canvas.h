#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Camera;
class RectTransform;

// The root of an interface tree. Screen-space canvases cover the screen (canvas units are
// screen pixels); a world-space canvas is a rectangle of its RectTransform's size centred on
// its object's position, one canvas unit being one world unit times the object's scale, seen
// through its camera (the main camera when none is set). Canvases are drawn after the world,
// lower sorting orders first (equal orders in creation order), and the top one is hit
// first. The object needs a RectTransform, which the canvas adds when it is missing.
class Canvas final : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode value);
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int value);
    // The camera a screen-space-camera or world-space canvas is seen through.
    Camera* worldCamera() const { return m_worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);

    // The part of the screen nothing covers; elements that fit the safe area are laid out in
    // it. The whole screen until set.
    UiRect safeArea() const;
    void SetSafeArea(UiRect area);
    void ClearSafeArea();

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas's own rectangle on screen.
    UiRect screenRect() const;

    RectTransform* rectTransform() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    int m_sortingOrder = 0;
    Ref<Camera> m_worldCamera;
    UiRect m_safeArea;
    bool m_hasSafeArea = false;
};

}  // namespace engine
