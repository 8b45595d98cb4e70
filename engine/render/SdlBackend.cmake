# Procedural sprites (pure pixel code, no SDL) and the SDL drawing back end. Included from
# engine/render/CMakeLists.txt so that these targets sit beside the render model.
brasswing_module(engine_render_recipes
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PixelImage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecipeShape.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpriteRasterizer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpriteRecipeLibrary.cpp
  DEPS engine_core engine_storage
)
