#pragma once
// Finds the named parts of a panel's stored layout. A missing part is logged by
// its path, so a broken scene file says what it lacks and the panel can refuse
// to wire itself instead of pressing on with a null part.

#include "engine/core/log.h"
#include "engine/ui/control.h"

#include <string>

namespace game {

class LayoutParts {
  public:
    // `log` is the panel's log component; `self_name` names the layout itself in a
    // message about the empty path.
    LayoutParts(engine::Control& layout, const char* log, const char* self_name)
        : layout_(layout), log_(log), self_name_(self_name) {}

    // Points `out` at the part at `path`, or at the layout itself for "".
    template <class T>
    void find(T*& out, const std::string& path) {
        out = path.empty() ? dynamic_cast<T*>(&layout_) : layout_.get_node_as<T>(path);
        if (out) return;
        engine::log_error(log_,
                          "the layout has no " + (path.empty() ? std::string(self_name_) : path));
        complete_ = false;
    }

    bool complete() const { return complete_; }

  private:
    engine::Control& layout_;
    const char* log_;
    const char* self_name_;
    bool complete_ = true;
};

}  // namespace game
