#pragma once

#include "engine/render/AnimatorController.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;

// The loaded animator controllers by name, one shared instance each. Start-up loads the
// folder once (assets/animators); templates then take controllers by name.
class AnimatorControllers {
public:
    // The controller library of a Runtime, installed once per Runtime.
    static void InstallState(Runtime& runtime);

    // Loads every *.json of the folder, in file-name order. Throws AssetError at the first
    // bad file, and for a controller name used by two files.
    static void LoadFolder(const std::filesystem::path& folder);
    // Adds (or replaces) one controller.
    static void Add(std::shared_ptr<const AnimatorController> controller);
    static bool Has(std::string_view name);
    // The controller of that name; null, with an error line, when none was loaded.
    static std::shared_ptr<const AnimatorController> Get(std::string_view name);
    static std::vector<std::string> Names();
};

}  // namespace engine
