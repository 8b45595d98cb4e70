#pragma once

namespace engine {

class Runtime;

// Installs what drawing needs beside the render model into a Runtime: the sprite catalog
// and the screen overlay's drawers. Install RenderModule first.
class DrawModule {
public:
    static void Install(Runtime& runtime);
};

}  // namespace engine
