#pragma once

namespace engine {
class Transform;
}

namespace Corvane::Brasswing {

// Lists rebuilt from scratch take their old entries away at once: taken out of the parent
// and switched off now (so layouts, name lookups and presses see only the new entries),
// destroyed at the end of the frame (a button may still be running the click that
// rebuilt its own list).
class UiChildren {
public:
    static void Clear(engine::Transform* parent);
};

}  // namespace Corvane::Brasswing
