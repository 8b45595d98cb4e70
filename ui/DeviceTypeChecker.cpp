/*
 * Classes a screen as phone or tablet, first by its shape and then by its diagonal in inches. The
 * overloads without arguments pass the current platform's device to the ones that take facts,
 * which do all the arithmetic.
 */
#include "ui/DeviceTypeChecker.h"

#include "engine/platform/PlatformServices.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Brasswing {

float DeviceTypeChecker::DeviceDiagonalSizeInInches() {
    return DeviceDiagonalSizeInInches(engine::PlatformServices::Current().device());
}

ENUM_Device_Type DeviceTypeChecker::GetDeviceType() {
    return GetDeviceType(engine::PlatformServices::Current().device());
}

float DeviceTypeChecker::DeviceDiagonalSizeInInches(const engine::DeviceFacts& device) {
    // NaN fails the first test and infinity the second, so both also take the default density.
    const float dpi = device.dpi > 0.0f && std::isfinite(device.dpi) ? device.dpi : engine::DeviceFacts::kDefaultDpi;
    const float width = static_cast<float>(device.screenWidth) / dpi;
    const float height = static_cast<float>(device.screenHeight) / dpi;
    return std::sqrt(width * width + height * height);
}

ENUM_Device_Type DeviceTypeChecker::GetDeviceType(const engine::DeviceFacts& device) {
    const int longer = std::max(device.screenWidth, device.screenHeight);
    const int shorter = std::min(device.screenWidth, device.screenHeight);
    // A screen with no size has no shape to tell: it is judged by its (zero) diagonal.
    const int ratio = shorter > 0 ? longer / shorter : 0;
    // The ratio is a truncated integer: 2400 by 1080 gives 2, a phone at once, while 1920 by 1080
    // gives 1 and is left to the diagonal.
    if (ratio > 1 || DeviceDiagonalSizeInInches(device) <= kPhoneMaxDiagonalInches) return ENUM_Device_Type::Phone;
    return ENUM_Device_Type::Tablet;
}

}  // namespace Corvane::Brasswing
