#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// How a game wants to be shown, authored by the game and handed to the platform: the
// logical picture every window size is fitted to, the sorting layers back to front and
// the fonts of texts. The defaults are neutral (one "Default" layer, the system's DejaVu
// fonts) for engine tests and tools.
// The authored file:
//   { "logicalSize": { "width": 540, "height": 960 },
//     "sortingLayers": ["Background", "Default", "Units"],
//     "fonts": { "regular": "fonts/Body.ttf", "bold": "/usr/share/fonts/truetype/x/Bold.ttf" } }
// Relative font paths are taken from the file's folder; the fonts must exist.
struct DisplaySettings {
    static constexpr int kLargestSide = 8192;

    int logicalWidth = 640;
    int logicalHeight = 480;
    std::vector<std::string> sortingLayers{"Default"};
    std::filesystem::path regularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::filesystem::path boldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Throws AssetError naming the file, the JSON path and the problem.
    static DisplaySettings Load(const std::filesystem::path& file);

    // Makes these the sorting layers and the cameras' screen size.
    void Apply() const;
};

}  // namespace engine
