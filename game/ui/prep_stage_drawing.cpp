// How the food games are drawn over the station's appliance, in box units around the
// landing point: the tool from its picture (or a drawn stand-in) and the food.

#include "game/ui/cook_stage.h"
#include "game/ui/prep_stage.h"
#include "game/ui/stage_palette.h"
#include "game/ui/transform_scope.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {
namespace {

using engine::Canvas;
using engine::Color;
using engine::Rect2;
using engine::Transform2D;
using engine::Vec2;
using Kind = PrepPlay::Kind;
namespace pal = stage_palette;

constexpr float DEGREES = engine::PI / 180.0f;
// Indices into TOOL_SPRITES and the tools_ cache; they must follow the order of the paths there.
constexpr size_t KNIFE = 0, WHISK = 1, MATCHA_WHISK = 2, PIN = 3, DOUGH = 4;
constexpr Color BATTER = Color::rgba8(0xc9, 0x9a, 0x62);
constexpr Color DOUGH_COLOUR = Color::rgba8(0xf1, 0xdc, 0xb4);
constexpr Color GLOW = Color::rgba8(0x7b, 0xd0, 0x6a);
constexpr Color PENDING = Color::rgba8(0xff, 0xff, 0xff, 110);

struct Stop {
    double at;
    Color colour;
};
// The stops must rise strictly: the lookup takes the first stop not below the doneness and divides
// by the gap to the one before.
constexpr std::array<Stop, 5> DONENESS_RAMP = {{{0.0, Color::rgba8(0xf3, 0xe4, 0xc6)},
                                                {0.45, Color::rgba8(0xe8, 0xce, 0x9a)},
                                                {0.74, Color::rgba8(0xc9, 0x8a, 0x45)},
                                                {0.95, Color::rgba8(0x9a, 0x5f, 0x2b)},
                                                {1.25, Color::rgba8(0x4a, 0x30, 0x20)}}};

// Scales the colour's own alpha instead of replacing it, so a translucent colour stays translucent
// at opacity 1.
Color faded(Color c, float opacity) {
    return {c.r, c.g, c.b, c.a * opacity};
}

Color mark_colour(const std::string& state) {
    if (state == "perfect") return pal::LEAF;
    if (state == "good") return pal::HONEY;
    if (state == "miss") return pal::RED;
    return PENDING;
}

}  // namespace

// Blends linearly between the two stops around d and holds the end colours outside the ramp. For
// example, 0.845 lies between 0.74 and 0.95, so k = 0.105 / 0.21 = 0.5, the colour halfway between
// them. The early return also guarantees that a stop before index i exists.
Color doneness_colour(double d) {
    if (d <= DONENESS_RAMP.front().at) return DONENESS_RAMP.front().colour;
    for (size_t i = 1; i < DONENESS_RAMP.size(); ++i) {
        if (d > DONENESS_RAMP[i].at) continue;
        const Stop& a = DONENESS_RAMP[i - 1];
        const Stop& b = DONENESS_RAMP[i];
        const float k = static_cast<float>((d - a.at) / (b.at - a.at));
        return {a.colour.r + (b.colour.r - a.colour.r) * k,
                a.colour.g + (b.colour.g - a.colour.g) * k,
                a.colour.b + (b.colour.b - a.colour.b) * k, 1.0f};
    }
    return DONENESS_RAMP.back().colour;
}

void PrepStage::draw_control(Canvas& canvas) {
    const Vec2 area = size();
    // Without a station stage nothing is drawn, although the model itself can run on with its last
    // layout. The phase is not tested, so a game that is set but not yet begun is drawn too.
    if (area.x < MIN_DRAW_PX || area.y < MIN_DRAW_PX || !measure() || play_.game().empty()) return;
    canvas.push_clip({{0, 0}, area});
    const std::string& game = play_.game();
    if (game == "chop") draw_chop(canvas);
    if (game == "stir") draw_stir(canvas);
    if (game == "roll") draw_roll(canvas);
    if (game == "fry") draw_fry(canvas);
    // Drawn after the food and the tool so that the particles lie on top, inside the same clip.
    draw_particles(canvas);
    canvas.pop_clip();
}

void PrepStage::draw_tool(Canvas& canvas, size_t index, const ToolGrip& grip, Vec2 at, float scale,
                          float extra_turn) const {
    const engine::TextureRegion& picture = tool(index);
    if (!picture.valid()) return;
    const Vec2 s = picture.size();
    const Vec2 tip = grip.tip.x < 0 ? Vec2{s.x / 2, s.y} : grip.tip;
    const float k = play_.layout().art_scale * scale;
    // The origin moves to the target point and the picture is drawn offset by minus its tip, so
    // lean and scale act about the tip and the tip stays on the point.
    TransformScope there(canvas, Transform2D::make(at, (grip.lean + extra_turn) * DEGREES, {k, k}));
    canvas.draw_texture_rect(picture, {-tip, s});
}

void PrepStage::draw_chop(Canvas& canvas) const {
    const PrepLayout& l = play_.layout();
    const float u = l.unit;
    const engine::TextureRegion& subject = play_.subject();
    float h = 6.5f * u;
    float w = 17 * u;
    // The width follows the picture's proportions at 6.5 units high, up to 17 units. A 200 by 100
    // picture is 13 units wide; a 400 by 100 one would need 26, so it is held at 17 and squeezed,
    // as the height stays.
    if (subject.valid() && subject.size().y > 0)
        w = std::min(17 * u, h * subject.size().x / subject.size().y);
    if (!subject.valid()) h = 2.8f * u;
    const Vec2 base = l.landing + Vec2{0, 0.6f * u};
    const float left = base.x - w / 2;
    std::vector<double> cuts;
    for (const ChopCut& c : play_.cuts()) cuts.push_back(c.u);
    // Cuts are listed as they were made, not by place, and the slices below need rising edges.
    // With 0 and 1 added as outer edges, n cuts give n + 1 pieces, and no cuts give the whole
    // subject.
    std::sort(cuts.begin(), cuts.end());
    cuts.insert(cuts.begin(), 0.0);
    cuts.push_back(1.0);
    // Each cut splits the subject and the pieces spread apart.
    const float spread = 0.5f * u;
    // Moves the row left by half the total spread to keep it centred. Two cuts give a shift of
    // -0.5 units, so the three pieces move by -0.5, 0 and +0.5.
    const float shift = -spread * static_cast<float>(cuts.size() - 2) / 2;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float a = static_cast<float>(cuts[i]), b = static_cast<float>(cuts[i + 1]);
        const Rect2 piece{{left + a * w + shift + spread * i, base.y - h}, {(b - a) * w, h}};
        if (subject.valid()) {
            const Vec2 ps = subject.size();
            // Source and target use the same fractions a and b, so each piece shows its own slice
            // of the picture at an unchanged scale.
            canvas.draw_texture_rect(subject.sub({{a * ps.x, 0}, {(b - a) * ps.x, ps.y}}), piece);
        } else {
            canvas.draw_rounded_box(piece, 0.6f * u, pal::OAK, 1.5f, pal::INK);
        }
    }
    const std::vector<std::string> states = play_.mark_states();
    for (size_t i = 0; i < play_.marks().size(); ++i) {
        // Marks and knife are placed on the unsplit width, so they do not move when the pieces
        // spread.
        const float x = left + static_cast<float>(play_.marks()[i]) * w;
        canvas.draw_rect({{x - 0.15f * u, base.y - h - 1.6f * u}, {0.3f * u, 1.0f * u}},
                         mark_colour(states[i]));
    }
    // The knife's value starts outside the subject, at -0.06; the clamp holds the drawn blade at
    // the edge.
    const float kx = left + static_cast<float>(std::clamp(play_.knife(), 0.0, 1.0)) * w;
    float drop = 0;
    if (play_.swing() >= 0)
        drop = 2.6f * u *
               std::sin(static_cast<float>(play_.swing() / PrepPlay::SWING_SECONDS) * engine::PI);
    const Vec2 tip{kx, base.y - h - 1.4f * u + drop};
    canvas.draw_line({kx, tip.y}, {kx, base.y - h}, faded(pal::WHITE, 0.35f), 1.0f);
    if (tool(KNIFE).valid()) {
        draw_tool(canvas, KNIFE, knife_grip, tip, 1.0f);
    } else {
        canvas.draw_polygon(
            {tip, tip + Vec2{1.2f * u, -4.5f * u}, tip + Vec2{-0.4f * u, -4.5f * u}}, pal::SILVER);
        canvas.draw_rect({tip + Vec2{-0.5f * u, -7 * u}, {1.4f * u, 2.5f * u}}, pal::WALNUT);
    }
}

void PrepStage::draw_stir(Canvas& canvas) const {
    const PrepLayout& l = play_.layout();
    const float u = l.unit;
    const bool matcha = l.station == "matcha";
    const StirBowl bowl = PrepPlay::bowl(l.station);
    const Vec2 c = l.landing + Vec2{0, bowl.drop * u};
    const Vec2 r{bowl.half_x * u * 0.85f, bowl.half_y * u * 0.85f};
    if (play_.in_band()) {
        // One pulse per second of play, taking the glow's opacity between 0.2 and 0.4.
        const float pulse =
            0.5f + 0.5f * std::sin(static_cast<float>(play_.play_time()) * 2 * engine::PI);
        canvas.draw_ellipse(c, r * 1.2f, faded(GLOW, 0.2f + 0.2f * pulse));
    }
    const Color batter = matcha ? play_.tint() : BATTER;
    // A fully transparent tint counts as no tint and falls back to the plain batter colour.
    canvas.draw_ellipse(c, r, batter.a > 0 ? batter : BATTER);
    const float a = static_cast<float>(play_.stir_angle());
    // Two rings of swirls: the inner one turns against the outer and 1.4 times as fast. Each ring
    // has two arcs half a turn apart, and each arc spans 8 steps of 0.12 radians, about 55
    // degrees.
    for (const auto& [share, angle] : {std::pair{0.8f, a}, std::pair{0.5f, -1.4f * a}}) {
        for (int i = 0; i < 2; ++i) {
            std::vector<Vec2> arc;
            for (int k = 0; k <= 8; ++k) {
                const float t = angle + i * engine::PI + k * 0.12f;
                arc.push_back(c + Vec2{std::cos(t) * r.x * share, std::sin(t) * r.y * share});
            }
            canvas.draw_polyline(arc, faded(pal::WHITE, 0.5f), 0.25f * u);
        }
    }
    const Vec2 at{c.x + static_cast<float>(play_.whisk()) * bowl.half_x * u * 0.7f, c.y};
    // Matcha prefers its own whisk, then the common one; the drawn shapes serve only when neither
    // picture is available.
    if (matcha && tool(MATCHA_WHISK).valid())
        draw_tool(canvas, MATCHA_WHISK, matcha_whisk_grip, at, 0.8f);
    else if (tool(WHISK).valid())
        draw_tool(canvas, WHISK, whisk_grip, at, 1.0f);
    else {
        canvas.draw_line(at, at + Vec2{1.5f * u, -7 * u}, pal::WALNUT, 0.6f * u);
        canvas.draw_ellipse(at, {0.9f * u, 0.5f * u}, pal::WALNUT);
    }
}

void PrepStage::draw_roll(Canvas& canvas) const {
    const PrepLayout& l = play_.layout();
    const float u = l.unit;
    const Vec2 half = play_.dough() * u;
    if (play_.in_band()) canvas.draw_ellipse(l.landing, half * 1.15f, faded(GLOW, 0.3f));
    if (tool(DOUGH).valid())
        canvas.draw_texture_rect(tool(DOUGH), {l.landing - half, half * 2});
    else
        canvas.draw_ellipse(l.landing, half, DOUGH_COLOUR);
    // Before play only the dough is shown, without the pin.
    if (play_.phase() == PrepPlay::Phase::IDLE) return;
    // The pin's path is longer than the dough so that it rolls past both edges. At pin 0 it lies
    // 1.6 half-heights above the centre, at 0.5 on the centre.
    const float span = 2 * half.y * PrepPlay::PIN_OVERRUN;
    const Vec2 at{l.landing.x, l.landing.y - span / 2 + static_cast<float>(play_.pin()) * span};
    if (tool(PIN).valid()) {
        draw_tool(canvas, PIN, pin_grip, at, 0.62f);
    } else {
        canvas.draw_rounded_box(
            {{at.x - half.x * 1.1f, at.y - 0.7f * u}, {half.x * 2.2f, 1.4f * u}}, 0.7f * u,
            pal::PINE, 1.5f, pal::INK);
    }
}

void PrepStage::draw_fry(Canvas& canvas) const {
    const PrepLayout& l = play_.layout();
    const float u = l.unit;
    const double d = play_.side(play_.current_side());
    Vec2 at = l.landing + Vec2{0, 1.4f * u};
    float turn = 0, squash = 1;
    if (play_.flip() >= 0) {
        // Halfway through the flip the food is 5 units up, turned by 180 degrees and squashed to
        // 0.35 of its height. The sine brings lift and squash back to rest at the end, and the
        // full turn lands it as it started.
        const float k = static_cast<float>(play_.flip() / PrepPlay::FLIP_SECONDS);
        at.y -= 5 * u * std::sin(k * engine::PI);
        turn = k * 360;
        squash = 1 - 0.65f * std::sin(k * engine::PI);
    }
    TransformScope there(canvas, Transform2D::make(at, turn * DEGREES, {1, squash}));
    const Color colour = doneness_colour(d);
    const engine::TextureRegion& subject = play_.subject();
    // The width test guards the division below. The doneness colour is passed with the picture, so
    // one picture serves all stages of frying.
    if (subject.valid() && subject.size().x > 0) {
        const float w = 5.6f * u;
        const float h = w * subject.size().y / subject.size().x;
        canvas.draw_texture_rect(subject, {{-w / 2, -h / 2}, {w, h}}, colour);
        return;
    }
    canvas.draw_ellipse({0, 0}, {2.8f * u, 1.1f * u}, colour);
    if (d > 0.9) {
        const float k = static_cast<float>(std::clamp((d - 0.9) / 0.4, 0.0, 1.0));
        canvas.draw_ellipse({0.4f * u, -0.1f * u}, {1.1f * u * k, 0.45f * u * k},
                            faded(pal::CHARCOAL, 0.6f * k));
    }
}

void PrepStage::draw_particles(Canvas& canvas) const {
    const PrepLayout& l = play_.layout();
    const float u = l.unit;
    for (const PrepPlay::Particle& p : play_.particles()) {
        const float life = static_cast<float>(p.age / p.life);
        const float fade = 1 - life;
        switch (p.kind) {
            case Kind::SPARK: {
                // A spark's x is along the subject; it flies from the cut.
                const Vec2 at = l.landing +
                                Vec2{(static_cast<float>(p.at.x) - 0.5f) * 17 * u, -5.9f * u} +
                                p.velocity * static_cast<float>(p.age) * u;
                canvas.draw_circle(at, 0.3f * u, faded(pal::HONEY, fade));
                break;
            }
            case Kind::RIPPLE: {
                const StirBowl bowl = PrepPlay::bowl(l.station);
                // The ring grows from 0.55 to 1.25 times the bowl's half-axes while it fades out.
                const float k = 0.55f + 0.7f * life;
                canvas.draw_ellipse(l.landing + Vec2{0, bowl.drop * u},
                                    Vec2{bowl.half_x, bowl.half_y} * u * k,
                                    faded(pal::WHITE, 0.5f * fade), false, 1.5f);
                break;
            }
            case Kind::DROP:
            case Kind::PUFF:
            case Kind::SIZZLE: {
                // Unlike a spark, these are drawn at the stored place with no velocity added, so
                // any movement has to come from a changing p.at.
                const Vec2 at = l.landing + p.at * u;
                const Color c = p.kind == Kind::SIZZLE ? pal::WHITE
                                : p.kind == Kind::PUFF
                                    ? pal::WHITE
                                    : (l.station == "matcha" ? play_.tint() : BATTER);
                canvas.draw_circle(at, (p.kind == Kind::PUFF ? 1.2f : 0.35f) * u, faded(c, fade));
                break;
            }
        }
    }
}

}  // namespace game
