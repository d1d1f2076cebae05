#pragma once
// What the heads-up display offers to services that show a one-line toast. Callers find
// the display through the group "hud" and skip the toast when it is missing.

#include <string>

namespace game {

class ToastDisplay {
  public:
    virtual ~ToastDisplay() = default;
    // Shows one already translated line at once, replacing any toast on show.
    virtual void flash_toast(const std::string& text) = 0;
};

}  // namespace game
