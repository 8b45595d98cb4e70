#pragma once

#include "engine/core/Action.h"

#include <any>

namespace Corvane::ActionEventDispatcher {

// A dispatcher callback: one untyped parameter, which may be empty.
using ActionCallback = engine::Action<const std::any&>;

}  // namespace Corvane::ActionEventDispatcher
