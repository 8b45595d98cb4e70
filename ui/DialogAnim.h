#pragma once

#include "engine/core/Behaviour.h"

namespace Corvane::Brasswing {

// Marks a dialog that has an opening animation; a place for one, nothing reads it yet.
class DialogAnim final : public engine::Behaviour {};

}  // namespace Corvane::Brasswing
