#pragma once

namespace engine {

class Runtime;

// Installs the render model's state into a Runtime: sorting layers, animator controllers,
// cameras (with the screen size) and the renderer list.
class RenderModule {
public:
    static void Install(Runtime& runtime);
};

}  // namespace engine
