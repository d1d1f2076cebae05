#pragma once
// A control that places its child controls itself; its minimum size follows
// theirs. Subclasses say where each child goes in `layout_children`.

#include "engine/ui/control.h"

namespace engine {

class Container : public Control {
  public:
    explicit Container(std::string name = "Container");

    const char* theme_type_name() const override { return "Container"; }

    // Places `child` in `cell` by its size flags: FILL stretches it, otherwise
    // it keeps its minimum size at the start, centre or end of the cell.
    static void fit_child(Control* child, Rect2 cell);

  protected:
    bool minimum_follows_children() const override { return true; }
};

}  // namespace engine
