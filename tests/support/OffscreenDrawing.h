#pragma once

#include "engine/render/SdlDisplay.h"
#include "engine/render/SdlRenderSystem.h"
#include "engine/render/SpriteCatalog.h"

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

}  // namespace test
