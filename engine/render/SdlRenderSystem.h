#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/render/SdlCanvas.h"
#include "engine/render/SdlDisplay.h"
#include "engine/render/SdlSpriteTextures.h"
#include "engine/render/SdlTextCache.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Renderer;
class SpriteRecipeLibrary;

// The SDL drawing back end: each frame it clears to the main camera's background colour,
// draws every visible sprite and world text in RenderQueue order as that camera sees
// them, then the screen-space overlay, and presents. It can write a frame to a PNG file,
// and quit the game after doing so on a chosen frame (the --screenshot run).
class SdlRenderSystem final : public EngineSystem {
public:
    struct Fonts {
        std::filesystem::path regular;
        std::filesystem::path bold;
        static Fonts DejaVuSans() {
            return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
        }
    };

    // Sprites are rasterised from the recipes (which must outlive the system) when first
    // drawn. Sets the cameras' screen size to the display's logical resolution.
    SdlRenderSystem(std::unique_ptr<SdlDisplay> display, const SpriteRecipeLibrary& recipes,
                    Fonts fonts = Fonts::DejaVuSans());
    ~SdlRenderSystem() override;

    void Render() override;
    void EndOfFrame() override;

    // Draws the current scene now, without presenting.
    void DrawFrame();
    // Draws the current scene and writes it to a PNG file; false with a logged error.
    bool RenderToPng(const std::filesystem::path& file);
    // On the frame-th frame this system renders that shows a scene (counting from 1 at the
    // first frame with a main camera), write it to file and ask the application to quit.
    void CaptureAndQuitAt(int frame, std::filesystem::path file);
    // Whether the capture asked for was written (false until then, or after a failure).
    bool captureSaved() const { return m_captureSaved; }
    // Why the capture was not written; empty while it was not tried yet. Not logged, so
    // that the caller can report it once.
    const std::string& captureError() const { return m_captureError; }

    long framesRendered() const { return m_framesRendered; }
    // Frames rendered since the first one with a main camera, that one included.
    long framesShown() const { return m_framesShown; }
    SdlDisplay& display() { return *m_display; }
    SdlCanvas& canvas() { return *m_canvas; }
    const SdlTextCache& texts() const { return *m_texts; }

    // The system that drew last, for Screenshot; null when none exists.
    static SdlRenderSystem* active();

private:
    bool SaveCurrent(const std::filesystem::path& file, std::string& error);
    void DrawWorld(const Camera& camera);
    void DrawRenderer(const Camera& camera, const Renderer& renderer);

    std::unique_ptr<SdlDisplay> m_display;
    std::unique_ptr<SdlSpriteTextures> m_sprites;
    std::unique_ptr<SdlTextCache> m_texts;
    std::unique_ptr<SdlCanvas> m_canvas;
    std::vector<Renderer*> m_queue;
    long m_framesRendered = 0;
    long m_framesShown = 0;
    int m_captureFrame = 0;
    std::filesystem::path m_captureFile;
    bool m_captureSaved = false;
    std::string m_captureError;
};

}  // namespace engine
