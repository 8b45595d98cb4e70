#pragma once

#include "engine/platform/DeviceFacts.h"
#include "ui/ENUM_Device_Type.h"

namespace Corvane::Brasswing {

// Tells phones from tablets by the screen's shape and size, for the fitters. A long
// screen (one side at least twice the other) is a phone whatever its size; any other is a
// phone up to a 6.5 inch diagonal and a tablet above.
class DeviceTypeChecker {
public:
    static constexpr float kPhoneMaxDiagonalInches = 6.5f;

    // Of the current platform's device.
    static float DeviceDiagonalSizeInInches();
    static ENUM_Device_Type GetDeviceType();

    // Of the given facts. A density at or below 0 (unknown) counts as the desktop default,
    // so the size stays a real number.
    static float DeviceDiagonalSizeInInches(const engine::DeviceFacts& device);
    static ENUM_Device_Type GetDeviceType(const engine::DeviceFacts& device);
};

}  // namespace Corvane::Brasswing
