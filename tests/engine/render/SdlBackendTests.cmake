# Tests of the procedural sprites and the SDL back end, included from this folder's
# CMakeLists.txt.
brasswing_test(engine_render_draw_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ScreenOverlayTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpriteCatalogTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpriteRasterizerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpriteRecipeLibraryTest.cpp
  DEPS engine_render_draw
  RUNTIME draw
)

brasswing_test(engine_render_sdl_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PictureTurnsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlRenderSystemTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoftwareBlitterTest.cpp
  DEPS engine_render_sdl
  RUNTIME draw
)
