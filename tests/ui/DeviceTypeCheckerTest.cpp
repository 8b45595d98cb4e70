/*
 * Checks how a device is sorted into phone or tablet from its screen size and density. Most cases
 * pass made-up device facts straight in; the last one goes through the current platform services
 * instead.
 */
#include "ui/DeviceTypeChecker.h"

#include "engine/platform/PlatformServices.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

// Sets just the three facts these tests vary and leaves the others at their defaults.
engine::DeviceFacts Device(int width, int height, float dpi) {
    engine::DeviceFacts device;
    device.screenWidth = width;
    device.screenHeight = height;
    device.dpi = dpi;
    return device;
}

TEST(DeviceTypeCheckerTest, TheDiagonalIsMeasuredInInches) {
    // A 3-4-5 triangle: 300 by 400 pixels have a diagonal of 500, which is 5 inches at 100 dpi.
    EXPECT_FLOAT_EQ(DeviceTypeChecker::DeviceDiagonalSizeInInches(Device(300, 400, 100.0f)), 5.0f);
    // At 96 dpi the sides are 3 and 4 inches, so the diagonal is again 5.
    EXPECT_FLOAT_EQ(DeviceTypeChecker::DeviceDiagonalSizeInInches(Device(288, 384, 0.0f)), 5.0f)
        << "an unknown density counts as 96 dpi instead of dividing by zero";
}

TEST(DeviceTypeCheckerTest, LongScreensArePhonesAndOthersArePhonesUpToSixAndAHalfInches) {
    struct Case {
        const char* what;
        engine::DeviceFacts device;
        ENUM_Device_Type expected;
    };
    // The ratio of the longer to the shorter side is cut to a whole number, so 4000 / 2001 counts
    // as 1 and the size decides. The near pair brackets the limit: 384 by 512 gives 6.4 inches,
    // 400 by 520 about 6.56. The empty screen guards against dividing by a zero side.
    const Case cases[] = {
        {"twice as long as wide, huge", Device(2000, 4000, 50.0f), ENUM_Device_Type::Phone},
        {"landscape, twice as wide", Device(4000, 2000, 50.0f), ENUM_Device_Type::Phone},
        {"just under twice (ratio 1), large", Device(2001, 4000, 100.0f), ENUM_Device_Type::Tablet},
        {"3:4, 6.4 inches", Device(384, 512, 100.0f), ENUM_Device_Type::Phone},
        {"3:4, a little over 6.5 inches", Device(400, 520, 100.0f), ENUM_Device_Type::Tablet},
        {"a 4:3 tablet", Device(1536, 2048, 264.0f), ENUM_Device_Type::Tablet},
        {"a 16:9 phone (ratio 1, small)", Device(1080, 1920, 440.0f), ENUM_Device_Type::Phone},
        {"no screen at all", Device(0, 0, 96.0f), ENUM_Device_Type::Phone},
    };
    for (const Case& c : cases) EXPECT_EQ(DeviceTypeChecker::GetDeviceType(c.device), c.expected) << c.what;
}

class DeviceTypeCheckerRuntimeTest : public test::HeadlessTest {};

TEST_F(DeviceTypeCheckerRuntimeTest, TheCurrentDeviceIsThePlatformsOwn) {
    engine::PlatformServices services(Device(1536, 2048, 264.0f));
    services.MakeCurrent();
    EXPECT_EQ(DeviceTypeChecker::GetDeviceType(), ENUM_Device_Type::Tablet);
    // Changing the device after the first answer shows that the type is worked out anew and not
    // remembered.
    services.SetDevice(Device(1080, 1920, 440.0f));
    EXPECT_EQ(DeviceTypeChecker::GetDeviceType(), ENUM_Device_Type::Phone);
}

}  // namespace
}  // namespace Corvane::Brasswing
