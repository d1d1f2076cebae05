/*
 * Paints one flat rectangle around the room, far larger than the room itself. On entering the tree
 * the node takes its colour from the corners of the source picture, if it has one, and each later
 * draw just reads that field. The picture therefore has to be set before the node enters the tree.
 */
#include "game/world/room_backdrop.h"

#include "engine/render/canvas.h"
#include "engine/render/image.h"

#include <array>
#include <cmath>
#include <utility>

namespace game {

namespace {

// Within half a step of an 8-bit channel: the same colour as a picture stores it.
bool about_equal(engine::Color a, engine::Color b) {
    constexpr float TOLERANCE = 0.5f / 255.0f;
    return std::abs(a.r - b.r) <= TOLERANCE && std::abs(a.g - b.g) <= TOLERANCE &&
           std::abs(a.b - b.b) <= TOLERANCE && std::abs(a.a - b.a) <= TOLERANCE;
}

}  // namespace

RoomBackdrop::RoomBackdrop(std::string name) : Node2D(std::move(name)) {
    set_z_index(Z);
}

void RoomBackdrop::set_source_sprite(std::string path, const engine::Image* pixels) {
    source_path_ = std::move(path);
    // Only the pointer is kept, so the pixels must stay alive until `enter_tree` has read them.
    source_ = pixels;
}

std::optional<engine::Color> RoomBackdrop::edge_color(const engine::Image& image) {
    if (image.empty()) return std::nullopt;
    const int right = image.width() - 1, bottom = image.height() - 1;
    const std::array<engine::Color, 4> corners = {image.get_pixel(0, 0), image.get_pixel(right, 0),
                                                  image.get_pixel(0, bottom),
                                                  image.get_pixel(right, bottom)};
    // Each corner also votes for itself. Corners A, B, B, C get 1, 2, 2 and 1 votes, and the
    // strict comparison keeps index 1.
    int best = 0, best_votes = 0;
    for (int i = 0; i < 4; ++i) {
        int votes = 0;
        for (const engine::Color& other : corners) votes += about_equal(corners[i], other) ? 1 : 0;
        if (votes > best_votes) {
            best = i;
            best_votes = votes;
        }
    }
    return corners[best];
}

engine::Rect2 RoomBackdrop::covered() const {
    return {{-margin, -margin}, ROOM_SIZE + engine::Vec2{2.0f * margin, 2.0f * margin}};
}

void RoomBackdrop::enter_tree() {
    if (!source_) return;
    // An empty picture leaves the scene's colour in place. Full alpha keeps the backdrop solid
    // even when the picture's corners are transparent.
    if (std::optional<engine::Color> edge = edge_color(*source_)) color = edge->with_alpha(1.0f);
}

void RoomBackdrop::draw(engine::Canvas& canvas) {
    canvas.draw_rect(covered(), color);
}

}  // namespace game
