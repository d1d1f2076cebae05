#pragma once
// GameState's fallback fonts over the text library: a face counts as loaded when the
// library found the file of its role. The library puts its manifest's fallback faces
// behind every base face as it opens them, so chaining only reports a face missing
// from a base's chain.

#include "game/state/game_state.h"

namespace engine {
class FontLibrary;
}

namespace game {

class GameStateFonts : public FallbackFontHost {
  public:
    explicit GameStateFonts(engine::FontLibrary& fonts) : fonts_(fonts) {}

    bool load_fallback_font(std::string_view role, double embolden) override;
    void chain_fallback_fonts(const std::vector<std::string>& roles) override;

  private:
    engine::FontLibrary& fonts_;
};

}  // namespace game
