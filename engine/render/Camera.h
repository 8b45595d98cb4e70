#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {

class Runtime;

// An orthographic 2D camera looking at its object's position (rotation is ignored). It
// shows orthographicSize world units above and below its centre, and aspect × that to
// each side. It fills the whole screen.
//
// Coordinate spaces:
//   world    — world units;
//   viewport — (0, 0) bottom left to (1, 1) top right of the view;
//   screen   — pixels, (0, 0) bottom left to (screenWidth, screenHeight) top right, y up
//              (pointer positions use this; a back end with y down flips them).
// z: a world point's screen/viewport z is its distance in front of the camera
// (world z − camera z); a screen/viewport point's z places the world point that far in
// front of the camera.
class Camera final : public Component {
public:
    // The camera registry and screen size of a Runtime, installed once per Runtime.
    static void InstallState(Runtime& runtime);

    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera();
    ~Camera() override;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool value) { m_enabled = value; }

    float orthographicSize() const { return m_orthographicSize; }
    // Values at or below 0 are refused with a warning.
    void SetOrthographicSize(float value);

    // Width ÷ height of the view: the screen's unless set explicitly.
    float aspect() const;
    void SetAspect(float value);
    void ResetAspect() { m_aspectOverride = 0.0f; }

    Color backgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color value) { m_backgroundColor = value; }

    int pixelWidth() const { return screenWidth(); }
    int pixelHeight() const { return screenHeight(); }
    // How many screen pixels one world unit covers.
    float pixelsPerUnit() const { return static_cast<float>(pixelHeight()) / (2.0f * m_orthographicSize); }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // The first enabled camera tagged "MainCamera" on an active object, in creation order;
    // null when there is none.
    static Camera* main();
    // Every live camera, enabled or not, in creation order.
    static const std::vector<Camera*>& allCameras();

    // The size in pixels of the surface cameras draw on (the logical resolution); the
    // platform sets it from the game's display settings. Default 640 × 480; values below 1
    // become 1.
    static int screenWidth();
    static int screenHeight();
    static void SetScreenSize(int width, int height);

private:
    bool m_enabled = true;
    float m_orthographicSize = 5.0f;
    float m_aspectOverride = 0.0f;
    Color m_backgroundColor = Color::FromBytes(49, 77, 121);
};

}  // namespace engine
