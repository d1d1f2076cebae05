#include "game/cafe/main_room_floor.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/nav/navigation_map.h"
#include "engine/render/label_2d.h"
#include "game/cafe/floor_marks.h"
#include "game/cafe/guest_voices.h"
#include "game/cafe/main_room.h"
#include "game/characters/character_base.h"
#include "game/day/day_world.h"
#include "game/guests/character_manager.h"
#include "game/sound/sfx.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/world/decor_visual.h"
#include "game/world/hint_badges.h"
#include "game/world/item_art.h"
#include "game/world/openable_panel.h"
#include "game/world/order_ticket_rail.h"
#include "game/world/player.h"
#include "game/world/toast_display.h"

#include <set>

namespace game {

namespace {

constexpr const char* MARKS_NODE = "FloorMarks";
constexpr const char* CARRIED_NODE = "Carried";

const char* fixture_path(RoomObject object) {
    switch (object) {
        case RoomObject::DOOR:
            return MainRoom::GARDEN_DOOR_NODE;
        case RoomObject::AREAS:
            return MainRoom::AREAS_SIGN_NODE;
        case RoomObject::MENU:
            return "Objects/Furniture/MenuBoard";
        case RoomObject::MACHINE:
            return "Objects/Furniture/CoffeeMachine";
        case RoomObject::STOVE:
            return "Objects/Furniture/Stove";
        case RoomObject::SINK:
            return "Objects/Furniture/Sink";
    }
    return "";
}

}  // namespace

MainRoomFloor::MainRoomFloor(MainRoom& room, Services& services)
    : room_(room), services_(services) {
    FloorLinks links;
    links.bodies = this;
    links.overlays = this;
    links.avatar = this;
    links.place = this;
    links.display = this;
    links.dialogue = this;
    links.chat = this;
    links.panels = this;
    floor_ = std::make_unique<ServiceFloor>(services, links);
    day_ = std::make_unique<CafeDay>(services, *floor_, this);
}

MainRoomFloor::~MainRoomFloor() = default;

void MainRoomFloor::tick(double dt, double time_scale) {
    floor_->tick(dt, time_scale);
    draw_counter_and_dishes();
    show_hints();
}

// --- bodies

CharacterBase* MainRoomFloor::body(const std::string& id) const {
    return bodies_.find(id);
}

void MainRoomFloor::make_body(const std::string& id, engine::Vec2 entrance) {
    if (bodies_.contains(id)) return;
    connect_body(bodies_.make(id, services_.character_manager().get_character_data(id), entrance,
                              *room_.objects(), services_, room_.visuals().art(), anchors_));
}

void MainRoomFloor::connect_body(CharacterBase& body) {
    body.arrived_at_seat.connect(&body, [this](const std::string& id) {
        if (bodies_.contains(id)) floor_->body_arrived(id);
    });
    body.reached_exit.connect(&body,
                              [this](const std::string& id) { floor_->body_reached_exit(id); });
}

bool MainRoomFloor::has_body(const std::string& id) const {
    return bodies_.contains(id);
}

bool MainRoomFloor::is_leaving(const std::string& id) const {
    const CharacterBase* b = body(id);
    return b && b->is_leaving();
}

engine::Vec2 MainRoomFloor::position(const std::string& id) const {
    const CharacterBase* b = body(id);
    return b ? b->position() : engine::Vec2{};
}

double MainRoomFloor::patience(const std::string& id) const {
    const CharacterBase* b = body(id);
    return b ? b->patience : ServiceFloor::FALLBACK_PATIENCE;
}

double MainRoomFloor::walk_speed(const std::string& id) const {
    const CharacterBase* b = body(id);
    return b ? b->walk_speed : CharacterBase::DEFAULT_WALK_SPEED;
}

BrewProfile MainRoomFloor::brew(const std::string& id) const {
    const CharacterBase* b = body(id);
    return b ? b->brew : BrewProfile{};
}

std::vector<std::string> MainRoomFloor::layer_order() const {
    std::vector<std::string> ids;
    for (const auto& child : room_.objects()->children())
        if (auto* b = dynamic_cast<const CharacterBase*>(child.get()))
            if (bodies_.contains(b->name())) ids.push_back(b->name());
    return ids;
}

void MainRoomFloor::walk_to(const std::string& id, engine::Vec2 point) {
    if (CharacterBase* b = body(id)) b->walk_to(point);
}

void MainRoomFloor::set_facing(const std::string& id, const std::string& facing) {
    if (CharacterBase* b = body(id)) b->set_facing(facing);
}

void MainRoomFloor::set_sitting(const std::string& id, bool on) {
    if (CharacterBase* b = body(id)) b->set_sitting(on);
}

void MainRoomFloor::set_glow(const std::string& id, bool on) {
    if (CharacterBase* b = body(id)) b->set_glow(on);
}

void MainRoomFloor::walk_out(const std::string& id, engine::Vec2 exit) {
    CharacterBase* b = body(id);
    if (!b) return;
    clear_order_icon(id);
    clear_patience_bar(id);
    if (HintBadges* badges = room_.visuals().hint_badges()) badges->clear(*b);
    bodies_.walk_out(id, exit);
}

void MainRoomFloor::free_gone(const std::string& id) {
    bodies_.free_gone(id);
}

// --- what shows over a body

engine::Node2D* MainRoomFloor::marks() {
    engine::Node2D* objects = room_.objects();
    if (auto* held = objects->get_node_as<engine::Node2D>(MARKS_NODE)) return held;
    return objects->make_child<engine::Node2D>(MARKS_NODE);
}

FloorMark& MainRoomFloor::mark(const std::string& name, int kind) {
    engine::Node2D* holder = marks();
    if (auto* held = holder->get_node_as<FloorMark>(name)) return *held;
    return *holder->make_child<FloorMark>(name, static_cast<FloorMark::Kind>(kind));
}

void MainRoomFloor::drop_mark(const std::string& name) {
    if (engine::Node* held = marks()->find_child(name)) marks()->remove_child(held);
}

void MainRoomFloor::set_order_icon(const std::string& id, bool food) {
    CharacterBase* b = body(id);
    if (!b) return;
    FloorMark& icon = mark(ICON_PREFIX + id, static_cast<int>(FloorMark::Kind::ICON));
    icon.set_food(food);
    icon.set_position(b->position());
}

void MainRoomFloor::clear_order_icon(const std::string& id) {
    drop_mark(ICON_PREFIX + id);
}

void MainRoomFloor::set_patience_bar(const std::string& id, double fraction) {
    CharacterBase* b = body(id);
    if (!b) return;
    FloorMark& bar = mark(BAR_PREFIX + id, static_cast<int>(FloorMark::Kind::BAR));
    bar.set_fill(fraction);
    bar.set_position(b->position());
}

void MainRoomFloor::clear_patience_bar(const std::string& id) {
    drop_mark(BAR_PREFIX + id);
}

void MainRoomFloor::pop_emote(const std::string& id, const std::string& emote) {
    if (CharacterBase* b = body(id); b && screen_.voices) screen_.voices->pop_emote(*b, emote);
}

void MainRoomFloor::say(const std::string& id, const std::string& line) {
    if (CharacterBase* b = body(id); b && screen_.voices) screen_.voices->say(*b, line, id);
}

void MainRoomFloor::show_speech(const std::string& id, const BoardText& line) {
    if (CharacterBase* b = body(id); b && screen_.voices)
        screen_.voices->say(*b, told(services_.locale(), line), "");
}

// The counter's cards and the seats' dishes as the floor holds them now, and the marks
// over guests following their bodies.
void MainRoomFloor::draw_counter_and_dishes() {
    std::set<std::string> wanted;
    const OrderRoad& road = floor_->road();
    for (size_t slot = 0; slot < road.cards.size(); ++slot) {
        const CounterCard& card = road.cards[slot];
        const std::string name = CARD_PREFIX + card.char_id;
        FloorMark& shown = mark(name, static_cast<int>(FloorMark::Kind::CARD));
        shown.set_food(card.order.is_food);
        shown.set_position(floor_->card_position(slot));
        wanted.insert(name);
    }
    for (const Dish& dish : floor_->seats().dishes()) {
        if (dish.carried) continue;
        const std::string name = DISH_PREFIX + std::to_string(dish.seat.number);
        FloorMark& shown = mark(name, static_cast<int>(FloorMark::Kind::DISH));
        shown.set_position(dish.position);
        wanted.insert(name);
    }
    engine::Node2D* holder = marks();
    for (size_t i = holder->children().size(); i-- > 0;) {
        auto* shown = dynamic_cast<FloorMark*>(holder->children()[i].get());
        if (!shown) continue;
        const std::string& name = shown->name();
        if (shown->kind() == FloorMark::Kind::ICON || shown->kind() == FloorMark::Kind::BAR) {
            const std::string id = name.substr(
                std::string(shown->kind() == FloorMark::Kind::ICON ? ICON_PREFIX : BAR_PREFIX)
                    .size());
            if (CharacterBase* b = body(id))
                shown->set_position(b->position());
            else
                holder->remove_child(shown);
            continue;
        }
        if (!wanted.contains(name)) holder->remove_child(shown);
    }
}

void MainRoomFloor::show_hints() {
    HintBadges* badges = room_.visuals().hint_badges();
    if (!badges) return;
    const FloorHints hints = floor_->hints();
    auto apply = [badges](engine::Node2D* node, const std::string& key, engine::Vec2 at) {
        if (!node) return;
        const HintSpec spec = floor_hint(key);
        if (spec.empty())
            badges->clear(*node);
        else
            badges->show(*node, spec.glyph, spec.variant, spec.pulse, at);
    };
    constexpr engine::Vec2 OVER_FIXTURE{0.0f, -96.0f};
    constexpr engine::Vec2 OVER_GUEST{0.0f, -100.0f};
    apply(fixture(RoomObject::MACHINE), hints.machine, OVER_FIXTURE);
    apply(fixture(RoomObject::STOVE), hints.stove, OVER_FIXTURE);
    apply(fixture(RoomObject::SINK), hints.sink, OVER_FIXTURE);
    apply(fixture(RoomObject::MENU), hints.menu, OVER_FIXTURE);
    std::map<std::string, std::string> by_guest(hints.guests.begin(), hints.guests.end());
    for (const auto& [id, b] : bodies_.shown()) {
        auto it = by_guest.find(id);
        apply(b, it == by_guest.end() ? "" : it->second, OVER_GUEST);
    }
}

// --- the avatar

Player* MainRoomFloor::player() const {
    return room_.objects() ? room_.objects()->get_node_as<Player>(CafeRoom::PLAYER_NODE) : nullptr;
}

engine::Vec2 MainRoomFloor::position() const {
    const Player* p = player();
    return p ? p->position() : engine::Vec2{};
}

void MainRoomFloor::move_to(engine::Vec2 point) {
    if (Player* p = player()) p->move_to(room_.objects()->to_global(point));
}

void MainRoomFloor::stop() {
    if (Player* p = player()) p->stop();
}

void MainRoomFloor::teleport_to(engine::Vec2 point) {
    if (Player* p = player()) p->teleport_to(room_.objects()->to_global(point));
}

void MainRoomFloor::carry(const Carried& what) {
    Player* p = player();
    if (!p || what == carried_) return;
    carried_ = what;
    p->set_carrying(what.kind != Carried::Kind::NOTHING);
    if (what.kind == Carried::Kind::NOTHING) {
        p->clear_carried_icon();
        return;
    }
    auto icon = std::make_unique<FloorMark>(CARRIED_NODE, what.kind == Carried::Kind::ORDER
                                                              ? FloorMark::Kind::CARD
                                                              : FloorMark::Kind::DISH);
    icon->set_food(what.food);
    icon->set_lit(true);
    p->set_carried_icon(std::move(icon));
}

// --- the room's layout

engine::Node2D* MainRoomFloor::fixture(RoomObject object) const {
    return room_.get_node_as<engine::Node2D>(fixture_path(object));
}

bool MainRoomFloor::visible() const {
    return room_.is_inside_tree() && room_.is_visible_in_tree();
}

std::optional<engine::Vec2> MainRoomFloor::object_position(RoomObject object) const {
    const engine::Node2D* node = fixture(object);
    if (!node) return std::nullopt;
    return room_.objects()->to_local(node->global_position());
}

std::optional<engine::Vec2> MainRoomFloor::approach_marker(RoomObject object) const {
    const engine::Node2D* node = fixture(object);
    const auto* marker = node ? node->get_node_as<engine::Node2D>(APPROACH_NODE) : nullptr;
    if (!marker) return std::nullopt;
    return room_.objects()->to_local(marker->global_position());
}

engine::Vec2 MainRoomFloor::entrance() const {
    return room_.entrance().value_or(engine::Vec2{640.0f, 700.0f});
}

engine::Vec2 MainRoomFloor::counter_card_base() const {
    if (const auto* anchor = room_.get_node_as<engine::Node2D>(ORDER_CARD_ANCHOR))
        return room_.objects()->to_local(anchor->global_position());
    if (const auto* counter = room_.get_node_as<engine::Node2D>(COUNTER_NODE))
        return room_.objects()->to_local(counter->global_position()) + CARD_OFFSET;
    return object_position(RoomObject::MACHINE).value_or(engine::Vec2{}) + CARD_OFFSET;
}

engine::Vec2 MainRoomFloor::floor_center() const {
    const Player* p = player();
    return p ? p->floor.center : FloorDiamond{}.center;
}

engine::Vec2 MainRoomFloor::floor_half_extents() const {
    const FloorDiamond diamond = player() ? player()->floor : FloorDiamond{};
    return {diamond.half_w, diamond.half_h};
}

engine::Vec2 MainRoomFloor::clamp_to_floor(engine::Vec2 point) const {
    return room_.clamp_to_floor(point);
}

engine::Vec2 MainRoomFloor::closest_walkable(engine::Vec2 point) const {
    const engine::NavigationMap* map = engine::NavigationMap::of(room_);
    if (!map) return point;
    return room_.objects()->to_local(map->closest_point(room_.objects()->to_global(point)));
}

void MainRoomFloor::set_station_label(RoomObject station, const BoardText& label) {
    engine::Node2D* node = fixture(station);
    auto* shown = node ? node->get_node_as<engine::Label2D>(LABEL_NODE) : nullptr;
    if (shown) shown->set_text(told(services_.locale(), label));
}

void MainRoomFloor::play_seat_sound(const std::string& chair_item_id) {
    const std::string family =
        services_.game_state().catalogue().get_item_field(chair_item_id, "seat_sound");
    if (!family.empty()) services_.sfx().play_notes(family);
}

// --- the display

void MainRoomFloor::flash_toast(const BoardText& text) {
    if (!room_.tree()) return;
    if (auto* hud = room_.tree()->first_in_group<ToastDisplay>(HUD_GROUP))
        hud->flash_toast(told(services_.locale(), text));
}

OrderTicketRail* MainRoomFloor::ticket_rail() const {
    return room_.tree() ? room_.tree()->first_in_group<OrderTicketRail>(HUD_GROUP) : nullptr;
}

void MainRoomFloor::add_order_ticket(const std::string& id, const GuestOrder& order) {
    if (OrderTicketRail* rail = ticket_rail()) rail->add_order_ticket(id, order);
}

void MainRoomFloor::update_ticket_patience(const std::string& id, double fraction) {
    if (OrderTicketRail* rail = ticket_rail()) rail->update_ticket_patience(id, fraction);
}

void MainRoomFloor::set_ticket_ready(const std::string& id) {
    if (OrderTicketRail* rail = ticket_rail()) rail->set_ticket_ready(id);
}

void MainRoomFloor::remove_order_ticket(const std::string& id) {
    if (OrderTicketRail* rail = ticket_rail()) rail->remove_order_ticket(id);
}

void MainRoomFloor::clear_order_tickets() {
    if (OrderTicketRail* rail = ticket_rail()) rail->clear_order_tickets();
}

// --- the screen's conversations

bool MainRoomFloor::play_visit(const std::string& id, const std::string& moment) {
    return screen_.dialogue && screen_.dialogue->play_visit(id, moment);
}

std::string MainRoomFloor::pick_line(const std::string& id, const std::string& moment) {
    return screen_.dialogue ? screen_.dialogue->pick_line(id, moment) : std::string();
}

void MainRoomFloor::chat(const std::string& id) {
    if (screen_.chat) screen_.chat->chat(id);
}

// --- the screen's panels

bool MainRoomFloor::open_arrivals(const std::vector<ArrivalEntry>& arrivals,
                                  const std::string& forecast) {
    return screen_.panels && screen_.panels->open_arrivals(arrivals, forecast);
}

bool MainRoomFloor::open_menu_board(const std::vector<ArrivalEntry>& arrivals) {
    return screen_.panels && screen_.panels->open_menu_board(arrivals);
}

void MainRoomFloor::open_travel() {
    if (!room_.tree()) return;
    if (auto* board = room_.tree()->first_in_group<OpenablePanel>(MainRoom::TRAVEL_PANEL_GROUP))
        board->open();
}

void MainRoomFloor::show_garden() {
    if (!room_.tree()) return;
    if (auto* world = room_.tree()->first_in_group<DayWorld>(DayWorld::GROUP))
        world->switch_to(MainRoom::GARDEN_ROOM_NAME);
}

void MainRoomFloor::show_rest_choice(const BoardText& kicker, const BoardText& title,
                                     const BoardText& line) {
    if (screen_.panels)
        screen_.panels->show_rest_choice(kicker, title, line);
    else
        day_->go_to_next_day();
}

void MainRoomFloor::hide_rest_choice() {
    if (screen_.panels) screen_.panels->hide_rest_choice();
}

bool MainRoomFloor::open_shop() {
    return screen_.panels && screen_.panels->open_shop();
}

bool MainRoomFloor::open_summary(const DaySummaryData& summary) {
    return screen_.panels && screen_.panels->open_summary(summary);
}

}  // namespace game
