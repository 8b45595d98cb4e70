#pragma once

#include "engine/render/Screenshot.h"
#include "engine/render/SdlDisplay.h"
#include "engine/render/SdlRenderSystem.h"
#include "engine/render/SpriteCatalog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace test {

// The SDL back end drawing the sprite catalog's recipes on an offscreen picture of the
// game's portrait size, as screenshot runs do; null, with the reason in error, when SDL
// cannot make one.
inline std::unique_ptr<engine::SdlRenderSystem> OpenOffscreenDrawing(std::string& error, int width = 540,
                                                                     int height = 960) {
    engine::SdlDisplay::Options options;
    options.mode = engine::SdlDisplay::Mode::Offscreen;
    options.logicalWidth = width;
    options.logicalHeight = height;
    auto display = engine::SdlDisplay::Open(options, error);
    if (display == nullptr) return nullptr;
    return std::make_unique<engine::SdlRenderSystem>(std::move(display), engine::SpriteCatalog::Recipes());
}

struct Rgb {
    int r, g, b;
};

// The pixel of the offscreen picture at a screen point (y up, as the interface places
// things).
inline Rgb PixelAt(engine::SdlRenderSystem& system, engine::Vector2 point) {
    const SDL_Surface* surface = system.display().surface();
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    const auto* row = static_cast<const Uint8*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch;
    return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
}

// Draws a frame; with BRASSWING_SHOTS set to a folder, the picture is also kept there as
// name.png for a person to look at.
inline void DrawAndKeep(engine::SdlRenderSystem& system, const std::string& name) {
    system.DrawFrame();
    const char* folder = std::getenv("BRASSWING_SHOTS");
    if (folder == nullptr || *folder == '\0') return;
    std::string error;
    EXPECT_TRUE(engine::Screenshot::WritePng(system.display().surface(),
                                             std::filesystem::path(folder) / (name + ".png"), error))
        << error;
}

}  // namespace test
