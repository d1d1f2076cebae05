#pragma once
// Children in rows of `columns` cells: a column is as wide as its widest
// child, a row as tall as its tallest; columns and rows with an expanding
// child share the spare room.

#include "engine/ui/container.h"

namespace engine {

class GridContainer : public Container {
  public:
    explicit GridContainer(std::string name = "GridContainer");
    const char* theme_type_name() const override { return "GridContainer"; }

    void set_columns(int columns);
    int columns() const { return columns_; }
    // Negative: the theme's "h_separation" / "v_separation".
    void set_h_separation(float s);
    void set_v_separation(float s);
    float h_separation() const;
    float v_separation() const;

    Vec2 get_minimum_size() const override;

  protected:
    void layout_children() override;

  private:
    struct Tracks {
        std::vector<float> col_w, row_h;
        std::vector<bool> col_expand, row_expand;
    };
    Tracks measure(const std::vector<Control*>& kids) const;

    int columns_ = 1;
    float h_sep_ = -1.0f;
    float v_sep_ = -1.0f;
};

}  // namespace engine
