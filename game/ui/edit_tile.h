#pragma once
// One tile of the edit tray: the piece's picture, name and count, and its buttons, as
// EditTrayTiles shows them. A tap under the strip's tap test, never a press on one of
// its own buttons nor the end of a drag, selects it. Named after its tap id.

#include "engine/core/signal.h"
#include "game/decor/edit_tray_entry.h"
#include "game/ui/tap_tile.h"

namespace engine {
class Button;
class Content;
class TextureRect;
}  // namespace engine

namespace game {

class EditTrayTiles;
class Locale;
class EditTile : public TapTile {
  public:
    static constexpr float MIN_WIDTH = 88.0f;
    static constexpr engine::Vec2 THUMB_SIZE{72.0f, 52.0f};
    static constexpr float NAME_MIN_WIDTH = 72.0f;
    static constexpr int SMALL_FONT = 11;
    static constexpr const char* PLACED_TEXT = "Placed";
    static constexpr const char* MIRROR_GLYPH = "↔";
    static constexpr const char* COLOUR_GLYPH = "🎨";

    // Pictures are drawn only when `content` has them.
    EditTile(const EditTrayEntry& entry, EditTrayTiles& tiles, const Locale& locale,
             const TouchScroll& taps, const engine::Content* content);

    engine::TextureRect* thumb() const { return picture_; }
    engine::Button* mirror_button() const { return mirror_; }
    engine::Button* colour_button() const { return colour_; }

    // The tile's tap, with its mirror and colour; a placed tile's recolour.
    engine::Signal<const std::string&, bool, int> tapped;
    engine::Signal<const std::string&, int> recoloured;

  protected:
    void tap() override;

  private:
    void show_picture(const std::string& path, bool mirrored);

    EditTrayEntry entry_;
    EditTrayTiles& tiles_;
    const engine::Content* content_;
    engine::TextureRect* picture_ = nullptr;
    engine::Button* mirror_ = nullptr;
    engine::Button* colour_ = nullptr;
};

}  // namespace game
