#pragma once
// The quest board's thin progress bar: a faint rounded track and a fill that is pink
// while the quest runs and green once it is complete.

#include "engine/ui/control.h"

#include <string>

namespace game {

class QuestProgress : public engine::Control {
  public:
    static constexpr float HEIGHT = 10.0f;
    static constexpr float RADIUS = 4.0f;
    static constexpr engine::Color TRACK{0.0f, 0.0f, 0.0f, 0.12f};
    static constexpr engine::Color DONE{0.612f, 0.729f, 0.49f};
    static constexpr engine::Color RUNNING{0.925f, 0.49f, 0.592f};

    explicit QuestProgress(std::string name = "Progress");

    // A target below 1 counts as 1.
    void set_progress(int progress, int target);
    float ratio() const;
    bool complete() const { return progress_ >= target_; }

    engine::Vec2 get_minimum_size() const override { return {0.0f, HEIGHT}; }
    void draw_control(engine::Canvas& canvas) override;
    // "ratio" for scripts.
    std::optional<std::string> automation_property(std::string_view name) const override;

  private:
    int progress_ = 0;
    int target_ = 1;
};

}  // namespace game
