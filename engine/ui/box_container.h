#pragma once
// Children in one row or column, `separation` apart: each gets its minimum
// along the axis, and the spare room goes to those that expand, by stretch
// ratio. `VBoxContainer` and `HBoxContainer` fix the direction.

#include "engine/ui/container.h"

namespace engine {

enum class BoxAlignment { BEGIN, CENTER, END };

class BoxContainer : public Container {
  public:
    explicit BoxContainer(bool vertical, std::string name = "BoxContainer");

    bool is_vertical() const { return vertical_; }
    // Where the children sit when none expands.
    void set_alignment(BoxAlignment a);
    BoxAlignment alignment() const { return alignment_; }
    // Negative: the theme's "separation".
    void set_separation(float s);
    float separation() const;

    Vec2 get_minimum_size() const override;

  protected:
    void layout_children() override;

  private:
    bool vertical_;
    BoxAlignment alignment_ = BoxAlignment::BEGIN;
    float separation_ = -1.0f;
};

class VBoxContainer : public BoxContainer {
  public:
    explicit VBoxContainer(std::string name = "VBoxContainer")
        : BoxContainer(true, std::move(name)) {}
    const char* theme_type_name() const override { return "VBoxContainer"; }
};

class HBoxContainer : public BoxContainer {
  public:
    explicit HBoxContainer(std::string name = "HBoxContainer")
        : BoxContainer(false, std::move(name)) {}
    const char* theme_type_name() const override { return "HBoxContainer"; }
};

}  // namespace engine
