#pragma once
// The storybook's memory page: the keepsakes a guest gave, as stickers the player lifts
// with the left button and sets down anywhere on the page, beside a frame holding the
// guest's clipped photo. A right click on a sticker sends it back to its default slot.
// Spots live in the story's `scrapbook`; a refresh in the middle of a hold leaves the
// lifted sticker's spot as it was.

#include "engine/core/signal.h"
#include "engine/render/texture.h"
#include "engine/ui/control.h"
#include "game/ui/photo_pictures.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class JournalTap;
class KeepsakeSticker;
class Services;

class MemoryPage : public engine::Control {
  public:
    // The scene's pieces of the page.
    struct Parts {
        engine::Control* frame = nullptr;
        engine::TextureRect* photo = nullptr;
        engine::Label* photo_hint = nullptr;
        engine::Label* date = nullptr;
        engine::Label* hint = nullptr;
        engine::Control* stickers = nullptr;
    };

    MemoryPage(Services& services, Parts parts);

    void show_character(const std::string& id);
    void refresh();
    const std::string& guest() const { return guest_; }

    // The player asked to change the clipped photo.
    engine::Signal<> photo_requested;

    // Empty when nothing is held.
    const std::string& held() const { return held_; }
    KeepsakeSticker* sticker(const std::string& item_id) const;
    KeepsakeSticker* ghost() const { return ghost_; }
    JournalTap* frame_tap() const { return frame_tap_; }
    // The guest's keepsakes, in keepsake order.
    const std::vector<std::string>& keepsakes() const { return keepsakes_; }

    bool gui_input(const engine::InputEvent& event) override;

  private:
    void show_photo();
    void build_stickers();
    void place_stickers();
    void sticker_pressed(const std::string& item_id, int button);
    void end_hold(int button, engine::Vec2 local);
    void drop_hold();
    void follow(engine::Vec2 local);
    // The clamped spot under a point of this page.
    engine::Vec2 spot_at(engine::Vec2 local) const;
    engine::TextureRegion icon_of(const std::string& item_id) const;
    std::string tr(std::string_view text) const;

    Services& services_;
    Parts parts_;
    std::string guest_;
    std::vector<std::string> keepsakes_;
    std::string held_;
    KeepsakeSticker* ghost_ = nullptr;
    JournalTap* frame_tap_ = nullptr;
    PhotoPictures photos_;
};

}  // namespace game
