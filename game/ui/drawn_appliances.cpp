/*
 * Draws a station's appliance as flat shapes by looking its name up in a small table and calling
 * the matching function. Those functions hold only coordinates and colours; a Pen wraps the canvas
 * for the call and turns corner pairs into rectangles, adding the ink border where one is wanted.
 * Nothing is kept between calls, so the order of statements is the depth order: a later shape
 * covers an earlier one. y grows downward, and most bodies stand on about y 20.6. The oven window,
 * espresso spout and blender jar take their positions from constants shared with the code that
 * fills them.
 */
#include "game/ui/drawn_appliances.h"

#include "engine/render/canvas.h"
#include "game/ui/appliance_contents.h"
#include "game/ui/stage_palette.h"

#include <cmath>
#include <vector>

namespace game {
namespace {

using engine::Color;
using engine::Vec2;
namespace pal = stage_palette;

constexpr float INK_W = 0.22f;  // box units
constexpr Color DARK = Color::rgba8(0x2a, 0x1c, 0x20);
constexpr Color COPPER = Color::rgba8(0xc8, 0x7a, 0x4a);
constexpr Color BLENDER_BASE = Color::rgba8(0xf4, 0xf0, 0xea);
constexpr Color WINDOW = Color::rgba8(0x2f, 0x4a, 0x4a);

// Keeps 70% of the colour and takes 30% from the ink, so shaded parts follow the palette when it
// changes.
Color darker(Color c) {
    return c.lerp(pal::INK, 0.3f);
}
Color lighter(Color c) {
    return c.lerp(pal::WHITE, 0.35f);
}

// Rounded boxes and ellipses in box units, with or without the ink border.
class Pen {
  public:
    // Holds a reference only, so the canvas must outlive the pen.
    explicit Pen(engine::Canvas& canvas) : c_(canvas) {}

    // Takes two opposite corners, not a size: the pot's box(6, 6.4, 24, 20.6) becomes a rectangle
    // 18 wide and 14.2 high. x1 and y1 must be the larger values.
    void box(float x0, float y0, float x1, float y1, float r, Color fill) const {
        c_.draw_rounded_box({x0, y0, x1 - x0, y1 - y0}, r, fill, INK_W, pal::INK);
    }
    void flat(float x0, float y0, float x1, float y1, float r, Color fill) const {
        c_.draw_rounded_box({x0, y0, x1 - x0, y1 - y0}, r, fill);
    }
    // The ink ring is drawn half its width inside the fill, so its outer edge lands on rx and ry.
    // With rx 1.7 the ring runs at 1.59 and covers 1.48 to 1.70. Radii must stay above 0.11 or the
    // ring's become negative.
    void oval(float cx, float cy, float rx, float ry, Color fill) const {
        c_.draw_ellipse({cx, cy}, {rx, ry}, fill);
        c_.draw_ellipse({cx, cy}, {rx - INK_W * 0.5f, ry - INK_W * 0.5f}, pal::INK, false, INK_W);
    }
    void spot(float cx, float cy, float rx, float ry, Color fill) const {
        c_.draw_ellipse({cx, cy}, {rx, ry}, fill);
    }
    // The lower half of an ellipse, as the body of a bowl.
    void bowl(float cx, float cy, float rx, float ry, Color fill) const {
        constexpr int STEPS = 16;
        std::vector<Vec2> pts;
        // Both ends are included, which gives 17 points from the right rim to the left. As y grows
        // downward, the sine carries the curve below the rim: i = 8 is a quarter turn and gives
        // the lowest point, (cx, cy + ry).
        for (int i = 0; i <= STEPS; ++i) {
            const float a = engine::PI * static_cast<float>(i) / STEPS;
            pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
        }
        c_.draw_polygon(pts, fill);
        c_.draw_polyline(pts, pal::INK, INK_W, true);
    }
    // Centred just under the y 20.6 foot line. Callers draw it first, so that the body covers its
    // upper part and only the rim below shows.
    void shadow(float cx, float rx) const { spot(cx, 20.7f, rx, 0.55f, pal::SHADOW); }
    // Draws `parts` turned by `degrees` about `pivot`, with `pivot` as their origin.
    template <class Parts>
    void turned(Vec2 pivot, float degrees, Parts parts) const {
        // The turn is multiplied onto the transform already set, which keeps the mapping from box
        // units to pixels in force. It must be put back afterwards, or later shapes would be drawn
        // turned as well.
        const engine::Transform2D before = c_.transform();
        c_.set_transform(before *
                         engine::Transform2D::make(pivot, degrees * engine::PI / 180.0f, {1, 1}));
        parts();
        c_.set_transform(before);
    }
    engine::Canvas& canvas() const { return c_; }

  private:
    engine::Canvas& c_;
};

void pot(const Pen& p) {
    p.shadow(15, 9.8f);
    p.oval(5.2f, 10.0f, 1.7f, 1.2f, darker(pal::RED));
    p.oval(24.8f, 10.0f, 1.7f, 1.2f, darker(pal::RED));
    p.box(6, 6.4f, 24, 20.6f, 2.2f, pal::RED);
    p.flat(8.2f, 8.6f, 9.2f, 18.2f, 0.5f, pal::SHINE);
    p.box(5.4f, 5.5f, 24.6f, 7.4f, 0.9f, lighter(pal::RED));
}

void kettle(const Pen& p) {
    p.shadow(15, 8.5f);
    // With y downward these angles trace the upper arc. Its ends fall at about y 7.2, the top edge
    // of the body drawn later, so moving the body means changing the angles or the centre too.
    p.canvas().draw_arc({15, 9.5f}, 6.2f, engine::PI * 1.12f, engine::PI * 1.88f, 1.1f,
                        pal::WALNUT);
    // A negative angle lifts the spout's free end. Its root lies left of x 22, the body's right
    // edge, and is hidden when the body is drawn over it.
    p.turned({21.2f, 14.0f}, -22.0f, [&] { p.box(-0.5f, -1.0f, 6.0f, 1.0f, 0.8f, pal::MINT); });
    p.box(8, 7.2f, 22, 20.6f, 3.0f, pal::MINT);
    p.box(10.5f, 5.8f, 19.5f, 7.6f, 0.9f, lighter(pal::MINT));
    p.oval(15, 5.0f, 1.1f, 0.9f, pal::ROSE);
    p.flat(9.8f, 9.6f, 10.8f, 17.6f, 0.5f, pal::SHINE);
}

void pan(const Pen& p) {
    p.box(4, 16.2f, 26, 20.6f, 1.2f, pal::PAPER);
    p.oval(23.6f, 18.4f, 0.9f, 0.9f, pal::RED);
    // The pivot is just inside the pan's right edge at x 24, so the pan drawn next covers the
    // joint.
    p.turned({23.6f, 13.6f}, -7.0f, [&] { p.box(0, -0.7f, 6.4f, 0.7f, 0.6f, pal::WALNUT); });
    p.box(6, 12.8f, 24, 16.4f, 1.5f, pal::CHARCOAL);
    p.oval(15, 12.8f, 9.6f, 1.9f, pal::IRON);
    p.spot(15, 13.0f, 8.2f, 1.2f, darker(pal::CHARCOAL));
}

void oven(const Pen& p) {
    p.box(4, 2, 26, 20.6f, 1.6f, pal::PAPER);
    p.box(4.6f, 2.6f, 25.4f, 5.6f, 0.8f, pal::WHITE);
    p.oval(8, 4.1f, 1.1f, 1.1f, pal::ROSE);
    p.oval(22, 4.1f, 1.1f, 1.1f, pal::SKY);
    p.box(5.6f, 6.2f, 24.4f, 19.8f, 1.0f, pal::CREAM);
    // Taken from the shared rectangle, so the dark pane and what is drawn into it move together.
    // The handle bar below has fixed coordinates and does not follow it.
    const engine::Rect2& w = OVEN_WINDOW;
    p.box(w.position.x, w.position.y, w.end().x, w.end().y, 0.8f, DARK);
    p.box(9, 14.2f, 21, 15.3f, 0.5f, pal::SILVER);
}

void espresso(const Pen& p) {
    p.box(5, 4.2f, 25, 20.6f, 1.4f, COPPER);
    p.box(7, 5.8f, 23, 10.4f, 0.8f, DARK);
    p.canvas().draw_ring({15, 8.1f}, 1.3f, 1.8f, pal::SILVER);
    // The radius equals the ring's inner one, 1.3, so the dial face fills the hole exactly.
    p.spot(15, 8.1f, 1.3f, 1.3f, pal::CREAM);
    p.spot(9.6f, 8.1f, 0.9f, 0.9f, pal::ROSE);
    p.spot(20.4f, 8.1f, 0.9f, 0.9f, pal::SKY);
    p.box(9, 11.0f, 21, 20.2f, 0.8f, DARK);
    p.box(11, 11.4f, 19, 13.2f, 0.6f, pal::SILVER);
    // The spout hangs from the silver group head, whose lower edge is y 13.2; the shared end must
    // stay below that for the strip to have a height.
    p.flat(14, 13.2f, 16, ESPRESSO_SPOUT_Y, 0.3f, pal::SILVER);
    p.flat(9.6f, 19.5f, 20.4f, 20.0f, 0.2f, pal::SILVER);
    // A white cup lower than the picture's glass: its short streams end in its mouth.
    p.canvas().draw_ring({17.2f, 18.6f}, 0.45f, 0.9f, pal::WHITE);
    // Drawn over the handle's ring, which spans x 16.3 to 18.1, so that only the part right of
    // 17.0 shows.
    p.box(13.0f, 17.6f, 17.0f, 19.6f, 0.8f, pal::WHITE);
    p.spot(15.0f, 18.0f, 1.7f, 0.35f, DARK);
}

void blender(const Pen& p) {
    p.shadow(15, 7.0f);
    p.box(9, 13, 21, 20.6f, 1.4f, BLENDER_BASE);
    p.oval(12.6f, 16.8f, 1.0f, 1.0f, pal::BLUE);
    p.flat(15.4f, 16.5f, 19.4f, 17.1f, 0.3f, pal::SILVER);
    p.box(17.0f, 15.9f, 18.0f, 17.7f, 0.3f, pal::ROSE);
    const JarSpan& top = BLENDER_JAR_TOP;
    const JarSpan& bottom = BLENDER_JAR_BOTTOM;
    // The glass is 0.3 wider on either side than the shared spans, which keeps the 0.22 ink line
    // off the contents that use them.
    const std::vector<Vec2> jar = {{top.left - 0.3f, top.y},
                                   {top.right + 0.3f, top.y},
                                   {bottom.right + 0.3f, bottom.y},
                                   {bottom.left - 0.3f, bottom.y}};
    p.canvas().draw_polygon(jar, pal::GLASS);
    p.canvas().draw_polyline(jar, pal::INK, INK_W, true);
    p.flat(top.left + 0.6f, top.y + 1.0f, top.left + 1.2f, bottom.y - 1.0f, 0.3f, pal::SHINE);
    // The collar straddles the base's top edge at y 13 and is drawn after the jar, to hide where
    // the two meet.
    p.box(11.4f, 12.5f, 18.6f, 13.5f, 0.3f, pal::SILVER);
    p.box(10.3f, 3.9f, 18.7f, 5.5f, 0.8f, pal::ROSE);
    p.oval(14.5f, 3.4f, 1.0f, 0.7f, pal::ROSE);
}

void cutting_board(const Pen& p) {
    p.shadow(16, 11.0f);
    p.box(24.4f, 15.8f, 28.6f, 18.6f, 1.2f, pal::PINE);
    p.spot(27.2f, 17.2f, 0.6f, 0.6f, darker(pal::OAK));
    p.box(4, 14.4f, 25, 20.4f, 1.2f, pal::PINE);
    // Inset by 0.3 from the sides and foot, more than the ink's 0.22, so the front edge does not
    // paint over the border.
    p.flat(4.3f, 19.1f, 24.7f, 20.1f, 0.4f, pal::OAK);
    p.flat(5.6f, 15.2f, 15.0f, 15.8f, 0.3f, pal::SHINE);
}

void mixing_bowl(const Pen& p) {
    p.box(12, 19.4f, 18, 20.6f, 0.4f, darker(pal::SKY));
    p.oval(15, 9.2f, 9.6f, 1.8f, pal::CREAM);
    // The spoon goes between the opening and the bowl's front. Its lower end lies below the rim at
    // y 9.2, so the bowl drawn next hides it and the spoon seems to stand inside.
    p.turned({16.5f, 10.0f}, 18.0f, [&] {
        p.box(-0.45f, -9.5f, 0.45f, 0.5f, 0.4f, pal::WALNUT);
        p.oval(0, -9.6f, 0.8f, 0.6f, pal::WALNUT);
    });
    p.bowl(15, 9.2f, 9.6f, 10.4f, pal::SKY);
    p.flat(8.0f, 11.0f, 9.2f, 14.8f, 0.5f, pal::SHINE);
}

void toaster(const Pen& p) {
    p.shadow(15, 8.6f);
    p.box(23, 12, 25, 13.2f, 0.4f, pal::SILVER);
    p.box(7, 8.4f, 23, 20.6f, 2.4f, pal::BLUSH);
    p.flat(7.8f, 9.0f, 22.2f, 10.2f, 0.6f, lighter(pal::BLUSH));
    p.box(10, 8.7f, 20, 9.7f, 0.5f, DARK);
    p.oval(19.8f, 16.4f, 1.2f, 1.2f, pal::SILVER);
    for (int i = 0; i < 4; ++i) {
        // The four crumb slots start at x 9.4, 10.7, 12.0 and 13.3, each 0.6 wide with a gap of
        // 0.7.
        const float x = 9.4f + 1.3f * static_cast<float>(i);
        p.flat(x, 18.2f, x + 0.6f, 18.8f, 0.2f, darker(pal::BLUSH));
    }
}

void matcha(const Pen& p) {
    p.flat(5.5f, 19.9f, 24.5f, 20.8f, 0.4f, pal::PINE);
    p.box(12.6f, 18.4f, 17.4f, 20.0f, 0.5f, pal::COCOA);
    p.bowl(15, 12.4f, 7.4f, 6.6f, pal::COCOA);
    // Unlike the mixing bowl, the rim is drawn after the body, so the whole opening shows with the
    // tea in it.
    p.oval(15, 12.4f, 7.4f, 1.5f, pal::CREAM);
    p.spot(15, 12.55f, 6.3f, 1.0f, pal::LEAF);
}

void steamer(const Pen& p) {
    p.box(13.2f, 11.0f, 16.8f, 12.4f, 0.4f, pal::SILVER);
    p.box(2, 11.8f, 28, 20.6f, 1.2f, pal::TEAL);
    p.flat(2.8f, 12.3f, 27.2f, 12.9f, 0.3f, lighter(pal::TEAL));
    p.box(3.6f, 13.6f, 14.4f, 18.8f, 0.8f, WINDOW);
    p.canvas().draw_polygon({{5.6f, 14.0f}, {7.2f, 14.0f}, {5.0f, 18.4f}, {4.2f, 18.4f}},
                            lighter(WINDOW));
    p.box(16.8f, 13.5f, 26.7f, 19.2f, 0.7f, pal::CREAM);
    p.oval(21.75f, 15.4f, 1.3f, 1.3f, pal::WHITE);
    p.canvas().draw_line({21.75f, 15.4f}, {22.3f, 14.6f}, pal::RED, 0.25f);
    const Color buttons[] = {pal::ROSE, pal::HONEY, pal::MINT};
    // The centres are x 19.2, 21.75 and 24.3, which puts the middle button under the dial. The
    // count must match the buttons array.
    for (int i = 0; i < 3; ++i)
        p.spot(19.2f + 2.55f * static_cast<float>(i), 17.9f, 0.55f, 0.55f, buttons[i]);
}

}  // namespace

void draw_appliance_parts(engine::Canvas& canvas, std::string_view station) {
    const Pen pen(canvas);
    struct Drawing {
        std::string_view station;
        void (*draw)(const Pen&);
    };
    // A new appliance needs a row here as well as its function; the name must equal the station's
    // exactly.
    static constexpr Drawing DRAWINGS[] = {{"pot", pot},
                                           {"kettle", kettle},
                                           {"pan", pan},
                                           {"oven", oven},
                                           {"espresso", espresso},
                                           {"blender", blender},
                                           {"cutting_board", cutting_board},
                                           {"mixing_bowl", mixing_bowl},
                                           {"toaster", toaster},
                                           {"matcha", matcha},
                                           {"steamer", steamer}};
    for (const Drawing& d : DRAWINGS)
        if (d.station == station) return d.draw(pen);
    // A name that matches no row, an empty one included, is drawn as the pot.
    pot(pen);
}

}  // namespace game
