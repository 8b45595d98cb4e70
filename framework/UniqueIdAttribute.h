#pragma once

namespace Corvane {

// Marks a text field whose value is a generated unique id (authoring only).
struct UniqueIdAttribute {};

}  // namespace Corvane
