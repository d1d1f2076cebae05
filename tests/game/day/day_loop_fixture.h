/*
 * Plugs fakes into a day loop, advances it in fixed slices and writes its signals as plain strings
 * into two lists that the tests compare. Game time passes when run or next_arrival is called or a
 * test steps the loop itself. attach must come first, since loop() has no target before it. It
 * connects the fake world to the event list but leaves set_world to the tests that want a world.
 */
#pragma once
// A café day without rooms on screen: rooms, world and the app's time settings are
// fakes, and the café is open for service. `DayLoopTest` builds the loop alone over
// one GameState and stand-in guests; `DayArrivalsTest` runs the loop of the whole
// registry, over the real roster, calendar and relationships.

#include "game/day/day_guests.h"
#include "game/day/day_loop.h"
#include "game/day/day_world.h"
#include "game/guests/hosting_room.h"
#include "game/state/time_control.h"
#include "tests/game/boot/services_fixture.h"
#include "tests/game/state/game_state_fixture.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game::test {

// The fields are public so that a test can change the seats or the mess while the loop already
// uses the room. An empty messy means that the room gives no opinion.
struct FakeRoom : HostingRoom {
    FakeRoom(std::string area, int seats) : area(std::move(area)), seats(seats) {}
    std::string customer_area_id() const override { return area; }
    int customer_seat_count() const override { return seats; }
    std::optional<bool> customer_room_messy() const override { return messy; }
    std::string area;
    int seats;
    std::optional<bool> messy;
};

// Keeps what the loop sets so that tests can read it back. The starting values 1.0 and 5 are the
// ones expected again once a catch-up is over.
struct FakeTime : TimeControl {
    void set_time_scale(double s) override { scale = s; }
    double time_scale() const override { return scale; }
    void set_max_fixed_steps_per_frame(int s) override { steps = s; }
    int max_fixed_steps_per_frame() const override { return steps; }
    double scale = 1.0;
    int steps = 5;
};

// log must point at a list before switch_to is called. attach points it at heard_, so scene
// switches and loop signals form one sequence.
struct FakeWorld : DayWorld {
    void switch_to(std::string_view scene) override {
        log->push_back("switch:" + std::string(scene));
    }
    std::optional<bool> any_room_visible() const override { return visible; }
    std::vector<std::string>* log = nullptr;
    std::optional<bool> visible;
};

// The guests a test names, each as likely as the next and welcome today.
struct FakeDayGuests : DayGuests {
    // Guests who are seated are still named here; the caller has seated_ids to sort them out.
    std::vector<std::string> eligible_ids() const override { return eligible; }
    // This is the live list, which seat and unseat change, so iterators into it must not be held
    // across those calls.
    const std::vector<std::string>& seated_ids() const override { return seated; }
    bool fits_today(std::string_view) const override { return true; }
    double weight(std::string_view) const override { return 1.0; }
    bool is_shy_observer(std::string_view) const override { return false; }
    int relationship_points(std::string_view id) const override { return value(points, id); }
    double comfort(std::string_view id) const override { return value(comforts, id); }
    void seat(std::string_view id) override { seated.emplace_back(id); }
    void unseat(std::string_view id) override { std::erase(seated, id); }

    // The transparent std::less<> lets find take the string_view without building a string. An id
    // with no entry yields zero and is not added to the map.
    template <class T>
    static T value(const std::map<std::string, T, std::less<>>& map, std::string_view id) {
        const auto it = map.find(id);
        return it != map.end() ? it->second : T{};
    }

    std::vector<std::string> eligible;
    std::vector<std::string> seated;
    std::map<std::string, int, std::less<>> points;
    std::map<std::string, double, std::less<>> comforts;
};

// Fake rooms, world and time around one day loop, and what the tests hear of it.
class DayHarness {
  protected:
    void attach(DayLoop& loop, GameState& state) {
        // Set before listen, which reaches the loop through loop().
        loop_ = &loop;
        state.unlocked_areas.push_back("reading_nook");
        // Machine, opening and menu are each a gate of their own: with one of them missing no
        // guest spawns.
        state.coffee_machine_ready = true;
        state.cafe_open = true;
        state.active_menu = {"latte"};
        // From day 6 on spawn delays are no longer shortened, and 10:00 lies within service.
        state.day = 6;
        state.current_hour = 10.0;
        world_.log = &heard_;
        loop.set_time_control(&time_);
        listen();
    }

    DayLoop& loop() { return *loop_; }

    FakeRoom& add_room(const std::string& area, int seats) {
        // Each room is its own heap object, so the loop's pointer and the returned reference stay
        // valid when the vector grows.
        rooms_.push_back(std::make_unique<FakeRoom>(area, seats));
        loop().add_hosting_room(rooms_.back().get());
        return *rooms_.back();
    }

    void run(double seconds, double dt = MAX_FRAME_SIM) {
        // The small allowance keeps rounding from adding a step. A length that is no multiple of
        // dt is rounded up: 10.1 seconds in steps of 0.25 make 41 steps. A dt above the loop's
        // frame cap counts in full here but not in the loop.
        for (double t = 0.0; t < seconds - 1e-9; t += dt) loop().step(dt);
    }

    // Runs until the next arrival and sends that guest away at once; "" if none came.
    std::string next_arrival(double give_up_after = 60.0) {
        const size_t before = arrivals_.size();
        // The clock runs on during the wait, so callers that repeat this set current_hour back, or
        // the day may close on them.
        for (double t = 0.0; t < give_up_after && arrivals_.size() == before; t += MAX_FRAME_SIM)
            loop().step(MAX_FRAME_SIM);
        if (arrivals_.size() == before) return "";
        const std::string last = arrivals_.back();
        // Frees the seat for the next call and adds a departure to heard_.
        loop().despawn_character(last.substr(last.find(':') + 1));
        return last;
    }

    // A main room arrival goes into arrivals_ alone, a lounge arrival into both lists. The tip
    // lines gain " active" if the guest is already listed at that moment, which makes the order of
    // tip and arrival visible in the text. A -1 after day_ended would show a tally without its
    // order count.
    void listen() {
        loop().character_arrived.connect(
            [this](const std::string& id) { arrivals_.push_back("main_room:" + id); });
        loop().lounge_guest_arrived.connect(
            [this](const std::string& area, const std::string& id, int seat) {
                arrivals_.push_back(area + ":" + id);
                heard_.push_back("arrived:" + id + "@" + std::to_string(seat));
            });
        loop().lounge_tip_awarded.connect(
            [this](const std::string&, const std::string& id, int amount) {
                heard_.push_back("tip:" + id + ":" + std::to_string(amount) +
                                 (loop().active_guest(id) ? " active" : ""));
            });
        loop().lounge_tip_skipped.connect([this](const std::string&, const std::string& id) {
            heard_.push_back("skipped:" + id + (loop().active_guest(id) ? " active" : ""));
        });
        loop().character_left.connect(
            [this](const std::string& id) { heard_.push_back("left:" + id); });
        loop().lounge_guest_left.connect([this](const std::string& area, const std::string& id) {
            heard_.push_back("lounge_left:" + area + ":" + id);
        });
        loop().phase_changed.connect(
            [this](const std::string& p) { heard_.push_back("phase:" + p); });
        loop().day_ended.connect([this](const Record& tally) {
            heard_.push_back("day_ended:" + std::to_string(tally.value("orders_served", -1)));
        });
    }

    DayLoop* loop_ = nullptr;
    FakeTime time_;
    FakeWorld world_;
    std::vector<std::unique_ptr<FakeRoom>> rooms_;
    std::vector<std::string> arrivals_;
    std::vector<std::string> heard_;
};

class DayLoopTest : public GameStateTest, protected DayHarness {
  protected:
    void SetUp() override {
        GameStateTest::SetUp();
        day_.link({&state(), &rng_, &guests_, &order_served_});
        day_.start_service();
        attach(day_, state());
    }

    void use_guests(std::initializer_list<const char*> ids) {
        // Replaces the list of candidates; guests already seated keep their seats.
        guests_.eligible.assign(ids.begin(), ids.end());
    }

    FakeDayGuests guests_;
    OrderServedSignal order_served_;
    // Declared after the guests and the signal it is linked to, so it is destroyed before them.
    // The harness is a base class and outlives it too.
    DayLoop day_;
};

class DayArrivalsTest : public ServicesTest, protected DayHarness {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        attach(services().day_loop(), state());
    }

    // Guests as {id, rarity} plus any extra fields, all in the first batch.
    void use_guests(const std::string& characters_json) {
        // The argument is spliced in as a JSON array, and the closing text ends the batch, the
        // list of batches and the root object.
        services().character_manager().load_roster(
            Record::parse(R"({"batches": [{"id": "a", "characters": )" + characters_json + "}]}"));
    }
};

}  // namespace game::test
