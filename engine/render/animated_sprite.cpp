/*
 * Steps a sprite through the frames of a named animation and draws the current one. play() picks
 * the animation and turns processing on, process() turns elapsed time into frame steps, and stop()
 * turns processing off but keeps the frame. current() looks the name up on each call rather than
 * holding a pointer into the frame set.
 */
#include "engine/render/animated_sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"

namespace engine {

AnimatedSprite::AnimatedSprite(std::string name) : Node2D(std::move(name)) {}

void AnimatedSprite::set_sprite_frames(std::shared_ptr<const SpriteFrames> frames) {
    frames_ = std::move(frames);
    frame_ = 0;
    elapsed_ = 0;
    // If the new set has an animation of the same name, playback goes on from frame 0.
    if (!current()) stop();
    queue_redraw();
}

const SpriteAnimation* AnimatedSprite::current() const {
    return frames_ ? frames_->animation(animation_) : nullptr;
}

void AnimatedSprite::play(std::string_view name) {
    // Asking for the animation already playing doesn't restart it.
    if (playing_ && animation_ == name) return;
    animation_ = std::string(name);
    frame_ = 0;
    elapsed_ = 0;
    playing_ = current() != nullptr;
    set_process(playing_);
    queue_redraw();
}

void AnimatedSprite::stop() {
    playing_ = false;
    set_process(false);
}

void AnimatedSprite::set_frame(int frame) {
    const SpriteAnimation* anim = current();
    int count = anim ? static_cast<int>(anim->frames.size()) : 0;
    frame_ = count > 0 ? std::clamp(frame, 0, count - 1) : 0;
    elapsed_ = 0;
    queue_redraw();
}

void AnimatedSprite::process(double dt) {
    const SpriteAnimation* anim = current();
    if (!playing_ || !anim || anim->speed <= 0.0f) return;
    // Speed 10 at scale 2 gives a 0.05 s step, so a dt of 0.12 s advances two frames and carries
    // 0.02 s over. A scale of 0 or less gives infinity, which holds the frame.
    const double step = 1.0 / (anim->speed * std::max(speed_scale_, 0.0f));
    if (!(step > 0.0) || std::isinf(step)) return;
    elapsed_ += dt;
    const int count = static_cast<int>(anim->frames.size());
    while (elapsed_ >= step) {
        elapsed_ -= step;
        if (frame_ + 1 < count) {
            ++frame_;
        } else if (anim->loop) {
            frame_ = 0;
        } else {
            // Stopping before the signal lets a handler play() the same name again.
            stop();
            animation_finished.emit();
            break;
        }
        queue_redraw();
    }
}

void AnimatedSprite::ready() {
    if (!autoplay_.empty()) play(autoplay_);
}

TextureRegion AnimatedSprite::current_texture() const {
    const SpriteAnimation* anim = current();
    if (!anim || frame_ >= static_cast<int>(anim->frames.size())) return {};
    return anim->frames[frame_];
}

Rect2 AnimatedSprite::get_rect() const {
    Vec2 size = current_texture().size();
    return {centered_ ? offset_ - size * 0.5f : offset_, size};
}

void AnimatedSprite::draw(Canvas& canvas) {
    const SpriteAnimation* anim = current();
    if (!anim || frame_ >= static_cast<int>(anim->frames.size())) return;
    // A ready-made mirrored frame replaces the horizontal flip; doing both would undo it.
    bool mirror = flip_h_ && frame_ < static_cast<int>(anim->mirrored.size()) &&
                  anim->mirrored[frame_].valid();
    canvas.draw_texture_rect(mirror ? anim->mirrored[frame_] : anim->frames[frame_], get_rect(),
                             Color(), flip_h_ && !mirror, flip_v_);
}

}  // namespace engine
