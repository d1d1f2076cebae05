/*
 * Scene files are resolved into stored trees, with instances expanded and props and overrides
 * merged, and then queried by path without making any live nodes. The resolver reads text through
 * a function it is given, caches what it resolved and writes problems to a shared log. StoredScene
 * wraps the resolved root and answers questions about nodes, values and rectangles. The tests
 * check the merged values, the file each value came from, the log lines and the number of reads.
 */
#include "engine/scene/stored_scene.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_resolver.h"
#include "tests/engine/scene/scene_fixtures.h"

namespace engine {
namespace {

class StoredSceneTest : public testing::Test {
  protected:
    // EXPECT_TRUE notes a failure but doesn't stop the helper, which must return a scene. An empty
    // node takes the place of a null root, so the test fails with the path shown and doesn't
    // crash.
    StoredScene stored(std::string_view path) {
        auto root = resolver.resolve(path);
        EXPECT_TRUE(root) << path;
        return StoredScene(std::string(path), root ? root : std::make_shared<StoredNode>());
    }

    Content content = test::fixture_content();
    SceneLog log;
    // Declared last because its reader uses content and it writes to log, so both must be built
    // before it and destroyed after it.
    SceneResolver resolver{[this](std::string_view p) { return content.read_text(p); }, log};
};

TEST_F(StoredSceneTest, ListsNodesInTreeOrderWithTheirValues) {
    auto chair = stored("scenes/props/chair.json");
    std::vector<std::string> paths, types;
    for (const auto& e : chair.nodes()) {
        paths.push_back(e.path);
        types.push_back(e.node->type);
    }
    // The root is "." and its name is left out of the paths below it. A parent comes before its
    // children, and Body's child follows Body.
    EXPECT_EQ(paths, (std::vector<std::string>{".", "Seat", "Body", "Body/Shape"}));
    EXPECT_EQ(types,
              (std::vector<std::string>{"Node2D", "Marker2D", "StaticBody2D", "CollisionShape2D"}));
    EXPECT_EQ(chair.root().name, "Chair");
    EXPECT_TRUE(chair.root().in_group("furniture"));
    EXPECT_EQ(chair.prop_as<Vec2>("Seat", "position"), (Vec2{3, -8}));
    EXPECT_EQ(chair.prop_as<std::string>("Seat", "facing"), "down-left");
    EXPECT_EQ(*chair.prop("Body/Shape", "shape"), "rectangle");
    EXPECT_FALSE(chair.prop("Seat", "rotation"));
    EXPECT_FALSE(chair.prop("Nowhere", "position"));
    // The value is there but is a string, so asking for a Vec2 gives nothing, just as for a
    // property that was not written.
    EXPECT_FALSE(chair.prop_as<Vec2>("Seat", "facing"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(StoredSceneTest, ResolvesInstancesWithPropsAndOverrides) {
    auto set = stored("scenes/props/table_set.json");
    const StoredNode* left = set.find("ChairLeft");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->type, "Node2D");
    // The instanced file's groups come first, then those of the instance.
    EXPECT_EQ(left->groups, (std::vector<std::string>{"furniture", "left"}));
    EXPECT_EQ(set.prop_as<Vec2>("ChairLeft", "position"), (Vec2{-20, 0}));
    EXPECT_EQ(set.prop_as<int>("ChairLeft", "light_mask"), 2);
    EXPECT_EQ(set.prop_as<std::string>("ChairLeft/Seat", "facing"), "down-right");
    // The unnamed instance keeps the instanced root's name and its unchanged values.
    EXPECT_EQ(set.prop_as<Vec2>("Chair", "position"), (Vec2{20, 0}));
    EXPECT_EQ(set.prop_as<std::string>("Chair/Seat", "facing"), "down-left");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(StoredSceneTest, OverridesReachThroughNestedInstances) {
    auto room = stored("scenes/rooms/room.json");
    EXPECT_EQ(room.prop_as<Vec2>("Tables", "position"), (Vec2{100, 200}));
    // The seat comes from chair.json, two instances down. The room sets its position, while the
    // facing set by the table set in between stays, because overrides replace single properties
    // and not the whole set.
    EXPECT_EQ(room.prop_as<Vec2>("Tables/ChairLeft/Seat", "position"), (Vec2{5, -9}));
    EXPECT_EQ(room.prop_as<std::string>("Tables/ChairLeft/Seat", "facing"), "down-right");
    EXPECT_EQ(room.prop_as<Color>("Tables/Table", "modulate"), Color::from_hex("#ffeeddff"));
    EXPECT_EQ(room.prop_as<Vec2>("Tables/Table", "position"), (Vec2{0, -4}));
    // Children of the instancing node come after the instanced ones.
    const StoredNode* tables = room.find("Tables");
    ASSERT_TRUE(tables);
    ASSERT_EQ(tables->children.size(), 4u);
    EXPECT_EQ(tables->children.back().name, "Approach");
    // Both chairs have a Seat, so a bare name can match more than once; path_of gives the one
    // under ChairLeft.
    EXPECT_EQ(room.path_of("Seat"), "Tables/ChairLeft/Seat");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(StoredSceneTest, ValuesRememberWhereTheyWereWritten) {
    auto room = stored("scenes/rooms/room.json");
    const StoredNode* seat = room.find("Tables/ChairLeft/Seat");
    ASSERT_TRUE(seat);
    // A node belongs to the file that first wrote it, while each of its values remembers the last
    // file to set it. Here the three differ: the node is from chair.json, its position from
    // room.json and its facing from table_set.json. Paths are relative to the file named beside
    // them.
    EXPECT_EQ(*seat->origin.file, "scenes/props/chair.json");
    EXPECT_EQ(seat->origin.node_path, "Seat");
    const auto& pos = seat->prop_origins.at("position");
    EXPECT_EQ(*pos.file, "scenes/rooms/room.json");
    EXPECT_EQ(pos.node_path, "Tables/ChairLeft/Seat");
    const auto& facing = seat->prop_origins.at("facing");
    EXPECT_EQ(*facing.file, "scenes/props/table_set.json");
    EXPECT_EQ(facing.node_path, "ChairLeft/Seat");
}

TEST_F(StoredSceneTest, ReadsAChildsPositionAndSize) {
    auto station = stored("scenes/ui/stations/pot_station.json");
    EXPECT_EQ(station.rect("Appliance"), (Rect2{300, 120, 160, 200}));
    // A node that exists can give a rectangle of zeros, while a missing node gives no value, so
    // the two can be told apart.
    EXPECT_EQ(station.rect("Backdrop"), (Rect2{}));
    EXPECT_FALSE(station.rect("Oven"));
}

TEST_F(StoredSceneTest, MissingOrBrokenFilesResolveToNothing) {
    EXPECT_FALSE(resolver.resolve("scenes/props/nowhere.json"));
    EXPECT_FALSE(resolver.resolve("scenes/broken/not_json.json"));
    // A path that climbs out of the content folder, or an absolute one, is refused with a log line
    // like any other file that can't be used.
    EXPECT_FALSE(resolver.resolve("../outside.json"));
    EXPECT_FALSE(resolver.resolve("/etc/passwd"));
    ASSERT_EQ(log.lines().size(), 4u);
    EXPECT_EQ(log.lines()[0], "SceneLoader: scenes/props/nowhere.json: no such scene file");
    EXPECT_NE(log.lines()[1].find("scenes/broken/not_json.json: .: not valid JSON"),
              std::string::npos)
        << log.lines()[1];
}

TEST_F(StoredSceneTest, MissingInstanceBecomesAPlainNodeKeepingPaths) {
    auto shelf = stored("scenes/broken/missing_instance.json");
    const StoredNode* ghost = shelf.find("Ghost");
    ASSERT_TRUE(ghost);
    EXPECT_EQ(ghost->type, "Node");
    EXPECT_TRUE(ghost->props.empty());
    EXPECT_TRUE(shelf.find("Ghost/Kept"));
    EXPECT_TRUE(shelf.find("Lamp/Anchor"));
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0], "SceneLoader: scenes/props/nowhere.json: no such scene file");
    EXPECT_EQ(log.lines()[1],
              "SceneLoader: scenes/broken/missing_instance.json: Ghost: instance "
              "\"scenes/props/nowhere.json\" could not be read; made a plain Node");
    // An override for a node that isn't there is logged and dropped; the lamp itself is still
    // instanced, as the lookup of "Lamp/Anchor" shows.
    EXPECT_EQ(log.lines()[2],
              "SceneLoader: scenes/broken/missing_instance.json: Lamp: override of "
              "\"Shade\": no such node in \"scenes/props/lamp.json\"");
}

TEST_F(StoredSceneTest, CyclesAreRefusedWholeAndOnlyOnce) {
    EXPECT_FALSE(resolver.resolve("scenes/broken/self_cycle.json"));
    // This call walks from cycle_a to cycle_b and back, and logs the loop once. The next two calls
    // meet files already known to fail, so they give nothing and add no line.
    EXPECT_FALSE(resolver.resolve("scenes/broken/cycle_a.json"));
    EXPECT_FALSE(resolver.resolve("scenes/broken/cycle_b.json"));
    EXPECT_FALSE(resolver.resolve("scenes/broken/uses_cycle.json"));
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0],
              "SceneLoader: scenes/broken/self_cycle.json: Again: instance cycle refused: "
              "scenes/broken/self_cycle.json -> scenes/broken/self_cycle.json");
    EXPECT_EQ(log.lines()[1],
              "SceneLoader: scenes/broken/cycle_b.json: cycle_a: instance cycle refused: "
              "scenes/broken/cycle_a.json -> scenes/broken/cycle_b.json -> "
              "scenes/broken/cycle_a.json");
}

TEST_F(StoredSceneTest, CachesEachFileOnce) {
    int reads = 0;
    SceneResolver counting(
        [&](std::string_view p) {
            ++reads;
            return content.read_text(p);
        },
        log);
    auto first = counting.resolve("scenes/rooms/room.json");
    auto again = counting.resolve("scenes/./rooms//room.json");
    // Compares pointers: both spellings reduce to one path and must give the very same tree, not
    // an equal copy.
    EXPECT_EQ(first, again);
    EXPECT_EQ(reads, 3);  // room, table set, chair (instanced twice)
    counting.resolve("scenes/props/nowhere.json");
    counting.resolve("scenes/props/nowhere.json");
    // A failed read is remembered too. The first try for the missing file makes the count 3 + 1 =
    // 4, and the second adds nothing.
    EXPECT_EQ(reads, 4);
    counting.clear_cache();
    counting.resolve("scenes/rooms/room.json");
    // With the cache cleared, the room's three files are read again: 4 + 3 = 7.
    EXPECT_EQ(reads, 7);
}

// Dots and doubled slashes are dropped, so one file has one cache key. Paths that go up, start at
// a root or have nothing left, as "./" does, give no value at all.
TEST(SceneResolverPaths, Normalise) {
    EXPECT_EQ(SceneResolver::normalise("scenes/./a//b.json"), "scenes/a/b.json");
    EXPECT_FALSE(SceneResolver::normalise("scenes/../x.json"));
    EXPECT_FALSE(SceneResolver::normalise("/abs.json"));
    EXPECT_FALSE(SceneResolver::normalise("c:\\x.json"));
    EXPECT_FALSE(SceneResolver::normalise(""));
    EXPECT_FALSE(SceneResolver::normalise("./"));
}

}  // namespace
}  // namespace engine
