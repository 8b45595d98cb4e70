/*
 * Turns the boosters file into checked records. Load passes each list entry through ReadBooster,
 * which refuses unknown members before it reads the fields. Two FirstUses trackers then refuse
 * repeated types and action names, and a last pass over the enum's names refuses a file that
 * leaves a type out. What Load returns therefore holds exactly one booster for each named type.
 */
#include "skills/BoosterAssets.h"

#include "engine/core/EnumNames.h"
#include "engine/storage/JsonFileReader.h"
#include "engine/storage/JsonNode.h"

#include <algorithm>
#include <array>
#include <map>

namespace Corvane::Brasswing {

namespace {

using engine::JsonNode;

// A new field has to be listed here as well as read in ReadBooster, or files that use it are
// refused.
constexpr std::array<std::string_view, 6> kMembers{"type", "actionName", "price", "timeTrigger", "icon", "description"};

void RefuseUnknownMembers(const JsonNode& entry) {
    for (const auto& [member, value] : entry.Value().items()) {
        (void)value;
        if (std::find(kMembers.begin(), kMembers.end(), member) == kMembers.end())
            entry.Fail("unknown member \"" + member + "\"");
    }
}

// Joins the enum's own names with commas, so the error message keeps up when a type is added.
std::string TypeChoices() {
    std::string choices;
    for (const auto name : engine::EnumNames<BoosterType>::names) {
        if (!choices.empty()) choices += ", ";
        choices += name;
    }
    return choices;
}

BoosterType ReadType(const JsonNode& entry) {
    const JsonNode node = entry["type"];
    const std::string name = node.AsString();
    BoosterType type{};
    if (!engine::EnumFromName(name, type))
        node.Fail("unknown booster type \"" + name + "\" (expected one of " + TypeChoices() + ")");
    return type;
}

// Both ends are allowed: with a max of 100, the values 1 and 100 pass while 0 and 101 fail.
int ReadPositive(const JsonNode& entry, std::string_view member, int max) {
    const JsonNode node = entry[member];
    const int value = node.AsInt();
    node.Check(value > 0, "must be above 0, got " + std::to_string(value));
    node.Check(value <= max, "must be at most " + std::to_string(max) + ", got " + std::to_string(value));
    return value;
}

// Remembers where each name was first used, to report a repeated one with both places.
class FirstUses {
public:
    explicit FirstUses(std::string what) : m_what(std::move(what)) {}

    void Add(const JsonNode& node, const std::string& name) {
        // emplace leaves an existing entry untouched, so on a repeat found->second still holds the
        // path of the first use.
        const auto [found, added] = m_firstUse.emplace(name, node.Path());
        if (!added) node.Fail("duplicate " + m_what + " \"" + name + "\" (also at " + found->second + ")");
    }

private:
    std::string m_what;
    std::map<std::string, std::string> m_firstUse;
};

BoosterAssets::Booster ReadBooster(const JsonNode& entry, const BoosterAssets::NameCheck& isSprite) {
    // Checked first because the member walk on the next line expects an object.
    entry.Check(entry.Value().is_object(), "expected object");
    RefuseUnknownMembers(entry);
    BoosterAssets::Booster booster;
    booster.type = ReadType(entry);
    booster.actionName = entry["actionName"].AsString();
    entry["actionName"].Check(!booster.actionName.empty(), "must not be empty");
    auto stat = std::make_shared<BoosterSO>();
    stat->price = ReadPositive(entry, "price", BoosterAssets::kMaxPrice);
    stat->timeTrigger = ReadPositive(entry, "timeTrigger", BoosterAssets::kMaxDurationSeconds);
    stat->icon = entry["icon"].AsString();
    // An empty std::function throws when called, so it is tested before use; that is also what
    // makes the icon check optional.
    if (isSprite && !isSprite(stat->icon))
        entry["icon"].Fail("unknown sprite \"" + stat->icon + "\" (no sprite has that name)");
    stat->description = entry["description"].AsString();
    booster.stat = std::move(stat);
    return booster;
}

}  // namespace

BoosterAssets BoosterAssets::Load(const std::filesystem::path& file, const NameCheck& isSprite) {
    engine::JsonFileReader reader(file);
    const JsonNode list = reader.Root()["boosters"];
    BoosterAssets assets;
    FirstUses types("booster type");
    FirstUses actionNames("action name");
    for (const JsonNode& entry : list.Items()) {
        Booster booster = ReadBooster(entry, isSprite);
        // Runs after ReadBooster, so an entry that is both malformed and repeated is reported for
        // its malformed field.
        types.Add(entry["type"], std::string(engine::EnumName(booster.type)));
        actionNames.Add(entry["actionName"], booster.actionName);
        assets.boosters.push_back(std::move(booster));
    }
    // Repeats were refused above, so finding each type once here is enough to prove the list
    // complete.
    for (const auto name : engine::EnumNames<BoosterType>::names) {
        BoosterType type{};
        engine::EnumFromName(name, type);
        if (assets.Find(type) == nullptr) list.Fail("missing booster type \"" + std::string(name) + "\"");
    }
    return assets;
}

// The pointer leads into the boosters vector: it is null for an absent type, and stops being valid
// once the vector reallocates or this object is destroyed.
const BoosterAssets::Booster* BoosterAssets::Find(BoosterType type) const {
    const auto found =
        std::find_if(boosters.begin(), boosters.end(), [type](const Booster& booster) { return booster.type == type; });
    return found != boosters.end() ? &*found : nullptr;
}

}  // namespace Corvane::Brasswing
