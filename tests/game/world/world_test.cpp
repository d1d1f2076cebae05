/*
 * Runs the café world from its scene file and checks its rooms, seats, doors, saved stories and
 * guests. A test that needs furniture or a saved story puts it in place before open_world(),
 * because the rooms build their seats from that state as they start; changes made afterwards check
 * that open rooms follow along. From there the tests switch rooms through the world or click at
 * screen points, let frames pass, and compare the visible room with the current area in the game
 * state. Hidden rooms stay in the tree, so they can still be looked up and questioned.
 */
#include "tests/game/world/world_fixture.h"

#include "engine/core/timer.h"
#include "engine/render/label_2d.h"
#include "game/cafe/main_room.h"
#include "game/cafe/seat_point.h"
#include "game/cafe/side_room.h"
#include "game/day/day_loop.h"
#include "game/state/cafe_areas.h"
#include "game/state/locale.h"
#include "game/world/player.h"
#include "tests/engine/core/recording_node.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game::test {
namespace {

using engine::test::EventLog;
using engine::test::RecordingNode;

// Counts exact matches of entries written as name and event, such as "MainRoomProbe:process".
int count_of(const EventLog& log, const std::string& entry) {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

// The main room's seat markers, "Seat0" on, read back as seats.
std::vector<SeatDef> seat_markers(const CafeRoom& cafe) {
    std::vector<SeatDef> seats;
    auto* layer = cafe.get_node_as<engine::Node2D>(MainRoom::SEAT_LAYER_NODE);
    // A room without the seat layer reads as having no seats.
    if (!layer) return seats;
    for (const auto& child : layer->children()) {
        auto* marker = dynamic_cast<const SeatPoint*>(child.get());
        if (!marker) continue;
        // The count so far is the number expected next, so a gap, a leftover marker or a wrong
        // order in the layer shows up as a wrong name.
        EXPECT_EQ(marker->name(), "Seat" + std::to_string(seats.size()));
        seats.push_back({marker->position(), marker->table_pos, marker->facing(), marker->item_id});
    }
    return seats;
}

// Seat pieces over small scenes of their own, so the art's markers may change: a chair
// sits 6 px above its foot and a sofa 8 px, both without a facing; a rocker sits 8 px up
// and 4 px right, facing up-left.
Record seat_catalogue() {
    // The tables and the bookcase have no scene and therefore no sit marker. A table can still
    // give a seat of its own, while the bookcase gives none.
    return Record::parse(R"({
        "furniture": [
            {"id": "cafe_table"}, {"id": "patio_table_wood"},
            {"id": "cafe_chair", "scene": "tests/fixtures/scenes/seats/chair.json"},
            {"id": "sofa", "scene": "tests/fixtures/scenes/seats/sofa.json"},
            {"id": "rocking_chair", "scene": "tests/fixtures/scenes/seats/rocker.json"},
            {"id": "bookcase"}
        ]
    })");
}

TEST_F(WorldTest, StartsOnTheMainRoomAsTheWorld) {
    World& world = open_world();
    EXPECT_EQ(tree_.first_node_in_group(World::GROUP), &world);
    std::vector<std::string> shown_rooms;
    for (const CafeArea& area : CAFE_AREAS)
        if (shown(std::string(area.room_name))) shown_rooms.emplace_back(area.room_name);
    // Compares the whole list, so a second visible room fails as surely as a hidden main room.
    EXPECT_EQ(shown_rooms, std::vector<std::string>{"MainRoom"});
    EXPECT_EQ(state().current_area, "main_room");
    // The groups hold all four rooms although only one is shown: hiding a room does not take it
    // out of them.
    EXPECT_EQ(tree_.get_nodes_in_group(CafeRoom::CUSTOMER_GROUP).size(), 4u);
    EXPECT_EQ(tree_.get_nodes_in_group(CafeRoom::DECOR_GROUP).size(), 4u);
    for (const CafeArea& area : CAFE_AREAS)
        EXPECT_EQ(room(std::string(area.room_name)).customer_area_id(), area.id);
}

// Puts a recording probe into a shown and a hidden room and compares what each hears in one frame
// and one click. The timer and the signal connection belong to the main room's probe, so they show
// what still reaches a node whose room is hidden.
TEST_F(WorldTest, HiddenRoomStopsProcessAndInputWhileItsTimersFireAndItHearsSignals) {
    World& world = open_world();
    // The probes keep a pointer to this local log and write to it when they leave the tree, so the
    // world must be closed before the function ends.
    EventLog log;
    auto probe_in = [&](const std::string& room_name) {
        auto* probe = room(room_name).make_child<RecordingNode>(room_name + "Probe", &log);
        probe->set_process(true);
        probe->set_fixed_process(true);
        probe->set_process_unhandled_input(true);
        return probe;
    };
    RecordingNode* cafe = probe_in("MainRoom");
    probe_in("ReadingNook");
    int fired = 0;
    tree_.create_timer(0.05, cafe)->timeout.connect([&] { ++fired; });
    int heard = 0;
    state().edit_mode_changed.connect(cafe, [&](bool) { ++heard; });

    world.switch_to("ReadingNook");
    // Drops whatever was noted while entering and switching, so the counts below cover only the
    // next frame and press.
    log.clear();
    tree_.frame(0.1);
    press({5, 700});
    state().set_edit_mode(true);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(count_of(log, "MainRoomProbe:process"), 0);
    EXPECT_EQ(count_of(log, "MainRoomProbe:fixed"), 0);
    EXPECT_EQ(count_of(log, "MainRoomProbe:unhandled"), 0);
    EXPECT_EQ(count_of(log, "ReadingNookProbe:process"), 1);
    // One frame of 0.1 s may hold several fixed steps, so only their presence is checked.
    EXPECT_GT(count_of(log, "ReadingNookProbe:fixed"), 0);
    // Two, because press() sends a button down and a button up.
    EXPECT_EQ(count_of(log, "ReadingNookProbe:unhandled"), 2);
    EXPECT_EQ(state().current_area, "reading_nook");
    EXPECT_FALSE(shown("MainRoom"));
    EXPECT_TRUE(shown("ReadingNook"));

    // Switched back, the room runs again where it stood.
    world.switch_to("MainRoom");
    log.clear();
    tree_.frame(0.1);
    EXPECT_EQ(count_of(log, "MainRoomProbe:process"), 1);
    EXPECT_EQ(count_of(log, "ReadingNookProbe:process"), 0);
    EXPECT_EQ(state().current_area, "main_room");
    // The probes note their exit while the log still stands.
    close_world();
}

TEST_F(WorldTest, EveryRoomIsRetitledWhenTheLanguageChanges) {
    open_world();
    // The language changes after the rooms are built, so the titles must follow the change itself,
    // and three of the four rooms are hidden at that time.
    services_->locale().set_language("zh", false);
    const std::pair<const char*, const char*> titles[] = {
        {"MainRoom", "大厅"},
        {"GardenPatio", "花园露台"},
        {"ReadingNook", "阅读角"},
        {"MoonlitTerrace", "月光露台"},
    };
    for (const auto& [name, zh] : titles) {
        auto* title = room(name).get_node_as<engine::Label2D>(CafeRoom::TITLE_NODE);
        ASSERT_NE(title, nullptr) << name;
        EXPECT_EQ(title->text(), zh) << name;
    }
}

TEST_F(WorldTest, UnknownRoomNameHidesEveryRoomAndKeepsTheArea) {
    World& world = open_world();
    // Leaves the starting room first: a kept "garden_patio" can then be told from an area reset to
    // "main_room".
    world.switch_to("GardenPatio");
    world.switch_to("Cellar");
    for (const CafeArea& area : CAFE_AREAS) EXPECT_FALSE(shown(std::string(area.room_name)));
    EXPECT_EQ(world.any_room_visible(), false);
    EXPECT_EQ(state().current_area, "garden_patio");
}

// The cases build on one another, as the world stays open between them. The first three are
// refused, one for a locked area and two for names not in the table, and must leave the main room
// showing. The patio is open from the start, while the terrace has to be unlocked first.
TEST_F(WorldTest, GoToAreaMovesOnlyToUnlockedAreasOfTheTable) {
    World& world = open_world();
    struct Case {
        const char* area;
        bool unlock_first;
        bool moves;
        const char* shown_room;
    };
    const Case cases[] = {
        {"reading_nook", false, false, "MainRoom"},
        {"attic", false, false, "MainRoom"},
        {"", false, false, "MainRoom"},
        {"garden_patio", false, true, "GardenPatio"},
        {"moonlit_terrace", true, true, "MoonlitTerrace"},
        {"main_room", false, true, "MainRoom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        // A copy, since go_to_area() may change the area it is compared with afterwards.
        std::string before = state().current_area;
        if (c.unlock_first) decor().unlock_area(c.area);
        EXPECT_EQ(world.go_to_area(c.area), c.moves);
        EXPECT_TRUE(shown(c.shown_room));
        EXPECT_EQ(state().current_area, c.moves ? c.area : before);
    }
}

// Asks the four rooms the same questions through their common base. Two lone tables give the main
// room two seats; on the terrace the sofa and the distant table give one each.
TEST_F(WorldTest, EveryRoomAnswersTheRoomProtocol) {
    state().catalogue().load_merged(seat_catalogue());
    // Without an area name a piece goes to the main room. The terrace takes its pieces below
    // although it has not been unlocked.
    decor().place_decor("cafe_table", {400, 400});
    decor().place_decor("cafe_table", {700, 400});
    decor().place_decor("patio_table_wood", {400, 400}, false, "garden_patio");
    decor().place_decor("sofa", {500, 500}, false, "moonlit_terrace");
    decor().place_decor("patio_table_wood", {900, 500}, false, "moonlit_terrace");
    open_world();
    struct Case {
        const char* room;
        const char* area;
        int seats;
        // Empty means the room does not track tidiness, which is a different answer from false, a
        // tracked room that is tidy. The comparison below keeps the two apart.
        std::optional<bool> messy;
    };
    // Only the two side rooms keep track of tidiness; no glass stands anywhere yet.
    const Case cases[] = {
        {"MainRoom", "main_room", 2, std::nullopt},
        {"GardenPatio", "garden_patio", 1, std::nullopt},
        {"ReadingNook", "reading_nook", 0, false},
        {"MoonlitTerrace", "moonlit_terrace", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        const CafeRoom& r = room(c.room);
        EXPECT_EQ(r.customer_area_id(), c.area);
        EXPECT_EQ(r.customer_seat_count(), c.seats);
        EXPECT_EQ(r.customer_room_messy(), c.messy);
        EXPECT_TRUE(r.is_in_group(CafeRoom::CUSTOMER_GROUP));
        EXPECT_TRUE(r.is_in_group(CafeRoom::DECOR_GROUP));
    }
}

TEST_F(WorldTest, ContinuedStoryIsLoadedBeforeAnyRoomStarts) {
    // The file and the current slot have to be in place before the world opens, as opening it is
    // what loads the story.
    put_story(R"({"day": 6, "unlocked_areas": ["main_room", "garden_patio", "reading_nook"],
        "placed_decor": [
            {"item_id": "cafe_table", "position": {"x": 400, "y": 400}},
            {"item_id": "cafe_table", "position": {"x": 800, "y": 420}},
            {"item_id": "patio_table_wood", "position": {"x": 500, "y": 500},
             "area": "garden_patio"}
        ]})");
    World& world = open_world();
    // The main room built its seats once, as it started; it has not been shown again.
    EXPECT_EQ(state().day, 6);
    EXPECT_EQ(room("MainRoom").customer_seat_count(), 2);
    EXPECT_EQ(room("GardenPatio").customer_seat_count(), 1);
    // The saved list unlocks the reading nook; in a fresh story the same call is refused.
    EXPECT_TRUE(world.go_to_area("reading_nook"));
}

TEST_F(WorldTest, NewStoryKeepsTheFreshState) {
    // No file was written for this slot, so opening the world has nothing to load and must leave
    // the name set below alone.
    services_->save_system().current_slot = 3;
    state().player_name = "Wren";
    open_world();
    EXPECT_EQ(state().player_name, "Wren");
    EXPECT_EQ(state().day, 1);
    EXPECT_EQ(room("MainRoom").customer_seat_count(), 0);
}

TEST_F(WorldTest, MainRoomSeatsComeFromPlacedTablesAndChairsAndFollowEachPlacement) {
    state().catalogue().load_merged(seat_catalogue());
    decor().place_decor("cafe_table", {400, 400});
    decor().place_decor("cafe_chair", {450, 420}, true);
    decor().place_decor("bookcase", {600, 300});
    decor().place_decor("cafe_table", {800, 400});
    open_world();
    CafeRoom& cafe = room("MainRoom");
    // The mirrored chair's marker is mirrored too (x of 0 stays 0), then the sit offset.
    const std::vector<SeatDef> expected = {
        {{450, 426}, {400, 400}, "down-right", "cafe_chair"},
        {{800, 440}, {800, 400}, "", ""},
    };
    // The chair's seat lies at 420 - 6 + 12 = 426: its marker is 6 px above the foot and the sit
    // offset 12 px down. The second table has no chair and gets a seat of its own 40 px below it,
    // with neither facing nor item.
    EXPECT_EQ(cafe.seats(), expected);

    EXPECT_EQ(seat_markers(cafe), expected);

    // The new chair takes the place of the lone table's own seat, so the count stays at two. The
    // list is rebuilt by the placement itself; its height is 380 - 6 + 12 = 386, and unmirrored it
    // faces down-left.
    decor().place_decor("cafe_chair", {820, 380});
    ASSERT_EQ(cafe.customer_seat_count(), 2);
    EXPECT_EQ(cafe.seats()[1], (SeatDef{{820, 386}, {800, 400}, "down-left", "cafe_chair"}));
    EXPECT_EQ(seat_markers(cafe), cafe.seats());

    // Pieces of another area leave the main room's seats alone.
    decor().place_decor("cafe_table", {300, 500}, false, "reading_nook");
    EXPECT_EQ(cafe.customer_seat_count(), 2);

    // A rebuild after pieces went away leaves no marker of a seat that is gone.
    decor().remove_decor_at("cafe_table", {800, 400});
    decor().remove_decor_at("cafe_chair", {820, 380});
    cafe.rebuild();
    // Only the first table with its mirrored chair is left, and its marker must again be the first
    // and only one.
    EXPECT_EQ(seat_markers(cafe), (std::vector<SeatDef>{expected[0]}));
}

// Places the same pieces at the same spots in the main room and the nook, so that positions must
// agree while facings may differ. Only the sofa differs: it has no facing of its own, and
// unflipped it looks down-left in the main room but down-right in a side room.
TEST_F(WorldTest, SeatFacingFollowsAFlippedPieceInEveryRoom) {
    state().catalogue().load_merged(seat_catalogue());
    decor().unlock_area("reading_nook");
    struct Case {
        const char* item;
        bool flipped;
        const char* main_room;
        const char* side_room;
    };
    // A marker's own facing turns with the piece; without one each room has its rule.
    const Case cases[] = {
        {"rocking_chair", false, "up-left", "up-left"},
        {"rocking_chair", true, "up-right", "up-right"},
        {"sofa", false, "down-left", "down-right"},
        {"sofa", true, "down-right", "down-left"},
    };
    // Pieces stand 200 px apart and no table is placed. The seats come out in the order of
    // placement, which lets the index of a case find its seat.
    float x = 100;
    for (const Case& c : cases) {
        decor().place_decor(c.item, {x, 300}, c.flipped);
        decor().place_decor(c.item, {x, 300}, c.flipped, "reading_nook");
        x += 200;
    }
    open_world();
    const std::vector<SeatDef>& cafe = room("MainRoom").seats();
    const std::vector<SeatDef>& nook = room("ReadingNook").seats();
    // The sizes must match before the loop indexes both lists by case.
    ASSERT_EQ(cafe.size(), std::size(cases));
    ASSERT_EQ(nook.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::string(cases[i].item) + (cases[i].flipped ? " flipped" : ""));
        EXPECT_EQ(cafe[i].facing, cases[i].main_room);
        EXPECT_EQ(nook[i].facing, cases[i].side_room);
        EXPECT_EQ(cafe[i].position, nook[i].position);
    }
    // The marker's offset is mirrored too.
    EXPECT_EQ(cafe[0].position, (engine::Vec2{104, 304}));
    // The flipped rocker's 4 px offset turns left, 300 - 4 = 296, while the height is the same
    // either way: 300 - 8 + 12 = 304.
    EXPECT_EQ(cafe[1].position, (engine::Vec2{296, 304}));
}

TEST_F(WorldTest, HiddenSideRoomRebuildsItsSeatsWithItsOwnFacingRule) {
    state().catalogue().load_merged(seat_catalogue());
    decor().unlock_area("reading_nook");
    open_world();
    CafeRoom& nook = room("ReadingNook");
    // The room has not been shown in this test, so the seats below can only come from a rebuild
    // while hidden.
    ASSERT_FALSE(nook.is_visible());
    EXPECT_EQ(nook.customer_seat_count(), 0);
    decor().place_decor("sofa", {500, 500}, true, "reading_nook");
    decor().place_decor("cafe_table", {700, 500}, false, "reading_nook");
    // A sofa mirrored in a side room faces down-left; a cafe table is no table there,
    // so the sofa keeps its own seat spot (8 px above its foot) as its table.
    const std::vector<SeatDef> expected = {{{500, 504}, {500, 492}, "down-left", "sofa"}};
    // The seat is at 500 - 8 + 12 = 504, and its table point at 500 - 8 = 492, without the 12 px
    // sit offset.
    EXPECT_EQ(nook.seats(), expected);
    EXPECT_EQ(nook.customer_room_messy(), false);
}

// Each case enters a side room, presses once and checks whether the main room comes back. The
// nook's door answers on its picture as well as near its foot; the patio's door ignores the same
// spot 80 px above the foot.
TEST_F(WorldTest, SideRoomDoorLeadsBackToTheMainRoom) {
    World& world = open_world();
    decor().unlock_area("reading_nook");
    auto* door = room("ReadingNook").get_node_as<engine::Node2D>(CafeRoom::DOOR_NODE);
    ASSERT_TRUE(door);
    const engine::Vec2 at = door->global_position();
    struct Case {
        const char* label;
        const char* area;
        engine::Vec2 point;
        int button;
        bool panel_open;
        bool leaves;
    };
    const Case cases[] = {
        {"next to the door", "reading_nook", at + engine::Vec2{30, 0}, engine::MOUSE_LEFT, false,
         true},
        {"on the door's picture, far from its foot", "reading_nook", at + engine::Vec2{0, -80},
         engine::MOUSE_LEFT, false, true},
        {"across the room", "reading_nook", {900, 600}, engine::MOUSE_LEFT, false, false},
        {"with the right button", "reading_nook", at, engine::MOUSE_RIGHT, false, false},
        {"while a panel is open", "reading_nook", at, engine::MOUSE_LEFT, true, false},
        {"the patio's door only near its foot", "garden_patio", at + engine::Vec2{0, -80},
         engine::MOUSE_LEFT, false, false},
        {"the patio's door", "garden_patio", at + engine::Vec2{20, 20}, engine::MOUSE_LEFT, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Goes back into the side room, as a case that left it ends in the main room.
        ASSERT_TRUE(world.go_to_area(c.area));
        state().interaction_active = c.panel_open;
        press(c.point, c.button);
        // The panel counts as open only for the press, so a refused click must stay refused once
        // it has closed.
        state().interaction_active = false;
        walk_there(2.0);
        EXPECT_EQ(shown("MainRoom"), c.leaves);
        EXPECT_EQ(state().current_area, c.leaves ? "main_room" : c.area);
    }
}

// A press on the door only notes a pending exit at the door's approach point; the room changes
// when the avatar gets there. Opening edit mode on the way drops that exit. The plain pass runs
// first and returns to the nook at its end, so the second pass starts in the right room.
TEST_F(WorldTest, ASideRoomIsLeftOnceTheAvatarReachesTheDoorUnlessEditModeOpens) {
    World& world = open_world();
    decor().unlock_area("reading_nook");
    ASSERT_TRUE(world.go_to_area("reading_nook"));
    SideRoom& nook = static_cast<SideRoom&>(room("ReadingNook"));
    auto* walker = nook.objects()->get_node_as<Player>(CafeRoom::PLAYER_NODE);
    ASSERT_TRUE(walker);
    const engine::Vec2 door =
        nook.get_node_as<engine::Node2D>(CafeRoom::DOOR_NODE)->global_position();
    for (bool edit : {false, true}) {
        SCOPED_TRACE(edit ? "edit mode opened on the way" : "straight out");
        // Far enough from the door that the single frame after the press cannot finish the walk.
        walker->teleport_to({900, 560});
        press(door);
        tree_.frame(0.1);
        EXPECT_TRUE(shown("ReadingNook")) << "the avatar walks there first";
        // Has to hold a value before the next line reads through it.
        ASSERT_TRUE(nook.pending_exit());
        EXPECT_EQ(*nook.pending_exit(), *nook.door_approach());
        if (edit) {
            // Toggled twice, on and off again: the exit must stay dropped even though edit mode is
            // closed by the time the avatar could arrive.
            nook.toggle_edit_mode();
            nook.toggle_edit_mode();
        }
        walk_there(12.0);
        EXPECT_EQ(shown("MainRoom"), !edit);
        EXPECT_FALSE(nook.pending_exit());
        // With edit mode the nook was never left, so there is no return to check.
        if (edit) continue;
        // Shown again, the avatar stands at the door approach at once.
        walker->teleport_to({900, 560});
        // The avatar was moved away while the room was hidden, so standing at the approach now can
        // only come from showing the room.
        ASSERT_TRUE(world.go_to_area("reading_nook"));
        EXPECT_EQ(walker->global_position(), *nook.door_approach());
    }
}

TEST_F(WorldTest, MainRoomsGardenDoorAndAreasSign) {
    World& world = open_world();
    // Added after the world is open, because the panel is put among the world's own panels.
    TravelPanel& board = add_travel_panel();
    CafeRoom& cafe = room("MainRoom");
    auto* door = cafe.get_node_as<engine::Node2D>(MainRoom::GARDEN_DOOR_NODE);
    auto* sign = cafe.get_node_as<engine::Node2D>(MainRoom::AREAS_SIGN_NODE);
    ASSERT_TRUE(door && sign);
    const engine::Vec2 door_at = door->global_position(), sign_at = sign->global_position();
    auto* avatar = cafe.objects()->get_node_as<Player>(CafeRoom::PLAYER_NODE);
    ASSERT_NE(avatar, nullptr);
    // The avatar walks to the presses that no piece of the room takes.
    enum Outcome { STAYS, WALKS, PATIO, BOARD };
    // A press ends in one of four ways: nothing moves, the avatar walks across the floor, or it
    // walks to the door or the sign and the patio or the board opens.
    struct Case {
        const char* label;
        engine::Vec2 point;
        // The names a tutorial hint lets through; an empty list locks nothing. With "menu" the
        // door is refused, with "door" it works, and the sign answers to "areas".
        std::vector<std::string> tutorial_lock;
        bool edit_mode;
        Outcome outcome;
    };
    const Case cases[] = {
        {"on the door", door_at + engine::Vec2{20, -30}, {}, false, PATIO},
        {"on the sign", sign_at + engine::Vec2{-25, 10}, {}, false, BOARD},
        {"just out of the door's reach", door_at + engine::Vec2{61, 0}, {}, false, WALKS},
        {"on the floor", {640, 560}, {}, false, WALKS},
        {"in edit mode", door_at, {}, true, STAYS},
        {"while a hint names something else", door_at, {"menu"}, false, STAYS},
        {"while a hint names the door", door_at, {"door"}, false, PATIO},
        {"while a hint names the sign", sign_at, {"areas"}, false, BOARD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A case may have ended in the patio, so the main room and the avatar's place are set
        // again before the next press.
        world.switch_to("MainRoom");
        avatar->teleport_to({640, 600});
        state().tutorial_lock = c.tutorial_lock;
        state().set_edit_mode(c.edit_mode);
        press(c.point);
        // Read before any frame passes: the press itself starts the walk, also when the goal is
        // the door or the sign.
        EXPECT_EQ(avatar->is_walking(), c.outcome != STAYS);
        // The door and the sign are walks to their approach markers first.
        walk_there();
        EXPECT_EQ(shown("GardenPatio"), c.outcome == PATIO);
        EXPECT_EQ(board.is_open(), c.outcome == BOARD);
        // Closed between cases, since an open board would keep the world from taking the next
        // press.
        board.close();
    }
    // With the board open, the world takes no clicks, the door's included.
    state().tutorial_lock.clear();
    state().set_edit_mode(false);
    world.switch_to("MainRoom");
    board.open();
    press(door_at);
    EXPECT_TRUE(shown("MainRoom"));
    board.close();
    // The door wins over a sign as near as itself.
    sign->set_position(door_at + engine::Vec2{10, 0});
    press(door_at + engine::Vec2{8, 0});
    walk_there();
    EXPECT_TRUE(shown("GardenPatio"));
    // One press has one result: the visit to the patio must not open the board as well.
    EXPECT_FALSE(board.is_open());
}

// Runs the day loop against the open rooms until a guest is seated, then again with the world
// gone. The services outlive the world, so the day loop must not hold on to rooms that have left
// the tree.
TEST_F(WorldTest, RoomsHostTheDayLoopsGuestsWhileTheyStandInTheTree) {
    state().catalogue().load_merged(seat_catalogue());
    decor().place_decor("cafe_table", {400, 400});
    open_world();
    DayLoop& day = services_->day_loop();
    // The machine is ready, the café open and the hour noon before the day starts, so that guests
    // can come.
    state().coffee_machine_ready = true;
    state().cafe_open = true;
    state().current_hour = 12.0;
    day.start_day();
    // Three seconds in steps of a quarter, enough for the first guest and too short for a second.
    for (int i = 0; i < 12; ++i) day.step(0.25);
    ASSERT_EQ(day.get_active_character_ids(), std::vector<std::string>{"mochi"});
    // Reading through the guest relies on the check above, which ends the test unless mochi is
    // present.
    EXPECT_EQ(day.active_guest("mochi")->room, "main_room");

    // Gone rooms are asked nothing more: the next steps find no seat anywhere.
    day.stop_day();
    close_world();
    day.start_day();
    // Twenty seconds, far longer than the three that brought a guest while the rooms stood.
    for (int i = 0; i < 80; ++i) day.step(0.25);
    EXPECT_TRUE(day.get_active_character_ids().empty());
}

}  // namespace
}  // namespace game::test
