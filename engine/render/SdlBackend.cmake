# What is drawn without SDL (procedural sprites, the sprite catalog, the screen overlay
# and the null back end), and the SDL drawing back end. Included from
# engine/render/CMakeLists.txt beside the render model.
brasswing_module(engine_render_draw
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DrawModule.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NullCanvas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NullRenderSystem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PixelImage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecipeShape.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScreenOverlay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpriteCatalog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpriteRasterizer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpriteRecipeLibrary.cpp
  DEPS engine_core engine_render engine_storage
)

brasswing_module(engine_render_sdl
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PictureTurns.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Screenshot.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlCanvas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlDisplay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlRenderSystem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlSpriteTextures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlTextCache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoftwareBlitter.cpp
  DEPS engine_render_draw PkgConfig::SDL2 PkgConfig::SDL2_TTF PkgConfig::SDL2_IMAGE
)
