#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/canvas.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_engine.h"
#include "tests/engine/render/soft_canvas.h"

namespace engine {
namespace {

std::filesystem::path content_root() {
    const char* dir = std::getenv("BW_CONTENT_DIR");
    return dir ? dir : ".";
}

// Columns holding any drawn pixel, as [first, last + 1); empty when nothing was drawn.
std::pair<int, int> ink_columns(const Image& image) {
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Color c = image.get_pixel(x, y);
            if (c.r + c.g + c.b > 0.05f) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last + 1};
}

class StyleExtentTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { engine_ = TextEngine::from_content(content_root()).release(); }
    static void TearDownTestSuite() { delete engine_; }
    void TearDown() override { engine_->release_textures(); }

    // Draws `layout` at x = MARGIN and gives the columns its ink covers.
    static std::pair<int, int> draw(const TextLayout& layout) {
        test::SoftCanvas soft(static_cast<int>(layout.size.x) + 2 * MARGIN,
                              static_cast<int>(layout.size.y) + 2 * MARGIN);
        engine_->draw_layout(soft.canvas(), {MARGIN, MARGIN}, layout);
        return ink_columns(soft.pixels());
    }
    static constexpr int MARGIN = 40;
    static TextEngine* engine_;
};

TextEngine* StyleExtentTest::engine_ = nullptr;

struct StyleCase {
    const char* name;
    bool bold;
    bool italic;
    float embolden;
    int outline;
};

