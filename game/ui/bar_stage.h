#pragma once
// The bar board's stage: a night sky over a wooden counter, the shaker with what was
// poured into it, the chips of the pours, the power meter while the drink is shaken or
// stirred, and the glass with its ice, rim, garnishes and finally the drink. Each part is
// a picture from the bar's art or, without one, drawn; the drawn parts are kept as
// pictures and painted again only when what they show changes.

#include "engine/core/math.h"
#include "engine/render/kept_drawing.h"
#include "engine/render/texture.h"
#include "engine/ui/control.h"
#include "game/ui/bar_session.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextureCache;
}

namespace game {

// The picture of the bar's art by name, or an invalid one when there is none.
using BarPictures = std::function<engine::TextureRegion(std::string_view name)>;
BarPictures bar_pictures(engine::TextureCache* textures);

// The drawn outline of a glass kind, in px above the counter.
struct GlassShape {
    float rim_height, rim_half, bowl_bottom, bottom_half;
    float stem_bottom = 0.0f, foot_width = 0.0f;  // no stem when the foot has no width
};
const GlassShape& glass_shape(std::string_view kind);

struct BarGarnish {
    engine::Color colour;
    std::string shape;
};

// What the stage shows, as the board's session has it.
struct BarStageView {
    std::vector<BarChip> chips;
    float fill = 0.0f;
    engine::Color mix{0.8f, 0.8f, 0.8f};
    float wobble = 0.0f;  // seconds of rocking left
    bool meter = false;
    float power = 0.0f;
    BarBand good, perfect;
    bool spoon = false;
    float spoon_turn = 0.0f;
    std::string glass;  // the kind, empty before the glass is out
    bool ice = false, rubbed = false, dipped = false;
    engine::Color dip_colour;
    std::vector<BarGarnish> garnishes;
    bool served = false;
    int stars = 0;

    static BarStageView of(const BarSession& session, const CocktailData& data);
};

class BarStage : public engine::Control {
  public:
    static constexpr float COUNTER_HEIGHT = 46.0f;
    static constexpr float SHAKER_PICTURE_HEIGHT = 120.0f;
    static constexpr int STAR_COUNT = 26;
    static constexpr uint64_t STAR_SEED = 0xba5eb411;

    explicit BarStage(std::string name = "Stage");

    void set_view(BarStageView view);
    const BarStageView& view() const { return view_; }
    // Pictures come from the Gui's until these are set.
    void set_pictures(BarPictures pictures);

    // Where the parts stand, for the stage's current size.
    float counter_top() const { return size().y - COUNTER_HEIGHT; }
    float shaker_x() const;
    float glass_x() const { return size().x * 0.66f; }
    // The meter's bar, and its marker's x.
    engine::Rect2 meter_rect() const;
    float marker_x() const;
    // How often the kept parts were painted: a frame that changes nothing paints none.
    int paints() const { return paints_; }

  protected:
    void draw_control(engine::Canvas& canvas) override;

  private:
    engine::TextureRegion picture(std::string_view name) const;
    void draw_backdrop(engine::Canvas& canvas) const;
    void draw_chips(engine::Canvas& canvas) const;
    void draw_glass(engine::Canvas& canvas) const;
    // In the shaker's own box, its foot at the bottom middle.
    void draw_shaker(engine::Canvas& canvas) const;
    void draw_spoon(engine::Canvas& canvas) const;
    void draw_meter(engine::Canvas& canvas) const;
    std::string scene_key() const;
    std::string shaker_key() const;
    void draw_kept(engine::Canvas& canvas, engine::KeptDrawing& kept, const std::string& key,
                   engine::Rect2 at, const std::function<void()>& paint);

    BarStageView view_;
    BarPictures pictures_;
    engine::KeptDrawing back_, scene_, shaker_;
    int paints_ = 0;
};

}  // namespace game
