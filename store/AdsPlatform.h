#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <string_view>

namespace Corvane::Brasswing {

// The ad networks the game has hooks for; none is connected.
enum class AdsPlatform { Admob = 0, ZendelAds = 1 };

}  // namespace Corvane::Brasswing

template <>
struct engine::EnumNames<Corvane::Brasswing::AdsPlatform> {
    static constexpr std::array<std::string_view, 2> names{"Admob", "ZendelAds"};
};
