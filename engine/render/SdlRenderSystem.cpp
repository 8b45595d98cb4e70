/*
 * Draws each frame in layers, back to front: the letterbox colour over the whole output, the
 * camera's background, the queued world renderers, then the screen overlays. World positions and
 * sizes are turned here into logical pixels with y down, and the canvas does the drawing through
 * the sprite and text caches. Render also counts frames and, when a capture was requested, saves
 * the chosen one and asks the application to quit. The system registers itself as a runtime
 * service, which is how active() finds it.
 */
#include "engine/render/SdlRenderSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

#include <cmath>

namespace engine {
namespace {

// Letterbox bars around the logical picture in a window of another shape.
constexpr Color kLetterbox = Color::FromBytes(24, 18, 14);

// Clamping first keeps out-of-range channels from wrapping round in the byte; 0.5 becomes 128.
Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

// Output pixels per logical pixel, measured on the height: 1920 over a logical 960 gives 2. It
// never falls below 1, which is also the answer when the size cannot be read.
float OutputDetail(SDL_Renderer* renderer, int logicalHeight) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || logicalHeight <= 0) return 1.0f;
    return std::max(1.0f, static_cast<float>(height) / static_cast<float>(logicalHeight));
}

}  // namespace

// The canvas keeps references to both caches, so they are built before it and, in the destructor,
// released after it.
SdlRenderSystem::SdlRenderSystem(std::unique_ptr<SdlDisplay> display, const SpriteRecipeLibrary& recipes, Fonts fonts)
    : m_display(std::move(display)) {
    SDL_Renderer* renderer = m_display->renderer();
    Camera::SetScreenSize(m_display->logicalWidth(), m_display->logicalHeight());
    m_sprites = std::make_unique<SdlSpriteTextures>(renderer, recipes);
    m_texts = std::make_unique<SdlTextCache>(renderer, std::move(fonts.regular), std::move(fonts.bold));
    m_canvas = std::make_unique<SdlCanvas>(renderer, *m_sprites, *m_texts, m_display->logicalWidth(),
                                           m_display->logicalHeight());
    if (m_display->offscreen()) m_canvas->SetDirectTarget(m_display->surface());
    Runtime::Current().SetService(this);
}

SdlRenderSystem::~SdlRenderSystem() {
    // Another render system may have registered since; its entry must survive this one's end.
    if (Runtime::Exists() && Runtime::Current().Service<SdlRenderSystem>() == this)
        Runtime::Current().SetService<SdlRenderSystem>(nullptr);
    // Textures belong to the renderer: free them before the display goes.
    m_canvas.reset();
    m_texts.reset();
    m_sprites.reset();
}

void SdlRenderSystem::Render() {
    // Frames before the first scene with a camera only show the letterbox colour (a game
    // loads its scenes at the ends of its first frames); a capture counts from the first
    // frame that shows one.
    if (m_framesShown > 0 || Camera::main() != nullptr) ++m_framesShown;
    DrawFrame();
    ++m_framesRendered;
    // The test is for equality, so the capture happens on one frame only, and a number already
    // passed does not trigger it. Saving comes before Present because a window's back buffer is
    // not guaranteed to keep its contents afterwards.
    if (m_captureFrame > 0 && m_framesShown == m_captureFrame) {
        m_captureSaved = SaveCurrent(m_captureFile, m_captureError);
        Application::Quit();
    }
    m_display->Present();
}

void SdlRenderSystem::EndOfFrame() {
    m_texts->EndFrame();
    m_sprites->EndFrame();
}

void SdlRenderSystem::DrawFrame() {
    // Registering again on each draw makes active() return the system that drew last in this
    // runtime.
    Runtime::Current().SetService(this);
    SDL_Renderer* renderer = m_display->renderer();
    m_canvas->SetDetail(OutputDetail(renderer, m_display->logicalHeight()));
    // A clip left from earlier drawing would cut off parts of this frame.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, Byte(kLetterbox.r), Byte(kLetterbox.g), Byte(kLetterbox.b), 255);
    SDL_RenderClear(renderer);
    const Camera* camera = Camera::main();
    if (camera != nullptr) {
        // The background's own alpha is ignored: the logical picture is filled opaquely, leaving
        // the letterbox colour only outside it. Without a camera neither background nor world is
        // drawn, but the overlays still are.
        const Color background = camera->backgroundColor();
        m_canvas->FillRect(
            {0.0f, 0.0f},
            {static_cast<float>(m_display->logicalWidth()), static_cast<float>(m_display->logicalHeight())},
            {background.r, background.g, background.b, 1.0f});
        DrawWorld(*camera);
    }
    ScreenOverlay::DrawAll(*m_canvas);
    m_canvas->ClearClip();
}

// Draws a fresh frame outside the normal loop: it is neither presented nor counted, so a pending
// capture keeps its frame number.
bool SdlRenderSystem::RenderToPng(const std::filesystem::path& file) {
    DrawFrame();
    std::string error;
    if (SaveCurrent(file, error)) return true;
    Log::Error("Screenshot: {}", error);
    return false;
}

void SdlRenderSystem::CaptureAndQuitAt(int frame, std::filesystem::path file) {
    // Zero means no capture in Render, so a request for frame 0 or less becomes frame 1.
    m_captureFrame = std::max(frame, 1);
    m_captureFile = std::move(file);
    m_captureSaved = false;
    m_captureError.clear();
}

SdlRenderSystem* SdlRenderSystem::active() { return Runtime::Current().Service<SdlRenderSystem>(); }

bool SdlRenderSystem::SaveCurrent(const std::filesystem::path& file, std::string& error) {
    return m_display->SavePng(file, error);
}

void SdlRenderSystem::DrawWorld(const Camera& camera) {
    // The queue's order is the painting order: later renderers cover earlier ones.
    RenderQueue::CollectInto(m_queue);
    for (const Renderer* renderer : m_queue) DrawRenderer(camera, *renderer);
}

void SdlRenderSystem::DrawRenderer(const Camera& camera, const Renderer& renderer) {
    const Transform& transform = *renderer.transform();
    const Vector3 scale = transform.lossyScale();
    const Vector3 screen = camera.WorldToScreenPoint(transform.position());
    const float height = static_cast<float>(m_display->logicalHeight());
    // The orthographic size is half the visible height. With size 5 on a 540x960 picture, 10 units
    // span 960 pixels, or 96 per unit; an aspect of 0.5625 makes 5.625 units span 540 pixels,
    // again 96.
    const float unitsHigh = 2.0f * camera.orthographicSize();
    const float pixelsPerUnitY = height / unitsHigh;
    const float pixelsPerUnitX = static_cast<float>(m_display->logicalWidth()) / (unitsHigh * camera.aspect());
    // Camera screen points count y up from the bottom while SDL counts down from the top, so y =
    // 200 becomes 760 on a height of 960. The angle changes sign for the same reason, as the
    // canvas expects clockwise degrees.
    const SDL_FPoint at{screen.x, height - screen.y};
    const double angle = -transform.rotation();

    if (renderer.kind() == Renderer::Kind::Text) {
        const auto& text = static_cast<const TextMesh&>(renderer);
        // Only the vertical scale sizes a text, and its sign is dropped, so a negative scale does
        // not mirror it.
        m_canvas->DrawTextAt(text.text(), at, text.size() * std::fabs(scale.y) * pixelsPerUnitY, text.color(),
                             text.anchor(), text.bold(), text.outlineColor(), angle);
        return;
    }
    const auto& sprite = static_cast<const SpriteRenderer&>(renderer);
    const Vector2 size = sprite.sprite()->size();
    const Vector2 pivot = sprite.sprite()->pivot();
    // A negative scale mirrors as well, so together with the flip flag it cancels out; the sizes
    // below therefore use the absolute scale.
    const bool flipX = sprite.flipX() != (scale.x < 0.0f);
    const bool flipY = sprite.flipY() != (scale.y < 0.0f);
    const float width = size.x * std::fabs(scale.x) * pixelsPerUnitX;
    const float tall = size.y * std::fabs(scale.y) * pixelsPerUnitY;
    if (width <= 0.0f || tall <= 0.0f) return;
    // The pivot is measured from the bottom left of the picture; a mirrored picture
    // mirrors its pivot too.
    const SDL_FPoint pivotPixels{(flipX ? 1.0f - pivot.x : pivot.x) * width, (flipY ? pivot.y : 1.0f - pivot.y) * tall};
    // Placed so that the pivot falls on the transform's point. With a pivot of (0.25, 0) in a
    // 100x80 sprite at (300, 400), the pivot is at (25, 80) and the corner at (275, 320); flipped
    // horizontally, at (75, 80) and (225, 320).
    const SDL_FRect dst{at.x - pivotPixels.x, at.y - pivotPixels.y, width, tall};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    m_canvas->DrawSpriteTexture(sprite.sprite()->name(), dst, pivotPixels, angle, static_cast<SDL_RendererFlip>(flip),
                                sprite.color());
}

}  // namespace engine
