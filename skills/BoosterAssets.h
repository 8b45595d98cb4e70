#pragma once

#include "skills/BoosterSO.h"
#include "skills/BoosterType.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Brasswing {

// The four timed boosters as authored in assets/boosters.json: for each type the action
// name its controller stores its purchase moment under, and its record (price, duration,
// icon, description). Read once at start-up and checked; any problem is an AssetError
// naming the file and the JSON path.
class BoosterAssets {
public:
    static constexpr const char* kFileName = "boosters.json";
    // Upper bounds that keep sums of prices and moments far from overflowing.
    static constexpr int kMaxPrice = 100'000'000;
    static constexpr int kMaxDurationSeconds = 366 * 24 * 60 * 60;

    using NameCheck = std::function<bool(std::string_view name)>;

    struct Booster {
        BoosterType type = BoosterType::DOUBLE_GUN_DAMAGE;
        std::string actionName;
        std::shared_ptr<BoosterSO> stat;
    };

    // isSprite checks the icons; left empty, they are not checked.
    static BoosterAssets Load(const std::filesystem::path& file, const NameCheck& isSprite = {});

    // In file order, one per type.
    std::vector<Booster> boosters;

    const Booster* Find(BoosterType type) const;
};

}  // namespace Corvane::Brasswing
