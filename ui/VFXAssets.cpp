/*
 * Turns the effects list of a JSON file into checked records and finds them by template name. Load
 * reads each entry's name, optional sounds and optional shake, and appends the record only after
 * its checks.
 */
#include "ui/VFXAssets.h"

#include "engine/storage/JsonFileReader.h"

#include <algorithm>

namespace Corvane::Brasswing {
namespace {

VFXController::Shake ReadShake(const engine::JsonNode& node) {
    VFXController::Shake shake;
    // Without a camShake entry the defaults stand, and useCamShake stays false.
    if (!node.Has("camShake")) return shake;
    const engine::JsonNode camShake = node["camShake"];
    shake.useCamShake = true;
    shake.shakeDur = camShake["duration"].AsFloat(0.0f, VFXAssets::kMaxShakeSeconds);
    shake.shakeFreq = camShake["amount"].AsFloat(0.0f, VFXAssets::kMaxShakeAmount);
    const engine::JsonNode decrease = camShake["decrease"];
    shake.shakeAmp = decrease.AsFloat(0.0f, VFXAssets::kMaxDecreaseFactor);
    // The range above lets 0 through, so this check refuses it: 0.5 passes, 0 fails.
    decrease.Check(shake.shakeAmp > 0.0f, "must be above 0, or the shake never ends");
    return shake;
}

}  // namespace

const VFXAssets::Effect* VFXAssets::Find(std::string_view templateName) const {
    const auto found = std::find_if(effects.begin(), effects.end(), [templateName](const Effect& effect) {
        return effect.templateName == templateName;
    });
    // Points into the effects vector, so adding or removing effects can leave it dangling.
    return found != effects.end() ? &*found : nullptr;
}

VFXAssets VFXAssets::Load(const std::filesystem::path& file, const std::function<bool(std::string_view)>& isTemplate) {
    engine::JsonFileReader reader(file);
    VFXAssets assets;
    for (const engine::JsonNode& node : reader.Root()["effects"].Items()) {
        Effect effect;
        const engine::JsonNode name = node["template"];
        effect.templateName = name.AsString();
        name.Check(isTemplate(effect.templateName), "is not an effect template");
        // Asked before the new effect is appended, so an entry cannot match itself. With templates
        // A, B, A, the third finds the first and is refused.
        name.Check(assets.Find(effect.templateName) == nullptr, "is listed twice");
        if (node.Has("sounds")) {
            for (const engine::JsonNode& sound : node["sounds"].Items()) {
                effect.sounds.push_back(sound.AsString());
                sound.Check(!effect.sounds.back().empty(), "must not be empty");
            }
        }
        effect.shake = ReadShake(node);
        assets.effects.push_back(std::move(effect));
    }
    return assets;
}

}  // namespace Corvane::Brasswing
