#include <gtest/gtest.h>

#include <cstdlib>

// Every suite runs headless and finds the game's content and the build folder
// without help from the caller, whether started by ctest or by hand.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("BW_CONTENT_DIR", BW_SOURCE_DIR, 0);
    setenv("BW_BUILD_DIR", BW_BINARY_DIR, 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
