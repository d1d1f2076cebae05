#pragma once
// A node playing one animation of an animation set at a time, centred on its
// origin or placed by an offset, optionally flipped.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/node_2d.h"
#include "engine/core/signal.h"
#include "engine/render/sprite_frames.h"

namespace engine {

class AnimatedSprite : public Node2D {
  public:
    explicit AnimatedSprite(std::string name = "AnimatedSprite");

    void set_sprite_frames(std::shared_ptr<const SpriteFrames> frames);
    const std::shared_ptr<const SpriteFrames>& sprite_frames() const { return frames_; }
    // The content path the set came from, as the scene file names it.
    void set_sprite_frames_path(std::string path) { frames_path_ = std::move(path); }
    const std::string& sprite_frames_path() const { return frames_path_; }
    // The animation played on entering the tree; "" for none.
    void set_autoplay(std::string name) { autoplay_ = std::move(name); }
    const std::string& autoplay() const { return autoplay_; }

    // Starts `name` from its first frame unless it is already playing; an
    // unknown name stops on nothing drawn.
    void play(std::string_view name);
    void stop();
    bool is_playing() const { return playing_; }
    const std::string& animation() const { return animation_; }
    void set_frame(int frame);
    int frame() const { return frame_; }
    void set_speed_scale(float scale) { speed_scale_ = scale; }
    float speed_scale() const { return speed_scale_; }

    void set_centered(bool on) { centered_ = on; }
    bool is_centered() const { return centered_; }
    void set_offset(Vec2 offset) { offset_ = offset; }
    Vec2 offset() const { return offset_; }
    void set_flip_h(bool on) { flip_h_ = on; }
    bool is_flip_h() const { return flip_h_; }
    void set_flip_v(bool on) { flip_v_ = on; }
    bool is_flip_v() const { return flip_v_; }

    // The current frame's picture; invalid when nothing plays.
    TextureRegion current_texture() const;
    Rect2 get_rect() const;

    void process(double dt) override;
    void draw(Canvas& canvas) override;

    // A non-looping animation reached its last frame.
    Signal<> animation_finished;

  protected:
    void ready() override;

  private:
    const SpriteAnimation* current() const;

    std::shared_ptr<const SpriteFrames> frames_;
    std::string frames_path_;
    std::string autoplay_;
    std::string animation_;
    int frame_ = 0;
    double elapsed_ = 0;
    float speed_scale_ = 1.0f;
    Vec2 offset_;
    bool playing_ = false;
    bool centered_ = true;
    bool flip_h_ = false;
    bool flip_v_ = false;
};

}  // namespace engine
