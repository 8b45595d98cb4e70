#include <gtest/gtest.h>

#include <cstdlib>

// Every test runs without a display or a sound device, and finds the project's assets.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
#ifdef BRASSWING_SOURCE_DIR
    setenv("BRASSWING_ASSETS", BRASSWING_SOURCE_DIR "/assets", 0);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
