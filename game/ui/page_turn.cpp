/*
 * Plays a page turn from drawn frames or, when there are none, by resizing a single sheet, and
 * calls back to swap the view and to report the end. start() resets the turn's state and picks the
 * mode, process() advances the clock and chooses the frame or the sheet's width, and finish()
 * closes the turn. Frames have to be loaded or set before start() for the drawn mode to be used.
 */
#include "game/ui/page_turn.h"

#include "engine/ui/texture_rect.h"
#include "game/ui/journal/journal_shared.h"

#include <algorithm>
#include <cstdio>

namespace game {

PageTurn::PageTurn(engine::Control& layer, engine::TextureRect& frame, engine::Control& sheet,
                   engine::TextureRect& shade)
    : Control("PageTurn"), layer_(layer), frame_(frame), sheet_(sheet), shade_(shade) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    set_process(true);
    layer_.set_visible(false);
}

void PageTurn::load_frames() {
    frames_.clear();
    for (int n = 1; n <= TURN_FRAME_MAX; ++n) {
        char path[64];
        std::snprintf(path, sizeof path, FRAME_PATTERN, n);
        engine::TextureRegion picture = JournalShared::tex(layer_, path);
        if (!picture.valid()) break;
        frames_.push_back(picture);
    }
}

int PageTurn::swap_index() const {
    // With the default of -1 and 8 frames the swap falls on index 4. An index past the last frame
    // is not reached while playing, and finish() then does the swap.
    return tuning_.swap_frame < 0 ? frame_count() / 2 : tuning_.swap_frame;
}

void PageTurn::start(bool forward, int lifting, int landing, std::function<void()> swap,
                     std::function<void()> done) {
    running_ = true;
    forward_ = forward;
    lifting_ = lifting;
    landing_ = landing;
    swapped_ = false;
    elapsed_ = 0;
    shown_ = -1;
    swap_ = std::move(swap);
    done_ = std::move(done);
    layer_.set_visible(true);
    const bool drawn = !frames_.empty();
    frame_.set_visible(drawn);
    sheet_.set_visible(!drawn);
    if (drawn) {
        show_frame(0);
    } else {
        swap_now();
        place_sheet(lifting_, 1.0f);
    }
}

void PageTurn::process(double dt) {
    if (!running_) return;
    elapsed_ += dt;
    // The floor keeps the divisions below away from zero when turn_seconds is 0.
    const double total = std::max(tuning_.turn_seconds, 0.001f);
    if (!frames_.empty()) {
        // With 9 frames in 0.36 s each lasts 0.04 s, so 0.1 s gives index 2. A long dt can jump
        // over frames.
        const int index = static_cast<int>(elapsed_ / (total / frame_count()));
        if (index >= frame_count()) {
            finish();
            return;
        }
        if (index != shown_) show_frame(index);
        return;
    }
    if (elapsed_ >= total) {
        finish();
        return;
    }
    const float p = static_cast<float>(elapsed_ / total);
    // The first half narrows the sheet over the lifting page, the second widens it over the
    // landing one. At p = 0.25 fold is 0.5 and the share 0.75; at p = 0.5 the share is 0, which
    // hides the change of side.
    if (p < 0.5f) {
        const float fold = p * 2.0f;
        place_sheet(lifting_, 1.0f - fold * fold);
    } else {
        const float open = (p - 0.5f) * 2.0f;
        place_sheet(landing_, 1.0f - (1.0f - open) * (1.0f - open));
    }
}

void PageTurn::show_frame(int index) {
    shown_ = index;
    frame_.set_texture(frames_[static_cast<std::size_t>(index)]);
    frame_.set_flip_h(!forward_);
    frame_.set_rect({{}, layer_.size()});
    // Tested with >= because a slow tick may pass the swap index without showing it; swap_now()
    // ignores the repeats.
    if (index >= swap_index()) swap_now();
}

// The sheet is hinged at the spine: the right page's left edge or the left page's right one.
void PageTurn::place_sheet(int side, float width_share) {
    const engine::Vec2 area = layer_.size();
    const float start = PAGE_SPAN[side][0] * area.x;
    const float full = PAGE_SPAN[side][1] * area.x;
    const float width = full * std::clamp(width_share, 0.0f, 1.0f);
    const float top = tuning_.leaf_top * area.y;
    const float x = side == 1 ? start : start + full - width;
    sheet_.set_rect({x, top, width, (tuning_.leaf_bottom - tuning_.leaf_top) * area.y});
    shade_.set_rect({{}, sheet_.size()});
    shade_.set_flip_h(side == 0);
}

void PageTurn::swap_now() {
    if (swapped_) return;
    swapped_ = true;
    if (swap_) swap_();
}

void PageTurn::finish() {
    swap_now();
    running_ = false;
    layer_.set_visible(false);
    // The callback is moved out and running_ cleared before the call, so `done` may start another
    // turn without its new done_ being wiped here.
    std::function<void()> done = std::move(done_);
    done_ = nullptr;
    if (done) done();
}

}  // namespace game
