#pragma once

#include "engine/render/SdlDisplay.h"
#include "engine/render/SdlRenderSystem.h"
#include "engine/render/SpriteCatalog.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace bench {

// The software renderer on an offscreen 540 x 960 picture, as a screenshot run draws; null
// when SDL cannot make one. It draws the recipes of the sprite catalog loaded now.
inline std::unique_ptr<engine::SdlRenderSystem> OffscreenRenderSystem() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::SdlDisplay::Options options;
    options.mode = engine::SdlDisplay::Mode::Offscreen;
    options.logicalWidth = 540;
    options.logicalHeight = 960;
    std::string error;
    auto display = engine::SdlDisplay::Open(options, error);
    if (display == nullptr) return nullptr;
    return std::make_unique<engine::SdlRenderSystem>(std::move(display), engine::SpriteCatalog::Recipes());
}

}  // namespace bench
