#pragma once
// The heads-up display's toast line as the rooms and panels reach it: they find the
// display through its group and show nothing when it is missing.

#include <string>

namespace game {

class ToastDisplay {
  public:
    static constexpr const char* GROUP = "hud";

    virtual ~ToastDisplay() = default;
    // Shows one already translated line at once, in place of any toast on show.
    virtual void flash_toast(const std::string& text) = 0;
};

}  // namespace game
