/*
 * Runs the book-tidying chore inside its room by standing between the chore's rules and the scene.
 * Each frame process() copies the shelf, door, floor and placed items into chore_, syncs it with
 * the game state, ticks it against the avatar, then mirrors the result as book pictures, the
 * shelf's look and hint badges. The chore acts back on the world through this same node, which is
 * passed to it as *this for walking, sounds, toasts, awards and the carried stack. The amount of
 * mess lives in GameState, not here. ready() has to find the services and the room before any of
 * this can run.
 */
#include "game/cafe/nook_bookshelf.h"

#include "engine/core/scene_tree.h"
#include "engine/nav/navigation_map.h"
#include "engine/nav/navigation_region_2d.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "game/cafe/book_pictures.h"
#include "game/cafe/cafe_room.h"
#include "game/progress/quest_system.h"
#include "game/progress/skill_system.h"
#include "game/sound/sfx.h"
#include "game/state/game_state.h"
#include "game/state/services.h"
#include "game/world/decor_visual.h"
#include "game/world/hint_badges.h"
#include "game/world/item_picture.h"
#include "game/world/player.h"
#include "game/world/service_lookup.h"
#include "game/world/toast_display.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace game {

namespace {

using engine::Rect2;
using engine::Vec2;

constexpr const char* SEARCH_GLYPH = "✨";
constexpr const char* SEARCH_VARIANT = "b-coin";
constexpr int CARRY_BASE = 2;

// The node's local rectangle as a box in the world.
Rect2 world_box(const engine::Node2D& node, Rect2 local) {
    // A mirrored node swaps the corners, so low and high are taken per axis: local x 0 to 10
    // mirrored about world x 50 maps to 50 and 40, giving low 40 and width 10 instead of -10.
    const Vec2 a = node.to_global(local.position);
    const Vec2 b = node.to_global(local.end());
    const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {low, Vec2{std::max(a.x, b.x), std::max(a.y, b.y)} - low};
}

// The nearest room wins; null when no ancestor is one, and ready() then leaves processing off.
CafeRoom* room_above(engine::Node& node) {
    for (engine::Node* up = node.get_parent(); up; up = up->get_parent())
        if (auto* room = dynamic_cast<CafeRoom*>(up)) return room;
    return nullptr;
}

std::string numbered(const char* base, int k) {
    return std::string(base) + "_" + std::to_string(k);
}

}  // namespace

// The chore starts with no loose pictures; ready() replaces it once the texture files can be
// counted.
NookBookshelf::NookBookshelf(engine::TextureCache* textures)
    : Node2D("Bookshelf"), textures_(textures), chore_(SCATTER_SEED, 0) {}

NookBookshelf::~NookBookshelf() = default;

bool NookBookshelf::picture_exists(const std::string& name) const {
    return textures_ && textures_->exists(BOOKS_DIR + name + ".png");
}

// A missing file gives an empty region, which show_own_look() detects with valid().
engine::TextureRegion NookBookshelf::picture(const std::string& name) const {
    return picture_exists(name) ? textures_->get(BOOKS_DIR + name + ".png")
                                : engine::TextureRegion{};
}

void NookBookshelf::ready() {
    services_ = find_services(*this);
    room_ = room_above(*this);
    shelf_ = get_node_as<engine::Sprite>(SHELF_NODE);
    // Pictures count up from 1 and stop at the first gap: with loose_book_1, loose_book_2 and
    // loose_book_4 present the count is 2.
    int pictures = 0;
    while (picture_exists(numbered("loose_book", pictures + 1))) ++pictures;
    // A draw of its own: the game's shared sequence stays as the other rooms left it.
    chore_ = BookshelfChore(SCATTER_SEED, pictures);
    // process() uses both pointers unchecked, so it must not run unless both were found.
    set_process(services_ != nullptr && room_ != nullptr);
}

void NookBookshelf::enter_tree() {
    Node2D::enter_tree();
    if (RoomProps* props = RoomProps::above(*this)) props->add(*this);
}

void NookBookshelf::exit_tree() {
    // Undoes enter_tree() in reverse order: the props entry goes before the base class leaves the
    // tree.
    if (RoomProps* props = RoomProps::above(*this)) props->remove(*this);
    Node2D::exit_tree();
}

// A fresh snapshot on each call, because the chore's callbacks can change the state between two
// reads. services_ must be set.
NookRead NookBookshelf::read() const {
    const GameState& state = services_->game_state();
    const int bonus = state.carry_bonus("carry_books");
    NookRead r;
    r.mess = state.nook_mess;
    r.mess_max = state.nook_mess_max;
    // With a bonus of 1 the limit is 3 books; with none it is 2.
    r.carry_limit = CARRY_BASE + bonus;
    r.has_carry_bonus = bonus > 0;
    r.finds_books = state.finds_books();
    r.pilot = state.pilot_mode;
    r.paused = state.interaction_active || state.edit_mode() || state.photo_mode();
    return r;
}

// Rebuilt each frame, so a shelf or floor outline that has changed takes effect at once. Without a
// door node, layout.door keeps its default.
void NookBookshelf::refresh_layout() {
    BookshelfChore::Layout layout;
    layout.shelf = global_position();
    if (auto* door = room_->get_node_as<engine::Node2D>(CafeRoom::DOOR_NODE))
        layout.door = door->global_position();
    layout.floor = room_->floor_outline();
    // The hit box follows the shelf's picture when there is one, and otherwise a fixed rectangle
    // around this node.
    layout.shelf_hit = shelf_ && shelf_->texture().valid()
                           ? world_box(*shelf_, shelf_->get_rect())
                           : world_box(*this, BookshelfChore::HIT_RECT);
    chore_.set_layout(std::move(layout));
    CafeRoom* room = room_;
    // Region and map are looked up when the chore asks, not when the closure is made; nullopt
    // tells it that there is no map to ask.
    chore_.set_closest_point([room](Vec2 p) -> std::optional<Vec2> {
        const engine::NavigationRegion2D* region = room->nav_region();
        const engine::NavigationMap* map = engine::NavigationMap::of(*room);
        if (!region || !region->wants_map() || !map) return std::nullopt;
        return map->closest_point(p);
    });
}

// Rebuilds the list of placed pieces with a "base" anchor while keeping each piece's id from frame
// to frame, since the chore and hinted_ids_ know a spot only by that id. Without placed items or
// visuals both lists end up empty.
void NookBookshelf::refresh_spots() {
    std::vector<Spot> kept;
    std::vector<HidingSpot> spots;
    engine::Node2D* placed = room_->placed_items();
    DecorVisual* visuals = room_->decor_visuals();
    if (placed && visuals) {
        for (const auto& child : placed->children()) {
            auto* piece = dynamic_cast<ItemPicture*>(child.get());
            if (!piece || piece->item_id.empty() || visuals->item_anchor(piece->item_id) != "base")
                continue;
            // A new piece may be allocated at a freed one's address, so a matching pointer counts
            // only while the old life token is alive.
            auto known = std::find_if(spots_.begin(), spots_.end(), [&](const Spot& s) {
                return s.node == piece && !s.life.expired();
            });
            const int id = known != spots_.end() ? known->id : next_spot_id_++;
            kept.push_back({piece, piece->life_token(), id});
            const engine::Sprite* art = DecorVisual::find_first_sprite(*piece);
            // A piece without a sprite gets a box 60 wide and 64 high, from 60 above its origin to
            // 4 below.
            const Rect2 box =
                art ? world_box(*art, art->get_rect()) : world_box(*piece, Rect2(-30, -60, 60, 64));
            spots.push_back({id, piece->global_position(), box,
                             services_->game_state().get_item_display_name(piece->item_id)});
        }
    }
    // Replaced only after the loop, which still searches the old list for known ids.
    spots_ = std::move(kept);
    chore_.set_spots(std::move(spots));
}

void NookBookshelf::process(double dt) {
    const bool shown = room_->is_visible_in_tree();
    // The chore hears of showing and hiding once per change, not every frame.
    if (shown != was_shown_) {
        was_shown_ = shown;
        if (shown) {
            chore_.shown();
        } else {
            chore_.hidden(*this);
        }
    }
    // Layout and spots go in first, so that the sync and tick below work from this frame's scene.
    refresh_layout();
    refresh_spots();
    const NookRead r = read();
    chore_.sync(r);
    // A hidden room still syncs and refreshes its pictures, but the chore itself does not advance.
    if (shown) {
        if (auto* avatar = room_->objects()->get_node_as<Player>(CafeRoom::PLAYER_NODE)) {
            chore_.tick(dt, avatar->global_position(), avatar->velocity().length(), r, *this);
            // The tick may have shelved books through shelved(), so the state is read again before
            // anything is drawn.
            chore_.sync(read());
        }
    }
    show_books();
    show_stage();
    show_hints();
}

// Matches the pictures to the chore's books by serial: known ones are moved, leftovers removed and
// missing ones added.
void NookBookshelf::show_books() {
    // The room finds its layers once its pieces are ready, after this one.
    if (!books_node_ && room_->objects())
        books_node_ = room_->objects()->get_node_as<engine::Node2D>(BOOKS_NODE);
    if (!books_node_) return;
    std::map<int, const LooseBook*> wanted;
    for (const LooseBook& book : chore_.books()) wanted[book.serial] = &book;
    std::vector<engine::Node*> gone;
    for (const auto& child : books_node_->children()) {
        auto* shown = dynamic_cast<LooseBookPicture*>(child.get());
        // The serial is read back from the node's name after its first four characters; std::stoi
        // throws if no number follows. Any other kind of child gets -1 and is removed unless a
        // book has that serial.
        const int serial = shown ? std::stoi(shown->name().substr(4)) : -1;
        auto it = wanted.find(serial);
        if (it == wanted.end()) {
            // Gathered first and removed after the loop, as removing here would change the list
            // being walked.
            gone.push_back(child.get());
            continue;
        }
        shown->set_global_position(it->second->position);
        shown->set_visible(it->second->visible);
        wanted.erase(it);
    }
    for (engine::Node* node : gone) books_node_->remove_child(node);
    // Books with a picture were erased above, so only new ones remain.
    for (const auto& [serial, book] : wanted) {
        const std::string name =
            book->picture > 0 ? numbered("loose_book", book->picture) : "loose_book";
        auto* shown = static_cast<LooseBookPicture*>(
            books_node_->add_child(std::make_unique<LooseBookPicture>(serial, picture(name))));
        shown->set_global_position(book->position);
        shown->set_visible(book->visible);
    }
}

// Works only when the mess differs from the last one drawn, so the textures are not set again
// every frame.
void NookBookshelf::show_stage() {
    const int mess = services_->game_state().nook_mess;
    if (drawn_mess_ == mess) return;
    drawn_mess_ = mess;
    const int stage = BookshelfChore::stage_for(mess, services_->game_state().nook_mess_max);
    std::string stage_name;
    // Falls back to the nearest lower stage that has a picture: stage 3 with only the first one
    // present uses that; with none, the name stays empty.
    for (int k = stage; k >= 1 && stage_name.empty(); --k)
        if (picture_exists(numbered("nook_bookshelf_messy", k)))
            stage_name = numbered("nook_bookshelf_messy", k);
    if (!shelf_ || !shelf_->texture().valid()) {
        show_own_look(mess, stage_name);
        return;
    }
    // If no staged picture was ever shown, the shelf still has its own look and nothing needs
    // restoring.
    if (stage_name.empty()) {
        if (tidy_picture_) {
            shelf_->set_texture(*tidy_picture_);
            shelf_->set_offset(tidy_offset_);
        }
        return;
    }
    // The shelf's own picture and offset must be kept before the first swap overwrites them.
    if (!tidy_picture_) {
        tidy_picture_ = shelf_->texture();
        tidy_offset_ = shelf_->offset();
    }
    // Lines up the visible pixels by centre and bottom edge, so the shelf doesn't jump when its
    // picture changes. A tidy centre of 30 and bottom of 90 against 34 and 96 shifts by (-4, -6).
    // Worked out once, from the first staged picture shown, and reused; it is zero if either image
    // is missing.
    if (!stage_shift_) {
        const engine::Image* tidy =
            textures_->image(std::string(BOOKS_DIR) + TIDY_PICTURE + ".png");
        const engine::Image* staged = textures_->image(BOOKS_DIR + stage_name + ".png");
        Vec2 shift;
        if (tidy && staged) {
            const Rect2 a = tidy->opaque_bounds().to_rect2();
            const Rect2 b = staged->opaque_bounds().to_rect2();
            shift = {a.center().x - b.center().x, a.end().y - b.end().y};
        }
        stage_shift_ = shift;
    }
    shelf_->set_texture(picture(stage_name));
    shelf_->set_offset(tidy_offset_ + *stage_shift_);
}

// Used when the scene supplies no shelf picture: this node then draws a texture itself, or a drawn
// cabinet if that is missing too.
void NookBookshelf::show_own_look(int mess, const std::string& stage_name) {
    own_picture_ = picture(stage_name.empty() ? TIDY_PICTURE : stage_name);
    cabinet_.reset();
    if (!own_picture_.valid())
        cabinet_ = DrawnCabinet::for_mess(mess, services_->game_state().nook_mess_max);
    queue_redraw();
}

void NookBookshelf::draw(engine::Canvas& canvas) {
    if (own_picture_.valid()) {
        const Vec2 size = own_picture_.size();
        // The origin sits at the picture's bottom centre: an 80 by 120 picture starts at (-40,
        // -120).
        canvas.draw_texture(own_picture_, {-size.x * 0.5f, -size.y});
    } else if (cabinet_) {
        cabinet_->draw(canvas);
    }
}

// Compares with the previous frame's hinted ids, so a badge is shown or cleared only when its spot
// changes.
void NookBookshelf::show_hints() {
    HintBadges* badges = room_->decor_visuals() ? room_->decor_visuals()->hint_badges() : nullptr;
    if (!badges) return;
    const std::vector<int> hinted = chore_.hinted_spots(read());
    for (Spot& spot : spots_) {
        // The piece may already be freed, so its pointer must not be touched.
        if (spot.life.expired()) continue;
        auto* node = const_cast<engine::Node*>(spot.node);
        const bool on = std::find(hinted.begin(), hinted.end(), spot.id) != hinted.end();
        const bool was =
            std::find(hinted_ids_.begin(), hinted_ids_.end(), spot.id) != hinted_ids_.end();
        if (on && !was) badges->show(*node, SEARCH_GLYPH, SEARCH_VARIANT, true, SEARCH_HINT_AT);
        if (!on && was) badges->clear(*node);
    }
    hinted_ids_ = hinted;
}

bool NookBookshelf::covers_press(Vec2 world_point) const {
    // services_ is tested first because read() dereferences it.
    return services_ && !read().paused && chore_.covers(world_point);
}

void NookBookshelf::take_press(Vec2 world_point) {
    chore_.press(world_point, read(), *this);
}

// The same box the chore uses for hits, turned into screen coordinates; empty outside the tree.
Rect2 NookBookshelf::automation_rect() const {
    if (!tree()) return {};
    const Rect2 box = shelf_ && shelf_->texture().valid()
                          ? world_box(*shelf_, shelf_->get_rect())
                          : world_box(*this, BookshelfChore::HIT_RECT);
    const engine::Transform2D to_screen = tree()->canvas_transform();
    const Vec2 a = to_screen.xform(box.position);
    const Vec2 b = to_screen.xform(box.end());
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

std::optional<std::string> NookBookshelf::automation_property(std::string_view name) const {
    if (!services_) return std::nullopt;
    const GameState& state = services_->game_state();
    if (name == "mess") return std::to_string(state.nook_mess);
    if (name == "carried") return std::to_string(chore_.carried());
    if (name == "stage")
        return std::to_string(BookshelfChore::stage_for(state.nook_mess, state.nook_mess_max));
    if (name == "goal") {
        static constexpr const char* GOALS[] = {"none", "book", "search", "shelf"};
        // The names are indexed by the goal's enum value, so their order must follow the enum's.
        return GOALS[static_cast<int>(chore_.goal())];
    }
    if (name == "books") {
        std::string out;
        for (const LooseBook& book : chore_.books()) {
            if (!out.empty()) out += ",";
            // A hidden book is marked with "h": visible 3 and hidden 4 read as "3,4h".
            out += std::to_string(book.serial) + (book.visible ? "" : "h");
        }
        return out;
    }
    // "book:3" gives that book's rounded position as "x,y". An unknown serial gives an empty text,
    // while an unknown property gives nullopt.
    if (name.starts_with("book:")) {
        for (const LooseBook& book : chore_.books())
            if (std::to_string(book.serial) == name.substr(5))
                return std::to_string(static_cast<int>(std::lround(book.position.x))) + "," +
                       std::to_string(static_cast<int>(std::lround(book.position.y)));
        return "";
    }
    if (name == "messy") return state.nook_shelf_messy() ? "true" : "false";
    return std::nullopt;
}

bool NookBookshelf::automation_call(std::string_view action, std::string_view argument) {
    if (action != "mess" || !services_) return false;
    GameState& state = services_->game_state();
    // Text that is not a number reads as 0, and a negative number is raised to 0 below, so both
    // clear the mess.
    const int wanted = std::atoi(std::string(argument).c_str());
    state.nook_mess = 0;
    state.add_nook_mess(std::max(0, wanted));
    return true;
}

// Does nothing when the room has no avatar, as do stop() and carrying().
void NookBookshelf::walk_to(Vec2 point) {
    if (auto* avatar = room_->objects()->get_node_as<Player>(CafeRoom::PLAYER_NODE))
        avatar->move_to(point);
}

void NookBookshelf::stop() {
    if (auto* avatar = room_->objects()->get_node_as<Player>(CafeRoom::PLAYER_NODE)) avatar->stop();
}

void NookBookshelf::play(const std::string& sound, float pitch) {
    services_->sfx().play_ui(sound, pitch);
}

void NookBookshelf::toast(const BoardText& text) {
    // With no toast display in the tree the message is dropped.
    if (auto* toasts = tree()->first_in_group<ToastDisplay>(ToastDisplay::GROUP))
        toasts->flash_toast(told(services_->locale(), text));
}

void NookBookshelf::award(const std::string& action, int bonus) {
    services_->skill_system().award("librarian", action, bonus);
}

void NookBookshelf::shelved(int count) {
    // show_stage() notices the lower count the next time it runs and updates the shelf.
    services_->game_state().remove_nook_mess(count);
    services_->quest_system().notify_books_shelved(count);
}

void NookBookshelf::carrying(int count) {
    auto* avatar = room_->objects()->get_node_as<Player>(CafeRoom::PLAYER_NODE);
    if (!avatar) return;
    avatar->set_carrying(count > 0);
    if (count > 0) {
        // A new icon is built for each reported count; at 0 both the carrying flag and the icon
        // are cleared.
        avatar->set_carried_icon(std::make_unique<BookStackIcon>(count));
    } else {
        avatar->clear_carried_icon();
    }
}

}  // namespace game
