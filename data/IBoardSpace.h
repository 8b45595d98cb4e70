#pragma once

namespace Corvane::Brasswing {

// What the catalog asks the board before selling a unit; the board controller implements
// it and the gameplay scene installs it.
class IBoardSpace {
public:
    virtual ~IBoardSpace() = default;

    // True when no slot is free for a new unit.
    virtual bool IsAllNodeFull() const = 0;
};

}  // namespace Corvane::Brasswing
