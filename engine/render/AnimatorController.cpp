/*
 * Builds a controller from a JSON tree in one pass, checking values as they are read, so a bad
 * file ends in an exception and the caller never gets a half-built controller. FromJson reads the
 * layers in file order; within a layer, ReadLayer fills the states before the default state and
 * the transitions, which refer to states by name. ReadClip appends to one clip list shared by all
 * layers. Names become indices along the way, and these stay valid because the lists only grow
 * while loading and are handed out as const.
 */
#include "engine/render/AnimatorController.h"

#include "engine/storage/JsonFileReader.h"
#include "engine/storage/JsonNode.h"

#include <algorithm>
#include <initializer_list>

namespace engine {
namespace {

// Authored files are strict: a misspelt member is reported, not silently ignored.
void RejectUnknownMembers(const JsonNode& node, std::initializer_list<std::string_view> allowed) {
    // Comes before the loop because member names only make sense for an object, not for an array
    // or a plain value.
    node.Check(node.Value().is_object(), "expected object");
    for (const auto& member : node.Value().items()) {
        if (std::find(allowed.begin(), allowed.end(), member.key()) != allowed.end()) continue;
        // The root has an empty path, so an unknown "layer" there is reported as "layer", and
        // under a node with path P as "P.layer".
        const std::string path = node.Path().empty() ? member.key() : node.Path() + "." + member.key();
        throw AssetError(node.File(), path, "unknown field");
    }
}

std::string ReadName(const JsonNode& node) {
    std::string name = node.AsString();
    node.Check(!name.empty(), "must not be empty");
    return name;
}

// An absent member gives an empty list, so callers can loop without a special case.
std::vector<JsonNode> OptionalItems(const JsonNode& parent, std::string_view member) {
    if (!parent.Has(member)) return {};
    return parent[member].Items();
}

}  // namespace

// ReadLayer also calls this while the layer is still being filled, and then it sees only the
// states added so far. The -1 for "not found" equals kAnyState, so a result must be checked before
// it is kept as a transition's source.
int AnimatorController::Layer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::filesystem::path& file) {
    const JsonFileReader reader(file);
    return FromJson(reader.Root());
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const JsonNode& root) {
    RejectUnknownMembers(root, {"name", "description", "layers"});
    // std::make_shared cannot reach the private constructor, hence the plain new. The object is
    // writable only here and leaves as a pointer to const.
    auto controller = std::shared_ptr<AnimatorController>(new AnimatorController());
    controller->m_name = ReadName(root["name"]);
    const JsonNode layers = root["layers"];
    layers.Check(layers.Size() > 0, "needs at least one layer");
    for (const JsonNode& layer : layers.Items()) controller->ReadLayer(layer);
    return controller;
}

void AnimatorController::ReadLayer(const JsonNode& node) {
    RejectUnknownMembers(node, {"name", "description", "defaultState", "states", "transitions"});
    Layer layer;
    layer.name = ReadName(node["name"]);

    const JsonNode states = node["states"];
    // With at least one state, the default index 0 is valid even when the file names no
    // defaultState.
    states.Check(states.Size() > 0, "needs at least one state");
    for (const JsonNode& stateNode : states.Items()) {
        RejectUnknownMembers(stateNode, {"name", "description", "clip", "speed"});
        State state;
        const JsonNode nameNode = stateNode["name"];
        state.name = ReadName(nameNode);
        // Must run before the push_back below, or the state would find itself and count as a
        // duplicate.
        nameNode.Check(layer.FindState(state.name) < 0, "state '" + state.name + "' is listed twice in this layer");
        // A state with this name could not be told apart from the wildcard in a transition's
        // "from".
        nameNode.Check(state.name != kAnyStateName, "'Any State' is reserved for transitions");
        state.clip = ReadClip(stateNode["clip"]);
        if (stateNode.Has("speed")) state.speed = stateNode["speed"].AsFloat(0.0f);
        layer.states.push_back(std::move(state));
    }

    if (node.Has("defaultState")) {
        const JsonNode defaultNode = node["defaultState"];
        layer.defaultState = layer.FindState(defaultNode.AsString());
        defaultNode.Check(layer.defaultState >= 0, "no state named '" + defaultNode.AsString() + "' in this layer");
    }

    for (const JsonNode& transitionNode : OptionalItems(node, "transitions")) {
        RejectUnknownMembers(transitionNode, {"description", "from", "to", "trigger", "exitTime"});
        Transition transition;
        const JsonNode fromNode = transitionNode["from"];
        const std::string from = fromNode.AsString();
        // For "Any State" the transition keeps its initial from value, kAnyState.
        if (from != kAnyStateName) {
            transition.from = layer.FindState(from);
            fromNode.Check(transition.from >= 0, "no state named '" + from + "' in this layer");
        }
        const JsonNode toNode = transitionNode["to"];
        transition.to = layer.FindState(toNode.AsString());
        toNode.Check(transition.to >= 0, "no state named '" + toNode.AsString() + "' in this layer");
        if (transitionNode.Has("trigger")) transition.trigger = ReadName(transitionNode["trigger"]);
        if (transitionNode.Has("exitTime")) transition.exitTime = transitionNode["exitTime"].AsBool();
        // With neither condition, nothing would say when the transition is to be taken.
        transitionNode.Check(!transition.trigger.empty() || transition.exitTime,
                             "needs a trigger or \"exitTime\": true");
        if (transition.exitTime) {
            // This check has to come first: kAnyState is -1, and cast to size_t it would index far
            // outside the states.
            transitionNode.Check(transition.from != kAnyState, "an exit time needs a \"from\" state, not 'Any State'");
            const State& source = layer.states[static_cast<std::size_t>(transition.from)];
            transitionNode.Check(!ClipOf(source).isLooping(),
                                 "an exit time needs a clip that does not loop ('" + source.name + "' loops)");
        }
        // The trigger list belongs to the whole controller, so a trigger used by several
        // transitions or layers is stored once.
        if (!transition.trigger.empty() && !HasTrigger(transition.trigger)) m_triggers.push_back(transition.trigger);
        layer.transitions.push_back(std::move(transition));
    }
    m_layers.push_back(std::move(layer));
}

// Returns an index and not a pointer, since m_clips may reallocate as later clips are added. Each
// state gets its own entry, even when two clips share a name.
int AnimatorController::ReadClip(const JsonNode& node) {
    RejectUnknownMembers(node, {"name", "description", "length", "loop", "events"});
    const std::string name = ReadName(node["name"]);
    const float length = node["length"].AsFloat(kMinimumClipLength);
    const bool loop = node["loop"].AsBool();
    std::vector<AnimationEvent> events;
    for (const JsonNode& eventNode : OptionalItems(node, "events")) {
        RejectUnknownMembers(eventNode, {"description", "time", "operation"});
        // The clip length is the upper bound for event times, so it is read before the events.
        // With length 0.8, a time of 0.45 passes and 0.9 is refused.
        events.push_back({eventNode["time"].AsFloat(0.0f, length), ReadName(eventNode["operation"])});
    }
    // Events may be listed in any order in the file. The stable sort puts them in time order and
    // keeps file order for equal times.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    m_clips.emplace_back(name, length, loop, std::move(events));
    return static_cast<int>(m_clips.size()) - 1;
}

bool AnimatorController::HasTrigger(std::string_view trigger) const {
    return std::find(m_triggers.begin(), m_triggers.end(), trigger) != m_triggers.end();
}

}  // namespace engine
