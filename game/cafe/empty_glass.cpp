/*
 * Draws a glass with its foot on the node's origin, so the node's position is the spot where it
 * stands. The picture is looked up once, in the constructor, and each draw then chooses between it
 * and a tumbler built from shapes.
 */
#include "game/cafe/empty_glass.h"

#include "engine/render/canvas.h"
#include "engine/render/texture_cache.h"

namespace game {

namespace {

constexpr engine::Color GLASS{0.86f, 0.93f, 0.96f, 0.45f};
constexpr engine::Color OUTLINE{0.16f, 0.18f, 0.22f, 0.9f};
constexpr engine::Color TRACE{0.85f, 0.55f, 0.16f, 0.8f};

}  // namespace

EmptyGlass::EmptyGlass(std::string name, engine::TextureCache* textures) : Node2D(std::move(name)) {
    if (textures) picture_ = textures->get(PICTURE);
}

void EmptyGlass::draw(engine::Canvas& canvas) {
    if (picture_.valid()) {
        const engine::Vec2 size = picture_.size();
        // Y grows downwards, so a 20 by 30 picture starts at (-10, -30) and ends at the origin.
        canvas.draw_texture(picture_, {-size.x * 0.5f, -size.y});
        return;
    }
    const float half = FALLBACK_WIDTH * 0.5f;
    // A tumbler a little narrower at its foot.
    const std::vector<engine::Vec2> body = {{-half, -FALLBACK_HEIGHT},
                                            {half, -FALLBACK_HEIGHT},
                                            {half - 1.5f, 0.0f},
                                            {-half + 1.5f, 0.0f}};
    canvas.draw_polygon(body, GLASS);
    // Spans x -3 to 3, inside the foot's half width of 3.5.
    canvas.draw_rect({{-half + 2.0f, -3.0f}, {FALLBACK_WIDTH - 4.0f, 2.0f}}, TRACE);
    canvas.draw_polyline(body, OUTLINE, 1.0f, true);
}

}  // namespace game
