#pragma once
// The game's language and the translation of its English source texts. Until the
// dictionary loads, every text is its own translation.

#include "engine/core/signal.h"
#include "game/systems/global_service.h"

#include <string>
#include <string_view>

namespace game {

class Locale : public GlobalService {
  public:
    explicit Locale(Services& services) : GlobalService(services, "Locale") {}

    bool is_zh() const { return language_ == "zh"; }
    const std::string& language() const { return language_; }
    // The translation of a source text, else the source itself.
    std::string t(std::string_view source) const;

    engine::Signal<const std::string&> language_changed;

  private:
    std::string language_ = "en";
};

}  // namespace game
