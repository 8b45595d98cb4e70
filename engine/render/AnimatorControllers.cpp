/*
 * Keeps the loaded controllers in a map by name that belongs to the current Runtime, so each
 * Runtime has its own set. InstallState has to run before the other methods, which reach the map
 * through Library(). LoadFolder and Add fill it, and Get hands out shared pointers, so a
 * controller that is replaced lives on for those who still hold it.
 */
#include "engine/render/AnimatorControllers.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/AssetError.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

struct Entry {
    std::shared_ptr<const AnimatorController> controller;
    // Empty for controllers that came through Add; LoadFolder relies on this to tell them from
    // loaded ones.
    std::string file;
};

struct ControllerLibrary {
    // The transparent std::less<> lets find take a string_view without building a string.
    std::map<std::string, Entry, std::less<>> entries;
};

std::map<std::string, Entry, std::less<>>& Library() { return Runtime::Current().Get<ControllerLibrary>().entries; }

}  // namespace

void AnimatorControllers::InstallState(Runtime& runtime) { runtime.Install<ControllerLibrary>(); }

void AnimatorControllers::LoadFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // With the error_code overload a failed lookup gives false instead of a filesystem exception,
    // so the caller sees an AssetError.
    if (!std::filesystem::is_directory(folder, error))
        throw AssetError(folder.string(), "", "animator folder not found");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes the load order, and the file blamed
    // for a duplicate name, repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        auto controller = AnimatorController::Load(file);
        const std::string name = controller->name();
        const auto existing = Library().find(name);
        // Loading the same file path again, or a name that came from Add, replaces the entry; only
        // a second file with the same name throws. Controllers stored before the throw stay in the
        // library.
        if (existing != Library().end() && !existing->second.file.empty() && existing->second.file != file.string())
            throw AssetError(file.string(), "name",
                             "controller name '" + name + "' is already used by " + existing->second.file);
        Library()[name] = {std::move(controller), file.string()};
    }
}

void AnimatorControllers::Add(std::shared_ptr<const AnimatorController> controller) {
    if (controller == nullptr) return;
    // Copied before the pointer is moved into the entry.
    const std::string name = controller->name();
    Library()[name] = {std::move(controller), ""};
}

bool AnimatorControllers::Has(std::string_view name) { return Library().find(name) != Library().end(); }

std::shared_ptr<const AnimatorController> AnimatorControllers::Get(std::string_view name) {
    const auto found = Library().find(name);
    if (found != Library().end()) return found->second.controller;
    Log::Error("Animator controller '{}' is not loaded", name);
    return nullptr;
}

std::vector<std::string> AnimatorControllers::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Library()) names.push_back(name);
    return names;
}

}  // namespace engine
