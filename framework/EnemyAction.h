/*
 * Declares the enemy event ids and the name table that supplies their dispatcher keys.
 */
#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <string_view>

namespace Corvane::ActionEventDispatcher {

enum class EnemyAction {
    TAKE_DAMAGE = 0,  // the enemy itself; nobody listens
    DIE = 1,          // none
};

}  // namespace Corvane::ActionEventDispatcher

template <>
struct engine::EnumNames<Corvane::ActionEventDispatcher::EnemyAction> {
    // Keep the names in enumerator order, 0 then 1.
    static constexpr std::array<std::string_view, 2> names{"TAKE_DAMAGE", "DIE"};
};
