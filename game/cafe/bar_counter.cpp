/*
 * Runs the bar counter as a small visit: a press sends the avatar to the approach point, process()
 * watches for the arrival, and open_bar() then washes glasses, opens the board or shows a toast.
 * BarVisit holds the pending visit and decides the outcome, while this class gathers the facts and
 * carries the outcome out. Host, avatar and board are looked up anew at each use, so any of them
 * may be missing. Finished drinks come back through the board's signal and are passed to the host
 * for delivery.
 */
#include "game/cafe/bar_counter.h"

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/light_occluder.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "game/cafe/bar_host.h"
#include "game/orders/bar_board.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/world/boxed_label.h"
#include "game/world/contact_shadow.h"
#include "game/world/decor_visual.h"
#include "game/world/player.h"
#include "game/world/service_lookup.h"
#include "game/world/toast_display.h"

#include <cmath>
#include <string>

namespace game {

// The cache may be null; click_area() and draw() test it before use.
BarCounter::BarCounter(engine::TextureCache* textures) : Node2D(NODE_NAME), textures_(textures) {}

BarCounter::~BarCounter() = default;

void BarCounter::ready() {
    services_ = find_services(*this);
    DecorVisual::shield_from_shadows(*this);
    // One counter in the world: its shadow needs no rings shared with others.
    engine::LightOccluder* base = DecorVisual::first_occluder(*this);
    // A polygon needs three points, and a base that already has a contact shadow gets no second
    // one.
    if (base && base->polygon().size() >= 3 && !base->find_child(ContactShadow::NAME))
        base->add_child(std::make_unique<ContactShadow>(base->polygon(), nullptr));
    auto label = std::make_unique<BoxedLabel>(LABEL_NODE);
    engine::TextStyle style;
    style.size = LABEL_FONT_SIZE;
    style.color = engine::Color(1, 1, 1);
    style.outline_size = LABEL_OUTLINE;
    style.outline_color = engine::Color(0, 0, 0);
    label->set_style(style);
    // Placed once from the click area as it is now; a later change of sprite does not move the
    // label.
    label->set_box(BarVisit::label_rect(click_area()));
    label_ = label.get();
    add_child(std::move(label));
    if (services_)
        services_->locale().language_changed.connect(this, [this](const std::string&) {
            // The count may be the same in the new language, so the remembered label is dropped
            // first; otherwise the refresh could find nothing to change.
            visit_.forget_label();
            refresh_label();
        });
    refresh_label();
    if (RoomProps* props = RoomProps::above(*this)) props->add(*this);
    set_process(true);
}

void BarCounter::exit_tree() {
    // Undoes the add in ready(), before the base class handles the exit.
    if (RoomProps* props = RoomProps::above(*this)) props->remove(*this);
    Node2D::exit_tree();
}

engine::Vec2 BarCounter::approach_point() const {
    return global_position() + BarVisit::APPROACH_OFFSET;
}

// A sprite without a valid texture counts as none, so click_area() can fall back to the picture.
const engine::Sprite* BarCounter::own_sprite() const {
    const auto* sprite = get_node_as<engine::Sprite>(SPRITE_NODE);
    return sprite && sprite->texture().valid() ? sprite : nullptr;
}

engine::Rect2 BarCounter::click_area() const {
    std::optional<engine::Rect2> sprite;
    if (const engine::Sprite* own = own_sprite()) {
        engine::Rect2 rect = own->get_rect();
        // The sprite's rectangle is in its own space; adding its position brings it into the
        // counter's.
        rect.position += own->position();
        sprite = rect;
    }
    std::optional<engine::Vec2> picture;
    // Looked up when there is no usable sprite, so at most one of the two is filled. With neither,
    // BarVisit::click_area chooses the area.
    if (!sprite && textures_ && textures_->exists(bar_art_path(PICTURE)))
        picture = textures_->get(bar_art_path(PICTURE)).size();
    return BarVisit::click_area(sprite, picture);
}

bool BarCounter::covers_press(engine::Vec2 world_point) const {
    return presses_read() && click_area().has_point(to_local(world_point));
}

// A true answer also means that services_ and the avatar exist, which press_at() relies on.
// Presses are left alone during an interaction and in the edit and photo modes.
bool BarCounter::presses_read() const {
    if (!services_ || !avatar()) return false;
    const GameState& state = services_->game_state();
    return !state.interaction_active && !state.edit_mode() && !state.photo_mode();
}

// The visit is told of misses as well as hits, but not of presses made while presses_read() is
// false.
bool BarCounter::press_at(engine::Vec2 world_point) {
    if (!presses_read()) return false;
    if (!visit_.press(covers_press(world_point))) return false;
    avatar()->move_to(approach_point());
    return true;
}

void BarCounter::process(double dt) {
    (void)dt;
    // Comes before the avatar test, so the label keeps up with the orders in a room without an
    // avatar.
    refresh_label();
    Player* walker = avatar();
    if (!walker || !visit_.arrive(walker->global_position(), approach_point())) return;
    walker->stop();
    open_bar();
}

void BarCounter::refresh_label() {
    BarHost* bar = host();
    const int taken = bar ? bar->taken_drink_count() : 0;
    // label_changed() is asked last, after the label and services are known to exist, so the visit
    // is not consulted about a text that could not be shown.
    if (!label_ || !services_ || !visit_.label_changed(taken)) return;
    label_->set_text(told(services_->locale(), BarVisit::label(taken)));
}

void BarCounter::open_bar() {
    BarHost* bar = host();
    BarBoard* shown = board();
    // The facts that need a host are filled from it alone; the decision is then left to BarVisit.
    BarFacts facts;
    facts.has_board = shown != nullptr;
    if (bar) {
        facts.carrying_glasses = bar->carrying_glasses();
        facts.tray_full = bar->bar_tray_full();
        facts.orders_taken = bar->taken_drink_count() > 0;
        facts.has_stock = bar->bar_has_stock();
    } else {
        // Without a host the bar only says that no order waits.
        facts.has_stock = true;
    }
    // The host and board are used below without a null test. on_arrival() must therefore answer
    // WASH only when glasses are carried, and OPEN_BOARD only when there is a board and orders are
    // taken.
    const BarVisit::Arrival arrival = BarVisit::on_arrival(facts);
    switch (arrival) {
        case BarVisit::Arrival::WASH:
            bar->wash_carried_glasses();
            return;
        case BarVisit::Arrival::OPEN_BOARD:
            break;
        default:
            toast(BarVisit::toast(arrival));
            return;
    }
    // Connected once per board: on a second visit to the same board the link is kept, since
    // connecting again would start two deliveries for one drink. The handler asks for the host
    // when the drink is done instead of keeping the pointer from this visit.
    if (linked_board_ != shown) {
        linked_board_ = shown;
        shown->drink_mixed().connect(
            this,
            [this](const std::string& guest, const std::string& cocktail, int stars, int gold) {
                if (BarHost* now = host()) now->begin_delivery(guest, cocktail, stars, gold);
            });
    }
    shown->open(bar->taken_drink_orders());
}

// Does nothing when there is no text, tree, services or toast display.
void BarCounter::toast(const BoardText& text) {
    if (text.empty() || !tree() || !services_) return;
    if (auto* toasts = tree()->first_in_group<ToastDisplay>(ToastDisplay::GROUP))
        toasts->flash_toast(told(services_->locale(), text));
}

// Found by name among the parent's children. The cast gives null both for a missing child and for
// one of another type, so callers must test the result.
BarHost* BarCounter::host() const {
    engine::Node* parent = get_parent();
    return parent ? dynamic_cast<BarHost*>(parent->find_child(HOST_NODE)) : nullptr;
}

Player* BarCounter::avatar() const {
    engine::Node* parent = get_parent();
    return parent ? dynamic_cast<Player*>(parent->find_child(PLAYER_NODE)) : nullptr;
}

// The first board in the group is used when there are several.
BarBoard* BarCounter::board() const {
    if (!tree()) return nullptr;
    std::vector<BarBoard*> boards = tree()->nodes_in_group<BarBoard>(BAR_BOARD_GROUP);
    return boards.empty() ? nullptr : boards.front();
}

void BarCounter::draw(engine::Canvas& canvas) {
    if (get_node_as<engine::Sprite>(SPRITE_NODE)) return;
    if (textures_ && textures_->exists(bar_art_path(PICTURE))) {
        const engine::TextureRegion picture = textures_->get(bar_art_path(PICTURE));
        const engine::Vec2 size = picture.size();
        // The origin is the middle of the picture's bottom edge: a picture 160 wide and 100 high
        // covers x from -80 to 80 and y from -100 to 0.
        canvas.draw_texture_rect(picture, {{-size.x / 2.0f, -size.y}, size});
        return;
    }
    draw_stand_in(canvas);
}

engine::Rect2 BarCounter::automation_rect() const {
    return canvas_rect(click_area());
}

std::string BarCounter::automation_text() const {
    return label_ ? label_->text() : std::string();
}

// An unknown name gives an empty result. The approach point is rounded, not cut off: (120.6, 80.4)
// reads "121,80".
std::optional<std::string> BarCounter::automation_property(std::string_view name) const {
    if (name == "pending") return visit_.pending() ? "true" : "false";
    if (name == "label") return automation_text();
    if (name == "approach") {
        const engine::Vec2 at = approach_point();
        return std::to_string(static_cast<int>(std::lround(at.x))) + "," +
               std::to_string(static_cast<int>(std::lround(at.y)));
    }
    return std::nullopt;
}

}  // namespace game
