/*
 * Keeps the ordered layer names of the current Runtime and translates between names and indices.
 * The state belongs to a Runtime, so InstallState comes before the lookups. SetLayers swaps the
 * whole list and raises the generation, which tells holders of old indices to look them up again.
 */
#include "engine/render/SortingLayers.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

struct LayerState {
    // kDefault is in the list from the start and SetLayers keeps it there, so IndexOf and NameOf
    // can use the result of Find for it without a check for -1.
    std::vector<std::string> names{std::string(SortingLayers::kDefault)};
    std::set<std::string, std::less<>> warnedNames;
    unsigned generation = 1;
};

LayerState& State() { return Runtime::Current().Get<LayerState>(); }

int Find(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace

void SortingLayers::InstallState(Runtime& runtime) { runtime.Install<LayerState>(); }

const std::vector<std::string>& SortingLayers::Names() { return State().names; }

int SortingLayers::Count() { return static_cast<int>(State().names.size()); }

bool SortingLayers::Contains(std::string_view name) { return Find(State().names, name) >= 0; }

int SortingLayers::IndexOf(std::string_view name) {
    LayerState& state = State();
    const int index = Find(state.names, name);
    if (index >= 0) return index;
    // insert reports true just for a name not yet in the set, which limits the warning to one per
    // name until the next SetLayers.
    if (state.warnedNames.insert(std::string(name)).second)
        Log::Warning("Sorting layer '{}' does not exist; drawing on '{}'", name, kDefault);
    return Find(state.names, kDefault);
}

const std::string& SortingLayers::NameOf(int index) {
    const LayerState& state = State();
    if (index < 0 || index >= static_cast<int>(state.names.size())) return state.names[Find(state.names, kDefault)];
    return state.names[static_cast<std::size_t>(index)];
}

void SortingLayers::SetLayers(const std::vector<std::string>& names) {
    // Built aside and moved in at the end, so a caller may even pass Names() itself. The list A,
    // B, A without the default becomes Default, A, B.
    std::vector<std::string> accepted;
    for (const std::string& name : names) {
        if (name.empty()) {
            Log::Warning("An empty sorting layer name was dropped");
        } else if (Find(accepted, name) >= 0) {
            Log::Warning("Sorting layer '{}' is listed twice; only the first place counts", name);
        } else {
            accepted.push_back(name);
        }
    }
    if (Find(accepted, kDefault) < 0) {
        Log::Warning("The sorting layer list lacks '{}'; it is put first", kDefault);
        accepted.insert(accepted.begin(), std::string(kDefault));
    }
    LayerState& state = State();
    state.names = std::move(accepted);
    // A name unknown to the old list may be missing from the new one too, and that deserves a new
    // warning.
    state.warnedNames.clear();
    ++state.generation;
}

unsigned SortingLayers::generation() { return State().generation; }

}  // namespace engine
