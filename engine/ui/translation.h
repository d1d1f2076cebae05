#pragma once
// The translation hook every text-showing control goes through. The game's
// locale installs its look-up and calls `notify_changed` on a language switch;
// controls then translate again and rebuild.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace engine {

class Translation {
  public:
    using Lookup = std::function<std::string(std::string_view source)>;

    // Replaces the look-up (null shows source texts) and announces the change.
    void set_lookup(Lookup lookup);
    std::string translate(std::string_view source) const;
    // The language behind the look-up changed.
    void notify_changed() { changed.emit(); }

    Signal<> changed;

  private:
    Lookup lookup_;
};

}  // namespace engine
