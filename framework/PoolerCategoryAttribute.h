#pragma once

namespace Corvane::Vessik {

// Marks a text field as the id of a pooler category (authoring only).
struct PoolerCategoryAttribute {};

}  // namespace Corvane::Vessik
