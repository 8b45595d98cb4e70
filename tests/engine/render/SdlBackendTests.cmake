# Tests of the procedural sprites and the SDL back end, included from this folder's
# CMakeLists.txt.
brasswing_test(engine_render_recipes_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SpriteRasterizerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpriteRecipeLibraryTest.cpp
  DEPS engine_render_recipes
)
