/*
 * Counts drawn frames between a started press and the grab; capturing_ turns further presses away
 * until finish().
 */
#include "game/ui/shutter.h"

namespace game {

Shutter::Press Shutter::press(bool album_full) {
    if (capturing_) return Press::ignored;
    if (album_full) return Press::album_full;
    capturing_ = true;
    frames_drawn_ = 0;
    return Press::started;
}

bool Shutter::frame_drawn() {
    if (!capturing_ || frames_drawn_ >= FRAMES_BEFORE_GRAB) return false;
    // With two frames to wait, successive calls return false, true, then false.
    return ++frames_drawn_ == FRAMES_BEFORE_GRAB;
}

}  // namespace game
