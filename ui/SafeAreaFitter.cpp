/*
 * Turns the device's safe area into anchors once, at wake-up, so a later change of the area is not
 * followed.
 */
#include "ui/SafeAreaFitter.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/RectTransform.h"

namespace Corvane::Brasswing {

void SafeAreaFitter::Awake() {
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    const engine::DeviceFacts& device = engine::PlatformServices::Current().device();
    if (rect == nullptr || device.screenWidth <= 0 || device.screenHeight <= 0) return;
    // Converted to float because dividing the whole numbers would drop the fraction.
    const auto width = static_cast<float>(device.screenWidth);
    const auto height = static_cast<float>(device.screenHeight);
    const engine::DeviceFacts::Area& safe = device.safeArea;
    // On a 1000 by 2000 screen, a safe area at (0, 100) sized 1000 by 1800 gives anchors (0, 0.05)
    // and (1, 0.95).
    rect->SetAnchors(
        {static_cast<float>(safe.x) / width, static_cast<float>(safe.y) / height},
        {static_cast<float>(safe.x + safe.width) / width, static_cast<float>(safe.y + safe.height) / height});
}

}  // namespace Corvane::Brasswing
