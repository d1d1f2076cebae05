#pragma once
// The storybook's page turn over its turn layer: the drawn frames page_turn_01.. played
// through once (mirrored when turning back), or, without frames, a plain sheet with its
// shade that folds away from the lifting page about the spine and unfolds over the
// landing one. The new view is swapped in at the chosen frame, or at once under a sheet.

#include "engine/render/texture.h"
#include "engine/ui/control.h"

#include <functional>
#include <vector>

namespace engine {
class TextureRect;
}

namespace game {

class PageTurn : public engine::Control {
  public:
    static constexpr const char* FRAME_PATTERN = "assets/sprites/UI/page_turn_%02d.png";
    static constexpr int TURN_FRAME_MAX = 32;
    // Each page's start and width as fractions of the turn layer.
    static constexpr float PAGE_SPAN[2][2] = {{0.0f, 0.49816f}, {0.50552f, 0.49448f}};

    struct Tuning {
        float turn_seconds = 0.36f;
        // -1: half the frame count.
        int swap_frame = -1;
        float leaf_top = 0.0161f;
        float leaf_bottom = 0.9696f;
    };

    // `layer` is the scene's turn layer holding "Frame" and "Sheet/Shade".
    PageTurn(engine::Control& layer, engine::TextureRect& frame, engine::Control& sheet,
             engine::TextureRect& shade);

    // Loads the frames, stopping at the first missing number.
    void load_frames();
    void set_frames(std::vector<engine::TextureRegion> frames) { frames_ = std::move(frames); }
    int frame_count() const { return static_cast<int>(frames_.size()); }
    Tuning& tuning() { return tuning_; }

    // Sides are 0 for the left page and 1 for the right. `swap` shows the new view;
    // `done` follows the last frame.
    void start(bool forward, int lifting, int landing, std::function<void()> swap,
               std::function<void()> done);
    bool running() const { return running_; }
    int shown_frame() const { return shown_; }
    engine::Control& sheet() const { return sheet_; }

    void process(double dt) override;

  private:
    int swap_index() const;
    void show_frame(int index);
    void place_sheet(int side, float width_share);
    void swap_now();
    void finish();

    engine::Control& layer_;
    engine::TextureRect& frame_;
    engine::Control& sheet_;
    engine::TextureRect& shade_;
    std::vector<engine::TextureRegion> frames_;
    Tuning tuning_;
    bool running_ = false;
    bool forward_ = true;
    bool swapped_ = false;
    int lifting_ = 1;
    int landing_ = 0;
    int shown_ = -1;
    double elapsed_ = 0;
    std::function<void()> swap_;
    std::function<void()> done_;
};

}  // namespace game
