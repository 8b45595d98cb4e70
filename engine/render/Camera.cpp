/*
 * Converts points between world, viewport and screen space for an unrotated orthographic view,
 * with viewport space as the middle step between the other two. The list of cameras and the screen
 * size live in the current Runtime, so InstallState must run before a camera is created. Cameras
 * add themselves on construction and remove themselves on destruction, both through the current
 * Runtime, so the same one has to be current at both times.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kDefaultScreenWidth = 640;
constexpr int kDefaultScreenHeight = 480;

struct CameraState {
    std::vector<Camera*> cameras;
    int screenWidth = kDefaultScreenWidth;
    int screenHeight = kDefaultScreenHeight;
};

CameraState& State() { return Runtime::Current().Get<CameraState>(); }

}  // namespace

void Camera::InstallState(Runtime& runtime) { runtime.Install<CameraState>(); }

Camera::Camera() { State().cameras.push_back(this); }

Camera::~Camera() { std::erase(State().cameras, this); }

void Camera::SetOrthographicSize(float value) {
    // Written as a negation so that NaN is refused too; value <= 0 would let it through. A size of
    // 0 would make the view height a zero divisor.
    if (!(value > 0.0f)) {
        Log::Warning("Camera '{}': orthographic size must be above 0 (got {}); keeping {}", name(), value,
                     m_orthographicSize);
        return;
    }
    m_orthographicSize = value;
}

float Camera::aspect() const {
    // An override of 0 means "none", which is what ResetAspect restores.
    if (m_aspectOverride > 0.0f) return m_aspectOverride;
    return static_cast<float>(screenWidth()) / static_cast<float>(screenHeight());
}

void Camera::SetAspect(float value) {
    if (!(value > 0.0f)) {
        Log::Warning("Camera '{}': aspect must be above 0 (got {}); ignored", name(), value);
        return;
    }
    m_aspectOverride = value;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 centre = transform()->position();
    // The size is half the view height. With size 5 on a 640 × 480 screen the view is 10 high and
    // about 13.33 wide, so a point 5 above the centre gets y = 5 / 10 + 0.5 = 1, the top edge.
    const float height = 2.0f * m_orthographicSize;
    const float width = height * aspect();
    return {(world.x - centre.x) / width + 0.5f, (world.y - centre.y) / height + 0.5f, world.z - centre.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 centre = transform()->position();
    const float height = 2.0f * m_orthographicSize;
    const float width = height * aspect();
    // Exact inverse of WorldToViewportPoint, so the two must change together.
    return {centre.x + (viewport.x - 0.5f) * width, centre.y + (viewport.y - 0.5f) * height, centre.z + viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Camera* Camera::main() {
    // Searched afresh on each call, so a camera that is disabled or retagged drops out at once.
    for (Camera* camera : State().cameras) {
        if (camera->m_enabled && camera->CompareTag(kMainCameraTag) && camera->gameObject()->activeInHierarchy())
            return camera;
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return State().cameras; }

int Camera::screenWidth() { return State().screenWidth; }

int Camera::screenHeight() { return State().screenHeight; }

void Camera::SetScreenSize(int width, int height) {
    // The floor of 1 keeps aspect() and ScreenToViewportPoint from dividing by zero.
    State().screenWidth = std::max(width, 1);
    State().screenHeight = std::max(height, 1);
}

}  // namespace engine
