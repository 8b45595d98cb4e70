#pragma once

namespace Corvane::Brasswing {

// What a unit needs to know about the board slot it stands on; the board's slots implement
// it, so combat never depends on the board.
class IUnitSlot {
public:
    virtual ~IUnitSlot() = default;

    // Bench slots hold units that never fire.
    virtual bool IsStaticSlot() const = 0;
};

}  // namespace Corvane::Brasswing
