/*
 * Runs a LoungeHost against the real day loop while the scene around it is faked. The fakes act at
 * once or on the next step and log what the host asked of them, so tests read plain lists instead
 * of a scene. LoungeTest joins the parts: it writes the menu, starts the services, links the fakes
 * to the host and forwards the day loop's arrivals and departures for the host's area. Time moves
 * only through step(), which delivers finished walks, then advances the waits, then ticks the
 * host.
 */
#pragma once
// The lounge-guest host over the real services with stand-ins for the scene: bodies that
// reach where they are sent at the next step (unless held), glasses by number, an avatar
// that is at once where it is sent (unless blocked), a room whose one-shot waits run on
// the test's own clock, and a bar beside it. The content holds a small cocktail menu.

#include "game/cafe/lounge_host.h"
#include "game/cafe/lounge_links.h"
#include "game/cafe/one_shot_waits.h"
#include "game/day/day_loop.h"
#include "game/decor/decoration_system.h"
#include "game/guests/hosting_room.h"
#include "tests/game/boot/services_fixture.h"
#include "tests/game/cafe/floor_fakes.h"

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::test {

struct LoungeBody {
    engine::Vec2 position;
    std::optional<engine::Vec2> walking_to;
    bool sitting = false;
    bool glow = false;
    std::string facing;
    HintSpec hint;
};

// Accessors use at(), which throws for an unknown id, so a host that touches a body after it has
// left fails the test instead of passing quietly. The string logs keep call order and start with
// the guest's id.
struct FakeLoungeBodies : LoungeBodies {
    // An id made again gets a fresh body, losing its old pose, walk and hint. `made` keeps both
    // entries, so a test can count how often a body was built.
    bool make_body(const std::string& id, const Record&, engine::Vec2 at) override {
        LoungeBody body;
        body.position = at;
        bodies[id] = body;
        made.push_back(id);
        return true;
    }
    bool has_body(const std::string& id) const override { return bodies.contains(id); }
    engine::Vec2 position(const std::string& id) const override { return bodies.at(id).position; }
    void place(const std::string& id, engine::Vec2 at) override { bodies.at(id).position = at; }
    void walk_to(const std::string& id, engine::Vec2 point) override {
        bodies.at(id).walking_to = point;
    }
    void set_facing(const std::string& id, const std::string& f) override {
        bodies.at(id).facing = f;
    }
    void set_sitting(const std::string& id, bool on) override { bodies.at(id).sitting = on; }
    void set_glow(const std::string& id, bool on) override { bodies.at(id).glow = on; }
    // The body vanishes from the map at once, so has_body() is false while the guest would still
    // be walking. The exit point survives in `exits`, at the same index as the id in `walked_out`.
    void walk_out(const std::string& id, engine::Vec2 exit) override {
        walked_out.push_back(id);
        exits.push_back(exit);
        bodies.erase(id);
    }
    // Logs without touching the map, because walk_out() has already erased the body. free_body()
    // is for one still present; both write to `freed`.
    void free_gone(const std::string& id) override { freed.push_back(id); }
    void free_body(const std::string& id) override {
        bodies.erase(id);
        freed.push_back(id);
    }
    void show_hint(const std::string& id, const HintSpec& hint) override {
        bodies.at(id).hint = hint;
        // A pulsing hint is logged as id:glyph/variant/pulse, and the last part is left off when
        // it does not pulse.
        hints.push_back(id + ":" + hint.glyph + "/" + hint.variant + (hint.pulse ? "/pulse" : ""));
    }
    void pop_emote(const std::string& id, const std::string& glyph) override {
        emotes.push_back(id + ":" + glyph);
    }
    void say(const std::string& id, const BoardText& line) override {
        said.push_back(id + ":" + plain(line));
    }
    void chat(const std::string& id) override { chats.push_back(id); }

    // Every walking body not held arrives; the arrived ids.
    std::vector<std::string> finish_walks() {
        // The ids are gathered and returned rather than reported inside the loop, so that
        // body_arrived() may erase or make bodies without disturbing the walk over the map.
        std::vector<std::string> arrived;
        for (auto& [id, body] : bodies) {
            // A held body keeps its walking_to, so it arrives on a later step once the test takes
            // its id out of `held`.
            if (!body.walking_to || held.contains(id)) continue;
            body.position = *body.walking_to;
            body.walking_to.reset();
            arrived.push_back(id);
        }
        return arrived;
    }

    std::map<std::string, LoungeBody> bodies;
    std::set<std::string> held;
    std::vector<std::string> made, walked_out, freed, hints, emotes, said, chats;
    std::vector<engine::Vec2> exits;
};

struct FakeGlasses : LoungeGlasses {
    int spawn_glass(engine::Vec2 at) override {
        // Numbers start at 1 and are not reused, since `made` never falls. A stale number
        // therefore cannot name a newer glass, and `made` is also the total ever spawned.
        standing[++made] = at;
        return made;
    }
    bool glass_exists(int glass) const override { return standing.contains(glass); }
    engine::Vec2 glass_position(int glass) const override { return standing.at(glass); }
    void free_glass(int glass) override { standing.erase(glass); }
    std::map<int, engine::Vec2> standing;
    int made = 0;
};

struct FakeLoungeAvatar : LoungeAvatar {
    bool present() const override { return here; }
    engine::Vec2 position() const override { return at; }
    bool walking() const override { return false; }
    // The move is counted and its target kept even when blocked, so a test can tell a host that
    // never tried from one whose avatar could not get there.
    void move_to(engine::Vec2 point) override {
        ++moves;
        target = point;
        if (!blocked) at = point;
    }
    void stop() override { ++stops; }
    void carry(const HandsLoad& load) override { hands = load; }
    engine::Vec2 at{640.0f, 600.0f};
    engine::Vec2 target;
    bool here = true;
    bool blocked = false;
    int moves = 0;
    int stops = 0;
    HandsLoad hands;
};

struct FakeBar : LoungeBar {
    engine::Vec2 approach_point() const override { return at; }
    engine::Vec2 at{900.0f, 300.0f};
};

struct FakeLoungePlace : LoungePlace {
    bool visible() const override { return shown; }
    engine::Vec2 floor_center() const override { return {640.0f, 450.0f}; }
    engine::Vec2 floor_half_extents() const override { return {400.0f, 200.0f}; }
    engine::Vec2 closest_walkable(engine::Vec2 point) const override { return point; }
    void play_seat_sound(const std::string& item) override { seat_sounds.push_back(item); }
    void play_sound(const std::string& name, double) override { sounds.push_back(name); }
    void flash_toast(const BoardText& text) override { toasts.push_back(plain(text)); }
    // The step waits in `waits` and runs when the fixture advances that clock, so a test that
    // never steps never sees it happen.
    void after(double seconds, std::function<void()> step) override {
        waits.after(seconds, std::move(step));
    }
    // Clearing has_bar gives the host a null bar, the case of a lounge without one. Otherwise the
    // pointer is to a member and lasts as long as this object.
    const LoungeBar* bar() const override { return has_bar ? &counter : nullptr; }
    bool shown = true;
    bool has_bar = true;
    FakeBar counter;
    OneShotWaits waits;
    std::vector<std::string> seat_sounds, sounds, toasts;
};

// The area id must equal the host's area_id, as the day loop seats guests by it. The seat count
// starts at 0 and SetUp fills it from the same list the host gets.
struct TerraceRoom : HostingRoom {
    std::string customer_area_id() const override { return "moonlit_terrace"; }
    int customer_seat_count() const override { return seats; }
    int seats = 0;
};

// Two sofas and a bare table; the terrace's guests order from two cocktails.
class LoungeTest : public ServicesTest {
  protected:
    static constexpr const char* MENU = R"({"cocktails": [
        {"id": "moon_fizz", "name": "Moon Fizz", "ingredients": ["gin", "tonic"], "price": 20},
        {"id": "ember", "name": "Ember", "ingredients": ["rum"], "price": 17}]})";

    void SetUp() override {
        std::filesystem::create_directories(content_dir_.path() / "data");
        // The stream is a temporary, so the menu is flushed and closed at the end of this
        // statement, before Content is created on the directory.
        std::ofstream(content_dir_.path() / "data/cocktails.json") << MENU;
        content_ = std::make_unique<engine::Content>(content_dir_.path());
        start(content_.get());
        use_catalogue(Record::parse(R"({
            "ingredients": [{"id": "gin", "category": "liquor"}, {"id": "tonic", "category": "liquor"},
                            {"id": "rum", "category": "liquor"}],
            "furniture": [{"id": "sofa", "seat_sound": "wood"}],
            "upgrades": [{"id": "cocktail_tray", "effect": "carry_cocktails", "capacity_bonus": 1},
                         {"id": "glass_caddy", "effect": "carry_glasses", "capacity_bonus": 1}]})"));
        services().character_manager().load_roster(floor_roster());
        services().decoration_system().unlock_area("moonlit_terrace");
        stock(5);
        links_ = {&bodies_, &glasses_, &avatar_, &place_};
        host_ = std::make_unique<LoungeHost>(services(), links_);
        host_->area_id = "moonlit_terrace";
        host_->entrance = engine::Vec2{300.0f, 472.0f};
        host_->cocktail_orders = true;
        host_->set_seats(seats());
        room_.seats = static_cast<int>(seats().size());
        day_loop().add_hosting_room(&room_);
        // Both handlers are connected before start_day(), so an arrival during the day's start
        // would reach the host as well. They compare the area first because the signals carry one,
        // and the host should hear of its own guests alone.
        day_loop().lounge_guest_arrived.connect(
            [this](const std::string& area, const std::string& id, int seat) {
                if (area == host_->area_id) host_->guest_arrived(id, seat);
            });
        day_loop().lounge_guest_left.connect(
            [this](const std::string& area, const std::string& id) {
                if (area == host_->area_id) host_->guest_left(id);
            });
        day_loop().start_day();
    }
    void TearDown() override {
        // The day loop was given a pointer to room_, a member that is destroyed before the base
        // fixture, so it is taken back here. The host goes next, while the services it was built
        // on still exist.
        day_loop().remove_hosting_room(&room_);
        host_.reset();
    }

    // The third seat has no facing and no furniture id, which covers the empty case of both. The
    // sofas carry the "wood" seat sound from the catalogue.
    static std::vector<SeatDef> seats() {
        return {{{400.0f, 400.0f}, {420.0f, 380.0f}, "down-left", "sofa"},
                {{600.0f, 400.0f}, {620.0f, 380.0f}, "down-right", "sofa"},
                {{800.0f, 428.0f}, {800.0f, 400.0f}, "", ""}};
    }
    void stock(int count) {
        for (const char* id : {"gin", "tonic", "rum"}) state().inventory.set(id, count);
    }
    DayLoop& day_loop() { return services().day_loop(); }
    LoungeHost& host() { return *host_; }

    // The day loop seats the guest; true when it came in.
    bool arrive(const std::string& id) { return day_loop().seat_named(id, "moonlit_terrace"); }
    void leave(const std::string& id) { day_loop().despawn_character(id); }
    // One frame: bodies finish their walks, then the host runs.
    void step(double dt = 1.0 / 60.0) {
        // Arrivals come first so that the host's tick in the same step already sees the guest in
        // place. A wait queued by an arrival is also registered before the clock advances.
        for (const std::string& id : bodies_.finish_walks()) host_->body_arrived(id);
        place_.waits.advance(dt);
        host_->tick(dt);
    }
    void run(double seconds, double dt = 0.1) {
        // The small tolerance absorbs rounding: ten additions of 0.1 come to just under 1.0, and
        // without it run(1.0) would take an eleventh step. A length that is no multiple of dt
        // rounds up, so 0.25 at 0.1 takes three steps.
        for (double t = 0.0; t < seconds - 1e-9; t += dt) step(dt);
    }
    // The avatar walks up to the guest and the host acts.
    void walk_up_to(const std::string& id) {
        // One step is enough because the avatar lands at its target as soon as it is sent. With
        // `blocked` set it stays where it was, and the host's tick finds it short of the guest.
        host_->begin_interaction(id);
        step();
    }
    // The guest's order taken, then mixed at the bar with the stars.
    void mix_for(const std::string& id, int stars = 3) {
        const DrinkOrder* order = host_->order_of(id);
        // The guest must already have an order. A failed assertion leaves just this helper, before
        // the null pointer is used, and the calling test carries on.
        ASSERT_TRUE(order) << id;
        host_->begin_delivery(id, order->cocktail, stars, 20);
    }

    // Declared ahead of content_, so it is destroyed after it and the directory outlives the
    // content read from it.
    engine::test::TempDir content_dir_;
    std::unique_ptr<engine::Content> content_;
    FakeLoungeBodies bodies_;
    FakeGlasses glasses_;
    FakeLoungeAvatar avatar_;
    FakeLoungePlace place_;
    TerraceRoom room_;
    LoungeLinks links_;
    std::unique_ptr<LoungeHost> host_;
};

}  // namespace game::test
