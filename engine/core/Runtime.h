#pragma once

namespace engine {

// The whole runtime's state in one place.
class Runtime {
public:
    // Destroys every object and forgets scenes, templates, systems, delayed calls, routines
    // and the clock, then runs every module's reset hook. Tests call it between cases.
    static void Reset();
};

}  // namespace engine
