/*
 * FloorTest builds a ServiceFloor and a CafeDay over real services and hands them the fakes
 * through FloorLinks. A test acts by seating a guest or pressing a point, then calls step, which
 * passes finished walks and exits to the floor before its tick. Outcomes are read from the fakes'
 * fields, from the game state, or from board_, which collects the orders placed. Changing links_
 * has no effect on an existing floor, so make_floor has to follow.
 */
#pragma once
// The service floor over the real services with stand-ins for the scene: bodies that
// reach where they are sent at the next step (unless held), an avatar that is at once
// where it is sent (unless blocked), a room with every object, a display, a dialogue
// box, a chat and panels that record what they were asked. The fixture seats guests
// through the day loop and steps the floor with a test clock.

#include "game/cafe/cafe_day.h"
#include "game/cafe/floor_links.h"
#include "game/cafe/service_floor.h"
#include "game/day/day_loop.h"
#include "game/guests/hosting_room.h"
#include "game/orders/order_system.h"
#include "tests/game/boot/services_fixture.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game::test {

// The text with its slots filled, untranslated.
inline std::string plain(const BoardText& text) {
    // Each slot replaces the first '%' and the character after it. The pattern "Day %s · %s" with
    // slots "2" and "Spring" gives "Day 2 · Spring", and a slot with several values joins them as
    // "a, b". Slots left over once the placeholders run out are ignored.
    std::string out;
    for (const BoardText::Piece& piece : text.pieces) {
        std::string part = piece.pattern;
        for (const auto& slot : piece.slots) {
            const size_t at = part.find('%');
            if (at == std::string::npos) break;
            std::string joined;
            for (const std::string& value : slot) joined += (joined.empty() ? "" : ", ") + value;
            part.replace(at, 2, joined);
        }
        out += part;
    }
    return out;
}

struct FakeBody {
    engine::Vec2 position;
    // Set by walk_to and cleared on arrival; while it is set, position still holds the old place.
    std::optional<engine::Vec2> walking_to;
    bool leaving = false;
    bool sitting = false;
    bool glow = false;
    std::string facing;
    double patience = 60.0;
};

// The map and the order list must name the same bodies, because finish_walks looks up each listed
// id with at(). make_body and walk_out therefore change both.
struct FakeBodies : FloorBodies {
    void make_body(const std::string& id, engine::Vec2 entrance) override {
        FakeBody body;
        body.position = entrance;
        bodies[id] = body;
        order.push_back(id);
    }
    bool has_body(const std::string& id) const override { return bodies.contains(id); }
    // Here and in the other lookups at() throws for an unknown id, so asking about a guest whose
    // body has gone fails the test instead of returning made-up values.
    bool is_leaving(const std::string& id) const override { return bodies.at(id).leaving; }
    engine::Vec2 position(const std::string& id) const override { return bodies.at(id).position; }
    double patience(const std::string& id) const override { return bodies.at(id).patience; }
    // The same for every guest, and without effect on how the fake bodies move, since a walk ends
    // at the next step whatever its length.
    double walk_speed(const std::string&) const override { return 40.0; }
    BrewProfile brew(const std::string&) const override { return {32, 68, 18}; }
    std::vector<std::string> layer_order() const override { return order; }
    void walk_to(const std::string& id, engine::Vec2 point) override {
        bodies.at(id).walking_to = point;
    }
    void set_facing(const std::string& id, const std::string& f) override {
        bodies.at(id).facing = f;
    }
    void set_sitting(const std::string& id, bool on) override { bodies.at(id).sitting = on; }
    void set_glow(const std::string& id, bool on) override { bodies.at(id).glow = on; }
    // The body disappears at once and the exit point is ignored. The id waits in gone until step
    // reports it to the floor, so body_reached_exit is called when has_body is already false.
    void walk_out(const std::string& id, engine::Vec2) override {
        gone.push_back(id);
        bodies.erase(id);
        std::erase(order, id);
    }
    void free_gone(const std::string& id) override { freed.push_back(id); }

    // Every body that is not held arrives where it was sent.
    std::vector<std::string> finish_walks() {
        // Arrivals are gathered first and reported by the caller after the loop, so the floor's
        // reaction may send bodies away without disturbing this iteration. A held body keeps its
        // target and arrives at the first step after it is released.
        std::vector<std::string> arrived;
        for (const std::string& id : order) {
            FakeBody& body = bodies.at(id);
            if (!body.walking_to || held.contains(id)) continue;
            body.position = *body.walking_to;
            body.walking_to.reset();
            arrived.push_back(id);
        }
        return arrived;
    }

    std::map<std::string, FakeBody> bodies;
    std::vector<std::string> order;
    std::set<std::string> held;
    std::vector<std::string> gone;
    std::vector<std::string> freed;
};

// Icons and bars show the present state, as clearing erases the entry. Emotes and speech are
// histories of "id:text", with say and show_speech sharing one list.
struct FakeOverlays : FloorOverlays {
    void set_order_icon(const std::string& id, bool food) override { icons[id] = food; }
    void clear_order_icon(const std::string& id) override { icons.erase(id); }
    void set_patience_bar(const std::string& id, double f) override { bars[id] = f; }
    void clear_patience_bar(const std::string& id) override { bars.erase(id); }
    void pop_emote(const std::string& id, const std::string& e) override {
        emotes.push_back(id + ":" + e);
    }
    void say(const std::string& id, const std::string& line) override {
        said.push_back(id + ":" + line);
    }
    void show_speech(const std::string& id, const BoardText& line) override {
        said.push_back(id + ":" + plain(line));
    }
    std::map<std::string, bool> icons;
    std::map<std::string, double> bars;
    std::vector<std::string> emotes;
    std::vector<std::string> said;
};

struct FakeAvatar : FloorAvatar {
    engine::Vec2 position() const override { return at; }
    // The call is counted and the target kept even when the avatar is blocked; only the position
    // stays behind. teleport_to ignores the block.
    void move_to(engine::Vec2 point) override {
        ++moves;
        target = point;
        if (!blocked) at = point;
    }
    // A move is over as soon as it is asked for, so there is nothing to interrupt.
    void stop() override {}
    void teleport_to(engine::Vec2 point) override {
        teleports.push_back(point);
        at = point;
    }
    void carry(const Carried& what) override { carried = what; }
    engine::Vec2 at{640.0f, 500.0f};
    engine::Vec2 target;
    bool blocked = false;
    int moves = 0;
    std::vector<engine::Vec2> teleports;
    Carried carried;
};

struct FakePlace : FloorPlace {
    std::optional<float> floor_top;
    bool visible() const override { return shown; }
    // A test can take an object out of the room by erasing it from the map; the answer is then
    // nullopt.
    std::optional<engine::Vec2> object_position(RoomObject object) const override {
        const auto it = objects.find(object);
        if (it == objects.end()) return std::nullopt;
        return it->second;
    }
    // The marker is the object's own point, so an unblocked avatar sent there stands exactly on
    // the object.
    std::optional<engine::Vec2> approach_marker(RoomObject object) const override {
        return object_position(object);
    }
    engine::Vec2 entrance() const override { return {100.0f, 600.0f}; }
    engine::Vec2 counter_card_base() const override { return {400.0f, 200.0f}; }
    engine::Vec2 floor_center() const override { return {640.0f, 420.0f}; }
    engine::Vec2 floor_half_extents() const override { return {500.0f, 200.0f}; }
    engine::Vec2 clamp_to_floor(engine::Vec2 point) const override { return point; }
    // Points above `floor_top`, when set, are pulled down onto it.
    engine::Vec2 closest_walkable(engine::Vec2 point) const override {
        if (floor_top && point.y < *floor_top) point.y = *floor_top;
        return point;
    }
    void set_station_label(RoomObject station, const BoardText& label) override {
        labels[station] = plain(label);
    }
    void play_seat_sound(const std::string& item) override { sounds.push_back(item); }

    bool shown = true;
    // press_object takes its points from this map with at(), so pressing an object that was erased
    // throws.
    std::map<RoomObject, engine::Vec2> objects = {
        {RoomObject::DOOR, {60.0f, 300.0f}},   {RoomObject::AREAS, {1200.0f, 300.0f}},
        {RoomObject::MENU, {300.0f, 150.0f}},  {RoomObject::MACHINE, {500.0f, 150.0f}},
        {RoomObject::STOVE, {700.0f, 150.0f}}, {RoomObject::SINK, {900.0f, 150.0f}}};
    std::map<RoomObject, std::string> labels;
    std::vector<std::string> sounds;
};

// A ticket goes from "open" to "ready" and is then erased. The last patience value stays behind
// after the ticket is removed, so ticket_patience says nothing about which tickets are still up.
struct FakeDisplay : FloorDisplay {
    void flash_toast(const BoardText& text) override { toasts.push_back(plain(text)); }
    void add_order_ticket(const std::string& id, const GuestOrder&) override {
        tickets[id] = "open";
    }
    void update_ticket_patience(const std::string& id, double f) override {
        ticket_patience[id] = f;
    }
    void set_ticket_ready(const std::string& id) override { tickets[id] = "ready"; }
    void remove_order_ticket(const std::string& id) override { tickets.erase(id); }
    void clear_order_tickets() override { tickets.clear(); }
    // Compares the whole text with every toast since the start of the test, not just the latest.
    bool toasted(const std::string& text) const {
        return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
    }
    std::vector<std::string> toasts;
    std::map<std::string, std::string> tickets;
    std::map<std::string, double> ticket_patience;
};

struct FakeDialogue : FloorDialogue {
    // The return value tells the floor whether a greeting is playing. The fake never ends one
    // itself; the test does that by calling dialogue_finished on the floor.
    bool play_visit(const std::string& id, const std::string&) override {
        greeted.push_back(id);
        return plays;
    }
    // The moment's name stands in for the line, so a test can check which moment was spoken for
    // without depending on the wording.
    std::string pick_line(const std::string&, const std::string& moment) override { return moment; }
    bool plays = true;
    std::vector<std::string> greeted;
};

struct FakeChat : FloorChat {
    void chat(const std::string& id) override { chats.push_back(id); }
    std::vector<std::string> chats;
};

// Panels never answer by themselves: after the rest card, shop or summary, the test calls the next
// CafeDay method as the player's choice would. Arrivals and menu openings go to their own lists
// and not to log, so log shows just the order of the other panels.
struct FakePanels : FloorPanels {
    bool open_arrivals(const std::vector<ArrivalEntry>& list, const std::string& f) override {
        arrivals_opened.push_back(list);
        forecast = f;
        return true;
    }
    bool open_menu_board(const std::vector<ArrivalEntry>& list) override {
        menu_opened.push_back(list);
        return true;
    }
    void open_travel() override { log.push_back("travel"); }
    void show_garden() override { log.push_back("garden"); }
    void show_rest_choice(const BoardText& kicker, const BoardText& title,
                          const BoardText& line) override {
        rest_card = {plain(kicker), plain(title), plain(line)};
        log.push_back("rest");
    }
    void hide_rest_choice() override { log.push_back("hide_rest"); }
    // The request is logged even when has_shop is false, so "shop" in the log does not prove that
    // one opened.
    bool open_shop() override {
        log.push_back("shop");
        return has_shop;
    }
    bool open_summary(const DaySummaryData& data) override {
        summaries.push_back(data);
        log.push_back("summary");
        return true;
    }
    std::vector<std::vector<ArrivalEntry>> arrivals_opened;
    std::vector<std::vector<ArrivalEntry>> menu_opened;
    std::string forecast;
    std::vector<std::string> rest_card;
    std::vector<std::string> log;
    std::vector<DaySummaryData> summaries;
    bool has_shop = true;
};

struct FloorRoom : HostingRoom {
    std::string customer_area_id() const override { return "main_room"; }
    int customer_seat_count() const override { return seats; }
    // Zero until make_floor sets it from the list of seats.
    int seats = 0;
};

// Two chairs at two tables, one standing place at a third.
inline std::vector<SeatDef> floor_seats() {
    // make_floor gives this list to the floor and its length to the room, so adding a seat here
    // raises both together.
    return {{{400.0f, 400.0f}, {420.0f, 380.0f}, "down-left", "cafe_chair"},
            {{600.0f, 400.0f}, {620.0f, 380.0f}, "down-right", "cafe_chair"},
            {{800.0f, 428.0f}, {800.0f, 400.0f}, "", ""}};
}

inline Record floor_catalogue() {
    // Each call parses a new Record, so a test can extend its own copy and load that without
    // touching the others. Cocoa is listed but SetUp stocks none, which leaves hot_cocoa without
    // its ingredient. The upgrades exist in the catalogue but are not bought here.
    return Record::parse(R"({
        "ingredients": [
            {"id": "coffee_beans", "name": "Coffee Beans"}, {"id": "jasmine_tea", "name": "Jasmine Tea"},
            {"id": "bread", "name": "Bread"}, {"id": "milk", "name": "Whole Milk"},
            {"id": "oat_milk", "name": "Oat Milk"}, {"id": "cocoa", "name": "Cocoa"}
        ],
        "drinks": [
            {"id": "latte", "name": "Latte", "ingredients": ["coffee_beans", "milk"],
             "modifiers": ["milk_choice"]},
            {"id": "jasmine", "name": "Jasmine Tea", "ingredients": ["jasmine_tea"],
             "available": "start"},
            {"id": "hot_cocoa", "name": "Hot Cocoa", "ingredients": ["cocoa"]},
            {"id": "cappuccino", "name": "Cappuccino", "ingredients": ["coffee_beans"],
             "modifiers": ["milk_choice"]}
        ],
        "upgrades": [
            {"id": "big_tray", "effect": "carry_orders", "capacity_bonus": 1},
            {"id": "dish_tub", "effect": "carry_dishes", "capacity_bonus": 1}
        ],
        "food": [{"id": "toast", "name": "Toast", "type": "food", "ingredients": ["bread"]}],
        "modifiers": [{"id": "milk_choice", "options": [
            {"ingredient_id": "milk"}, {"ingredient_id": "oat_milk"}]}]
    })");
}

inline Record floor_roster() {
    // Mochi likes oat_milk, which is one of the milk_choice options in the catalogue, so a latte
    // can be made to suit that taste. Clover and Rue carry order counts of 3 and 2, while the
    // other guests leave the count out.
    return Record::parse(R"({"batches": [{"id": "first", "characters": [
        {"id": "mochi", "name": "Mochi", "species": "cat", "liked_items": ["oat_milk"]},
        {"id": "clover", "name": "Clover", "species": "rabbit", "order_count": 3},
        {"id": "rue", "name": "Rue", "species": "fox", "order_count": 2},
        {"id": "wren", "name": "Wren", "species": "bird", "observer_visits": 1},
        {"id": "bram", "name": "Bram", "species": "badger"}
    ]}]})");
}

class FloorTest : public ServicesTest {
  protected:
    void SetUp() override {
        // The services must exist first, as every line after this one reaches through them.
        ServicesTest::SetUp();
        use_catalogue(floor_catalogue());
        services().character_manager().load_roster(floor_roster());
        GameState& s = state();
        // Both stations are warm and the café is open at 10:00, so floor tests can seat and serve
        // without playing the morning. Tests that call start_up lose these flags again unless the
        // day is marked as resumed.
        s.day = 2;
        s.current_hour = 10.0;
        s.inventory.set("coffee_beans", 20);
        s.inventory.set("milk", 20);
        s.inventory.set("oat_milk", 20);
        s.inventory.set("jasmine_tea", 20);
        s.inventory.set("bread", 20);
        s.active_menu = {"latte"};
        s.coffee_machine_ready = true;
        s.stove_ready = true;
        s.cafe_open = true;
        // The entries are matched by position, so the order here must follow FloorLinks; a null in
        // one place means the floor runs without that neighbour.
        links_ = {&bodies_, &overlays_, &avatar_, &place_, &display_, &dialogue_, &chat_, &panels_};
        make_floor();
        // Connected once here and not in make_floor, so rebuilding the floor does not record each
        // order twice.
        services().order_system().order_placed.connect(
            [this](const std::string& id, const GuestOrder& order) {
                board_.push_back({id, order});
            });
    }

    void TearDown() override {
        // The loop holds a pointer to room_, so the room is withdrawn before the fixture goes
        // away. The day is destroyed before the floor it refers to.
        services().day_loop().remove_hosting_room(&room_);
        day_.reset();
        floor_.reset();
    }

    void make_floor() {
        // The day refers to the current floor and must go before that floor is replaced. In the
        // assignment below the new floor is built while the old one still exists, and the old one
        // is destroyed afterwards.
        day_.reset();
        floor_ = std::make_unique<ServiceFloor>(services(), links_);
        floor_->set_seats(floor_seats());
        // The room's count is what the day loop sees, while the floor works with the seat list
        // itself; the two must agree for a guest to be given a seat that exists.
        room_.seats = static_cast<int>(floor_seats().size());
        services().day_loop().add_hosting_room(&room_);
        day_ = std::make_unique<CafeDay>(services(), *floor_, links_.panels);
    }

    DayLoop& day_loop() { return services().day_loop(); }
    OrderSystem& orders() { return services().order_system(); }
    ServiceFloor& floor() { return *floor_; }

    // The day loop seats the guest; true when it came in.
    bool arrive(const std::string& id) {
        // A day that is not running is started here, so floor tests need no start_up. Being seated
        // does not move the body: it reaches its place in a later step.
        if (!day_loop().is_running()) day_loop().start_day();
        return day_loop().seat_named(id);
    }
    // One frame: bodies finish their walks, then the floor runs.
    void step(double dt = 1.0 / 60.0) {
        // Arrivals come first, so the tick already sees who has reached their place. Guests sent
        // out by an arrival are reported in this same step, those sent out by the tick in the
        // next. Clearing gone keeps an exit from being reported twice.
        for (const std::string& id : bodies_.finish_walks()) floor_->body_arrived(id);
        for (const std::string& id : bodies_.gone) floor_->body_reached_exit(id);
        bodies_.gone.clear();
        floor_->tick(dt);
    }
    void run(double seconds, double dt = 0.1) {
        // The small margin absorbs rounding: ten additions of 0.1 give slightly less than 1.0, and
        // without it run(1.0) would take an eleventh step.
        for (double t = 0.0; t < seconds - 1e-9; t += dt) step(dt);
    }
    // A press on the guest's body.
    bool press_guest(const std::string& id) {
        // y grows downwards, so this point lies 37 above the body's position. The guest must still
        // have a body, or the lookup throws.
        return floor_->press(bodies_.position(id) - engine::Vec2{0.0f, 37.0f});
    }
    bool press_object(RoomObject object) { return floor_->press(place_.objects.at(object)); }
    // The board prepares its open order at the accuracy.
    void board_prepares(double accuracy = 1.0) {
        // A failed assertion in a helper like this returns from the helper alone, and the calling
        // test goes on.
        ASSERT_FALSE(board_.empty());
        // Takes the order placed last, so with several open, earlier ones have to be prepared by
        // calling orders() directly.
        orders().prepare(board_.back().order.item_id, accuracy, true, false, true);
    }
    // Asks the seated guest for its order, the greeting ending at once.
    void take_order_of(const std::string& id) {
        // The guest must be seated already. The step lets the press take effect, and
        // dialogue_finished is called by hand because the fake dialogue never reports its own end.
        ASSERT_TRUE(press_guest(id));
        step();
        floor_->dialogue_finished(id);
    }
    // Carries the guest's card to it: press the card and let the avatar walk on.
    void carry_card_of(const std::string& id) {
        // This refers to the floor's live list, and carrying may change it. The function therefore
        // returns right after the steps instead of going on with the loop.
        const std::vector<CounterCard>& cards = floor_->road().cards;
        for (size_t i = 0; i < cards.size(); ++i) {
            if (cards[i].char_id != id) continue;
            // The index in the card list is also the index for card_position, so the press lands
            // on this guest's card.
            ASSERT_TRUE(floor_->press(floor_->card_position(i)));
            step();
            step();
            return;
        }
        FAIL() << "no card for " << id;
    }

    // The links hold plain pointers to these fakes. Members are destroyed in reverse order, so
    // keeping the fakes above floor_ and day_ means they outlive both, and day_ below floor_ goes
    // first.
    FakeBodies bodies_;
    FakeOverlays overlays_;
    FakeAvatar avatar_;
    FakePlace place_;
    FakeDisplay display_;
    FakeDialogue dialogue_;
    FakeChat chat_;
    FakePanels panels_;
    FloorRoom room_;
    FloorLinks links_;
    std::unique_ptr<ServiceFloor> floor_;
    std::unique_ptr<CafeDay> day_;
    // Orders in the sequence they were placed, each with its guest's id. Nothing is removed when
    // an order is served.
    std::vector<GuestsOrder> board_;
};

}  // namespace game::test
