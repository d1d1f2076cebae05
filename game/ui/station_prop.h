#pragma once
// One placed piece of a station's layout, authored in the design frame: a rectangle
// that shows its picture fitted into it (or, while it has none, a drawn stand-in for
// the boxes a player clicks), and that names a point by its bottom centre. The station
// layout scenes and the coffee machine's layout are made of these. It takes no pointer
// input; point-only pieces ("marker", "panel") show nothing.

#include "engine/render/texture.h"
#include "engine/ui/control.h"

#include <optional>
#include <string>

namespace game {

class StationProp : public engine::Control {
  public:
    static constexpr const char* PANEL = "panel";
    static constexpr const char* MARKER = "marker";
    static constexpr const char* BEAN_BOX = "bean_box";
    static constexpr const char* MILK_CARTON = "milk_carton";
    static constexpr const char* ICE_BOX = "ice_box";

    explicit StationProp(std::string name = "StationProp");

    // Wins over the path.
    void set_texture(engine::TextureRegion texture);
    const engine::TextureRegion& texture() const { return texture_; }
    // Changing the path forgets the picture loaded for the old one.
    void set_texture_path(std::string path);
    const std::string& texture_path() const { return path_; }
    // What is drawn while no picture resolves; any unknown value draws as "panel".
    void set_placeholder(std::string placeholder);
    const std::string& placeholder() const { return placeholder_; }

    // The bottom centre of the piece's rectangle, in its parent's coordinates.
    engine::Vec2 anchor() const;
    // `texture` when set, else the picture at the path (looked up once per path); an
    // invalid region when there is none.
    engine::TextureRegion resolve_texture();
    // A picture of this size scaled to fit inside `box`, centred across and standing on
    // its bottom edge; a picture without size keeps the whole box.
    static engine::Rect2 fit_rect(engine::Vec2 picture, engine::Rect2 box);

    void draw_control(engine::Canvas& canvas) override;

  private:
    engine::TextureRegion texture_;
    std::string path_;
    std::string placeholder_ = PANEL;
    // The picture the path gave, once looked up.
    std::optional<engine::TextureRegion> loaded_;
};

}  // namespace game
