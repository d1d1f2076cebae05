/*
 * Carries out in the scene what the lounge rules in LoungeHost decide: guest bodies, empty
 * glasses, the avatar's moves and load, sounds and toasts. Signals from the day loop, magic and
 * comfort go in through listen(), and process() ticks the rules, which hold this node as each of
 * their four links. Bodies are found by guest id and glasses by number, and calls for one that is
 * gone do nothing or answer with a zero point. Avatar positions and navigation points are
 * converted between global coordinates and those of characters_.
 */
#include "game/cafe/customer_host.h"

#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/nav/navigation_map.h"
#include "engine/render/label_2d.h"
#include "game/cafe/cafe_room.h"
#include "game/cafe/empty_glass.h"
#include "game/cafe/guest_voices.h"
#include "game/characters/character_base.h"
#include "game/day/day_loop.h"
#include "game/guests/character_manager.h"
#include "game/progress/magic_system.h"
#include "game/sound/sfx.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/world/decor_visual.h"
#include "game/world/hint_badges.h"
#include "game/world/item_art.h"
#include "game/world/player.h"
#include "game/world/toast_display.h"

namespace game {

CustomerHost::CustomerHost(CafeRoom& room, Services& services, DecorVisual& visuals)
    : Node2D(NODE_NAME), room_(room), services_(services), visuals_(visuals) {
    characters_ = make_child<engine::Node2D>(CHARACTERS_NODE);
    characters_->set_y_sort_enabled(true);
    LoungeLinks links;
    links.bodies = this;
    links.glasses = this;
    links.avatar = this;
    links.place = this;
    // The links are handed over at construction, so they must be filled in first, and characters_
    // must already exist for the calls that come back through them.
    rules_ = std::make_unique<LoungeHost>(services, links);
    set_y_sort_enabled(true);
}

CustomerHost::~CustomerHost() = default;

void CustomerHost::ready() {
    listen();
    set_process(true);
}

// Hidden rooms hear these too: arrivals get bodies on their seats and leavers go.
void CustomerHost::listen() {
    DayLoop& day = services_.day_loop();
    day.lounge_guest_arrived.connect(
        this, [this](const std::string& area, const std::string& id, int seat) {
            // The signal covers lounge guests of any area, so others are dropped here. area_id is
            // read when the signal fires, not when it is connected, so a later change to it is
            // respected.
            if (area == rules_->area_id) rules_->guest_arrived(id, seat);
        });
    day.lounge_guest_left.connect(this, [this](const std::string& area, const std::string& id) {
        if (area == rules_->area_id) rules_->guest_left(id);
    });
    day.day_ended.connect(this, [this](const Record&) { rules_->day_ended(); });
    MagicSystem& magic = services_.magic_system();
    // Aura and comfort signals carry no area and are passed on unfiltered, so the rules may hear
    // of guests who have no body here.
    magic.aura_full.connect(this,
                            [this](const std::string& id) { rules_->aura_changed(id, true); });
    magic.aura_lost.connect(this,
                            [this](const std::string& id) { rules_->aura_changed(id, false); });
    services_.character_manager().comfort_changed.connect(
        this, [this](const std::string& id, double now, double before) {
            rules_->comfort_changed(id, now, before);
        });
}

void CustomerHost::process(double dt) {
    rules_->tick(dt);
}

// --- bodies

CharacterBase* CustomerHost::body(const std::string& id) const {
    return bodies_.find(id);
}

bool CustomerHost::make_body(const std::string& id, const Record& data, engine::Vec2 at) {
    // A guest has at most one body. A repeated call keeps the first, ignores the new data and
    // position, and doesn't connect the arrival signal twice.
    if (bodies_.contains(id)) return true;
    CharacterBase& body =
        bodies_.make(id, data, at, *characters_, services_, visuals_.art(), anchors_);
    body.arrived_at_seat.connect(&body, [this](const std::string& guest) {
        // An arrival counts only while the guest is still listed; one from a body already released
        // must not reach the rules.
        if (bodies_.contains(guest)) rules_->body_arrived(guest);
    });
    return true;
}

bool CustomerHost::has_body(const std::string& id) const {
    return bodies_.contains(id);
}

engine::Vec2 CustomerHost::position(const std::string& id) const {
    const CharacterBase* b = body(id);
    // A missing guest gives the zero point, which is also a valid position; has_body() tells the
    // two apart.
    return b ? b->position() : engine::Vec2{};
}

void CustomerHost::place(const std::string& id, engine::Vec2 at) {
    if (CharacterBase* b = body(id)) b->set_position(at);
}

void CustomerHost::walk_to(const std::string& id, engine::Vec2 point) {
    if (CharacterBase* b = body(id)) b->walk_to(point);
}

void CustomerHost::set_facing(const std::string& id, const std::string& facing) {
    if (CharacterBase* b = body(id)) b->set_facing(facing);
}

void CustomerHost::set_sitting(const std::string& id, bool on) {
    if (CharacterBase* b = body(id)) b->set_sitting(on);
}

void CustomerHost::set_glow(const std::string& id, bool on) {
    if (CharacterBase* b = body(id)) b->set_glow(on);
}

void CustomerHost::walk_out(const std::string& id, engine::Vec2 exit) {
    if (!body(id)) return;
    // The badge is cleared first because show_hint() finds the body through bodies_, and
    // walk_out() takes over the guest after that.
    show_hint(id, {});
    bodies_.walk_out(id, exit);
}

void CustomerHost::free_gone(const std::string& id) {
    bodies_.free_gone(id);
}

void CustomerHost::free_body(const std::string& id) {
    // Taken off the list before it leaves the tree, so no later lookup can return the removed
    // node. A second call finds nothing and does nothing.
    if (CharacterBase* b = bodies_.release(id)) characters_->remove_child(b);
}

void CustomerHost::show_hint(const std::string& id, const HintSpec& hint) {
    CharacterBase* b = body(id);
    HintBadges* badges = visuals_.hint_badges();
    if (!b || !badges) return;
    // An empty hint is the request to clear the badge, as walk_out() uses it.
    if (hint.empty())
        badges->clear(*b);
    else
        badges->show(*b, hint.glyph, hint.variant, hint.pulse, LoungeHost::CUSTOMER_HINT_ANCHOR);
}

void CustomerHost::pop_emote(const std::string& id, const std::string& glyph) {
    // Without voices_ the guest stays silent; the same holds for say(), and for chat() without
    // chat_.
    if (CharacterBase* b = body(id); b && voices_) voices_->pop_emote(*b, glyph);
}

void CustomerHost::say(const std::string& id, const BoardText& line) {
    if (CharacterBase* b = body(id); b && voices_)
        voices_->say(*b, told(services_.locale(), line), id);
}

void CustomerHost::chat(const std::string& id) {
    if (CharacterBase* b = body(id); b && chat_) chat_->chat(id, *b);
}

// --- glasses

int CustomerHost::spawn_glass(engine::Vec2 at) {
    // The counter only goes up, so a number the rules still hold can't come to mean a newer glass.
    // The number is also part of the node's name, which is how glass() finds it: both must build
    // the name alike.
    const int number = ++glasses_made_;
    ItemArt* art = visuals_.art();
    auto* glass = static_cast<EmptyGlass*>(characters_->add_child(std::make_unique<EmptyGlass>(
        GLASS_PREFIX + std::to_string(number), art ? art->textures() : nullptr)));
    glass->set_position(at);
    if (HintBadges* badges = visuals_.hint_badges())
        badges->show(*glass, "🥃", "b-alert", true, LoungeHost::GLASS_HINT_ANCHOR);
    return number;
}

EmptyGlass* CustomerHost::glass(int number) const {
    return characters_->get_node_as<EmptyGlass>(GLASS_PREFIX + std::to_string(number));
}

bool CustomerHost::glass_exists(int number) const {
    const EmptyGlass* found = glass(number);
    // A glass queued for deletion can still be found by name, but must already count as gone.
    return found && !found->is_queued_for_deletion();
}

engine::Vec2 CustomerHost::glass_position(int number) const {
    const EmptyGlass* found = glass(number);
    return found ? found->position() : engine::Vec2{};
}

void CustomerHost::free_glass(int number) {
    if (EmptyGlass* found = glass(number)) characters_->remove_child(found);
}

// --- the avatar

Player* CustomerHost::player() const {
    // Null when the room has no avatar or it isn't a Player. The calls below then do nothing or
    // give a neutral answer.
    return dynamic_cast<Player*>(room_.avatar());
}

engine::Vec2 CustomerHost::position() const {
    const Player* p = player();
    // The avatar is not a child of characters_, so its global position is converted to compare
    // with guests and glasses. move_to() converts the other way.
    return p ? characters_->to_local(p->global_position()) : engine::Vec2{};
}

bool CustomerHost::walking() const {
    const Player* p = player();
    return p && p->is_walking();
}

void CustomerHost::move_to(engine::Vec2 point) {
    if (Player* p = player()) p->move_to(characters_->to_global(point));
}

void CustomerHost::stop() {
    if (Player* p = player()) p->stop();
}

void CustomerHost::carry(const HandsLoad& load) {
    Player* p = player();
    // An unchanged load returns early, so the label isn't rebuilt on each call. Without an avatar
    // carried_ is left alone, so the same load is still applied once there is one.
    if (!p || load == carried_) return;
    carried_ = load;
    p->set_carrying(load.kind != HandsLoad::Kind::NOTHING);
    if (load.kind == HandsLoad::Kind::NOTHING) {
        p->clear_carried_icon();
        return;
    }
    const std::string glyph = load.kind == HandsLoad::Kind::DRINKS ? "🍸" : "🥃";
    auto label = std::make_unique<engine::Label2D>(CARRIED_NODE);
    // Three drinks read "🍸×3" and a single one just "🍸"; the longer text gets its own offset
    // below.
    label->set_text(load.count > 1 ? glyph + "×" + std::to_string(load.count) : glyph);
    engine::TextStyle style = label->style();
    style.size = CARRIED_FONT_SIZE;
    label->set_style(style);
    label->set_offset(load.count > 1 ? CARRIED_MORE : CARRIED_ONE);
    // The avatar takes ownership of the label, so it must be fully styled before this call.
    p->set_carried_icon(std::move(label));
}

// --- the room

bool CustomerHost::visible() const {
    return room_.is_inside_tree() && room_.is_visible_in_tree();
}

engine::Vec2 CustomerHost::floor_center() const {
    const Player* p = player();
    // Without an avatar the floor shrinks to a point at the host's own position, as
    // floor_half_extents() then gives zero.
    return p ? p->floor.center : characters_->to_local(global_position());
}

engine::Vec2 CustomerHost::floor_half_extents() const {
    const Player* p = player();
    return p ? engine::Vec2{p->floor.half_w, p->floor.half_h} : engine::Vec2{};
}

engine::Vec2 CustomerHost::closest_walkable(engine::Vec2 point) const {
    const engine::NavigationMap* map = engine::NavigationMap::of(room_);
    // With no navigation map the point comes back unchanged, so callers can't take the result as
    // proof that it is walkable.
    if (!map) return point;
    return characters_->to_local(map->closest_point(characters_->to_global(point)));
}

void CustomerHost::play_seat_sound(const std::string& item_id) {
    const std::string family = services_.game_state().get_item_field(item_id, "seat_sound");
    // An item without a seat sound is simply silent.
    if (!family.empty()) services_.sfx().play_notes(family);
}

void CustomerHost::play_sound(const std::string& name, double pitch) {
    services_.sfx().play_ui(name, pitch);
}

void CustomerHost::flash_toast(const BoardText& text) {
    if (!tree()) return;
    if (auto* toasts = tree()->first_in_group<ToastDisplay>(ToastDisplay::GROUP))
        toasts->flash_toast(told(services_.locale(), text));
}

void CustomerHost::after(double seconds, std::function<void()> step) {
    // Outside the tree the step is dropped, neither run at once nor kept for later.
    if (!tree()) return;
    // Owned by the host, so it stops with it, and runs while the room is hidden.
    tree()->create_timer(seconds, this)->timeout.connect(this, std::move(step));
}

const LoungeBar* CustomerHost::bar() const {
    // The bar is looked up under the host's parent on each call and not stored, so callers must
    // expect null whenever it isn't there.
    const engine::Node* parent = get_parent();
    return parent ? dynamic_cast<const LoungeBar*>(parent->find_child(BAR_NODE)) : nullptr;
}

}  // namespace game
