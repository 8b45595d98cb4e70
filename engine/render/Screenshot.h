#pragma once

#include <filesystem>
#include <string>

struct SDL_Surface;

namespace engine {

// Pictures of the game as the player would see it, written as PNG files by the SDL back
// end (a window or the offscreen surface of a --screenshot run).
class Screenshot {
public:
    // Draws the current scene now and writes it; false (with an error line) when no SDL
    // back end runs or the file cannot be written.
    static bool RenderToPng(const std::filesystem::path& file);

    // Encodes the picture and writes it to the file. Only a file whose every byte reached
    // it, flushed and closed without error, counts as written: a full disk or a device
    // that takes nothing gives false and the reason. A partly written regular file is
    // removed rather than left as a broken picture.
    static bool WritePng(SDL_Surface* picture, const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
