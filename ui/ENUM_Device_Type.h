/*
 * Names three device types; the names must stay in the order of the values, so that "Phone" sits
 * at index 1.
 */
#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <string_view>

namespace Corvane::Brasswing {

enum class ENUM_Device_Type { Tablet = 0, Phone = 1, None = 2 };

}  // namespace Corvane::Brasswing

template <>
struct engine::EnumNames<Corvane::Brasswing::ENUM_Device_Type> {
    static constexpr std::array<std::string_view, 3> names{"Tablet", "Phone", "None"};
};
