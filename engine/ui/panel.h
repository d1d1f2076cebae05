#pragma once
// A plain box in the theme's "panel" style; children are anchored in it.

#include "engine/ui/control.h"

namespace engine {

class Panel : public Control {
  public:
    explicit Panel(std::string name = "Panel") : Control(std::move(name)) {}
    const char* theme_type_name() const override { return "Panel"; }

    void draw_control(Canvas& canvas) override;
};

}  // namespace engine
