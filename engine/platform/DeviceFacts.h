#pragma once

#include <string>

namespace engine {

// What the game may ask about the device it runs on. Sizes are in real screen pixels.
// Runs without a display (headless, screenshots, tests) get fixed values made from the
// logical picture, so they stay the same on every machine.
struct DeviceFacts {
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        constexpr bool operator==(const Area&) const = default;
    };

    // A desktop monitor's usual density, used when the system cannot tell.
    static constexpr float kDefaultDpi = 96.0f;

    int screenWidth = 0;
    int screenHeight = 0;
    float dpi = kDefaultDpi;
    // The part of the screen nothing covers (notches, rounded corners), measured from the
    // screen's lower-left corner as the interface's anchors are; the whole screen on a
    // desktop.
    Area safeArea;
    std::string deviceName;
    std::string applicationVersion;
};

}  // namespace engine
