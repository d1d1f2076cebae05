/*
 * Edit mode talks to these fakes through the EditRoom and EditTray interfaces, while a test sets
 * their public fields beforehand and reads them afterwards. Commands are counted, logged or kept
 * as the latest value. Fixture commands also change the fixtures map, which the fixture queries
 * read back. Placed pieces are not stored here: they come from the real decoration system at each
 * query.
 */
#pragma once
// A room for edit mode without pictures: its floor a box, a table top as the one surface
// host, its placed pieces hit near their stored points, and fixtures as plain records.
// It and its tray write down what edit mode asked of them.

#include "game/cafe/edit_room.h"
#include "game/decor/decoration_system.h"
#include "game/state/services.h"
#include "game/world/edit_tray.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace game::test {

class FakeEditRoom : public EditRoom {
  public:
    // A stored fixture is in the tray and not standing in the room. Storing is refused unless a
    // test sets storable.
    struct Fixture {
        bool stored = false;
        bool storable = false;
        engine::Vec2 at;
        bool flipped = false;
        int variant = 0;
    };

    explicit FakeEditRoom(Services& services) : services_(services) {}

    std::string edit_area() const override { return area; }
    bool edit_visible() const override { return visible; }
    std::string edit_refusal() const override { return refusal; }
    bool has_skins() const override { return skins; }
    bool has_fixtures() const override { return !fixtures.empty(); }
    // The item makes no difference to the clamp: {1200, 100} becomes {1000, 200} for any of them.
    engine::Vec2 floor_clamp(std::string_view, engine::Vec2 p) const override {
        return {std::clamp(p.x, 0.0f, 1000.0f), std::clamp(p.y, 200.0f, 700.0f)};
    }
    const NavBake::Outline& edit_wall_zone() const override { return wall; }
    bool over_surface_host(std::string_view, engine::Vec2 p) const override {
        return host.has_point(p);
    }
    // The list is searched from its end, so where pieces overlap the later one wins, even if an
    // earlier one is nearer. The distance must be below 48, and the hit reports the piece's own
    // position, not the point asked about.
    std::optional<PlacedHit> placed_at(engine::Vec2 point) const override {
        const std::vector<PlacedDecor> list = services_.decoration_system().get_placed_in(area);
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if ((it->position() - point).length() < 48.0f)
                return PlacedHit{it->item_id, it->position()};
        return std::nullopt;
    }
    void rebuild_placed() override { ++rebuilds; }
    // A hit means the piece was picked up from where it stood, logged as "lift"; without one it is
    // "carry". A fixture is logged by its key, other pieces by their item id.
    void carry_picture(const EditCarried& c, const std::optional<PlacedHit>& hit) override {
        log.push_back((hit ? "lift " : "carry ") + (c.fixture.empty() ? c.item_id : c.fixture));
    }
    void move_carried(const EditCarried& c) override { last_move = c; }
    void release_carried(bool discard) override { log.push_back(discard ? "discard" : "let go"); }
    void show_surface_hints(std::string_view id) override { hints.emplace_back(id); }
    void skins_changed() override { ++skin_redraws; }
    void show_feedback(const std::string& text) override { feedback.push_back(text); }
    void show_toast(const std::string& text) override { toasts.push_back(text); }

    // The limit shrinks with each closer fixture, so with two at distances 50 and 30 the second is
    // returned. One exactly 60 away is out of reach, and equal distances keep the first in key
    // order.
    std::optional<std::string> fixture_near(engine::Vec2 point) const override {
        std::optional<std::string> best;
        float nearest = 60.0f;
        for (const auto& [key, f] : fixtures) {
            if (!f.stored && (f.at - point).length() < nearest) {
                nearest = (f.at - point).length();
                best = key;
            }
        }
        return best;
    }
    // An unknown key is neither standing nor stored. Both queries use find, so asking never adds
    // an entry.
    bool fixture_standing(std::string_view key) const override {
        const auto it = fixtures.find(std::string(key));
        return it != fixtures.end() && !it->second.stored;
    }
    bool fixture_stored(std::string_view key) const override {
        const auto it = fixtures.find(std::string(key));
        return it != fixtures.end() && it->second.stored;
    }
    void take_out_fixture(std::string_view key) override {
        fixtures[std::string(key)].stored = false;
    }
    // Only place and flip change here. A stored fixture stays stored until take_out_fixture is
    // called, so that call is needed before it counts as standing.
    void set_fixture_down(std::string_view key, engine::Vec2 at, bool flipped) override {
        Fixture& f = fixtures[std::string(key)];
        f.at = at;
        f.flipped = flipped;
    }
    // A refusal returns false and leaves the fixture where it is.
    bool store_fixture(std::string_view key) override {
        Fixture& f = fixtures[std::string(key)];
        if (!f.storable) return false;
        f.stored = true;
        return true;
    }
    bool recolour_fixture(std::string_view key, int variant) override {
        fixtures[std::string(key)].variant = variant;
        return true;
    }
    // Fixtures in the room are listed as well as stored ones, in key order, with the "fixture:"
    // prefix on the id and the standing state passed in two of the fields.
    std::vector<EditTrayEntry> fixture_tray_entries() const override {
        std::vector<EditTrayEntry> out;
        for (const auto& [key, f] : fixtures)
            out.push_back({"fixture:" + key, key, 1, {}, !f.stored, key, f.variant, !f.stored});
        return out;
    }

    std::string area = "main_room";
    bool visible = true;
    bool skins = true;
    std::string refusal;
    NavBake::Outline wall;
    engine::Rect2 host{{400.0f, 300.0f}, {100.0f, 50.0f}};
    std::map<std::string, Fixture> fixtures;

    int rebuilds = 0;
    int skin_redraws = 0;
    std::vector<std::string> log;
    std::vector<std::string> hints;
    std::vector<std::string> feedback;
    std::vector<std::string> toasts;
    // Empty until the first move; after that it holds a copy of the latest one, with no history.
    std::optional<EditCarried> last_move;

  private:
    // Not owned: the services must outlive this room, as placed_at reads them on each call.
    Services& services_;
};

// The skin variants are taken at open and left alone by refresh, which replaces the tiles and
// counts itself. Closing keeps the tiles, so a test can still read the last list.
class FakeEditTray : public EditTray {
  public:
    void open(const std::vector<EditTrayEntry>& items,
              const std::map<std::string, int>& skin_variants) override {
        shown = true;
        tiles = items;
        skins = skin_variants;
    }
    void refresh(const std::vector<EditTrayEntry>& items) override {
        tiles = items;
        ++refreshes;
    }
    void set_carrying(bool on) override { carrying.push_back(on); }
    void close() override { shown = false; }

    bool shown = false;
    std::vector<EditTrayEntry> tiles;
    std::map<std::string, int> skins;
    int refreshes = 0;
    // The on and off calls in order, so a test can check the sequence as well as the final state.
    std::vector<bool> carrying;
};

}  // namespace game::test
