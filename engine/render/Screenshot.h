#pragma once

#include <filesystem>

namespace engine {

// Pictures of the game as the player would see it, written as PNG files by the SDL back
// end (a window or the offscreen surface of a --screenshot run).
class Screenshot {
public:
    // Draws the current scene now and writes it; false (with an error line) when no SDL
    // back end runs or the file cannot be written.
    static bool RenderToPng(const std::filesystem::path& file);
};

}  // namespace engine
