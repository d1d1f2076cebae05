/*
 * Scene files are turned into live node trees, and the nodes, their values and the exact log lines
 * are checked. One fixture loads files from the content folder; the other feeds the loader from a
 * map of inline texts, so a test can show a file and its result together. A loader resolves a path
 * to a stored scene, with instances and overrides merged, and then builds typed nodes from it. Bad
 * values are logged and skipped, while a missing root file, a cycle or a root of the wrong class
 * gives no tree.
 */
#include "engine/scene/scene_loader.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/node_2d.h"
#include "engine/render/light_occluder.h"
#include "engine/render/point_light.h"
#include "engine/scene/nodes/marker_2d.h"
#include "engine/scene/scene_types.h"
#include "tests/engine/render/render_type_rig.h"
#include "tests/engine/scene/scene_fixtures.h"

namespace engine {
namespace {

TypeRegistry scene_types() {
    TypeRegistry types;
    register_scene_types(types);
    return types;
}

// Names come back in child order, so comparing the lists checks the order as well as the names.
std::vector<std::string> child_names(const Node& node) {
    std::vector<std::string> out;
    for (const auto& c : node.children()) out.push_back(c->name());
    return out;
}

// Members are built in the order they are declared. The render rig and the loader are both given
// the types and the content, so those two must stay above them.
class SceneLoaderFixtures : public testing::Test {
  protected:
    Content content = test::fixture_content();
    TypeRegistry types = scene_types();
    test::RenderTypeRig render{types, content};
    SceneLoader loader{types, content};
};

TEST_F(SceneLoaderFixtures, InstancesTypedNodesWithTheirValues) {
    auto lamp = loader.instance_as<Node2D>("scenes/props/lamp.json");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->name(), "Lamp");
    EXPECT_EQ(lamp->light_mask(), 2u);
    // Children keep the order in which the scene lists them.
    EXPECT_EQ(child_names(*lamp), (std::vector<std::string>{"Light", "Occluder", "Anchor"}));
    auto* light = lamp->get_node_as<PointLight>("Light");
    ASSERT_TRUE(light);
    EXPECT_EQ(light->position(), (Vec2{0, -40}));
    EXPECT_EQ(light->color(), Color::from_hex("#ffd9a0"));
    EXPECT_FLOAT_EQ(light->energy(), 0.9f);
    EXPECT_EQ(light->texture_path(), "assets/lights/soft.png");
    EXPECT_FLOAT_EQ(light->texture_scale(), 1.5f);
    auto* occluder = lamp->get_node_as<LightOccluder>("Occluder");
    ASSERT_TRUE(occluder);
    EXPECT_EQ(occluder->polygon().size(), 4u);
    EXPECT_TRUE(lamp->get_node_as<Marker2D>("Anchor"));
    // An empty log is part of the result: the checks above would still pass if some other property
    // had been skipped.
    EXPECT_TRUE(loader.log().lines().empty());
}

TEST_F(SceneLoaderFixtures, BadPropsAreSkippedAndLoggedWhereWritten) {
    auto bad = loader.instance_as<Node2D>("scenes/broken/bad_props.json");
    ASSERT_TRUE(bad);
    // The good values around the bad ones still land.
    EXPECT_FALSE(bad->is_visible());
    EXPECT_EQ(bad->scale(), (Vec2{2, 3}));
    // A skipped property leaves the node's default in place: position at zero, z_index at 0,
    // light_mask at 1 and, further down, energy at 1.
    EXPECT_EQ(bad->position(), (Vec2{}));
    EXPECT_EQ(bad->z_index(), 0);
    EXPECT_EQ(bad->light_mask(), 1u);
    auto* spot = bad->get_node_as<Marker2D>("Spot");
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->position(), (Vec2{4, 5}));
    EXPECT_EQ(spot->facing(), "");
    auto* glow = bad->get_node_as<PointLight>("Glow");
    ASSERT_TRUE(glow);
    EXPECT_FLOAT_EQ(glow->energy(), 1);
    EXPECT_FLOAT_EQ(glow->texture_scale(), 2);

    const std::string at = "SceneLoader: scenes/broken/bad_props.json: ";
    // The whole list is compared, so a line too many fails as surely as one missing. Nodes are
    // reported parent first, and the properties of one node in alphabetical order. The messages
    // tell apart an unknown name, a number out of range, a wrong JSON type and a value of the
    // right type that the node refuses, such as energy -1.
    EXPECT_EQ(loader.log().lines(),
              (std::vector<std::string>{
                  at + ".: property \"colour\" unknown to \"Node2D\"; skipped",
                  at + ".: property \"light_mask\" out of range; skipped",
                  at + ".: property \"position\" wants a Vec2, not a string; skipped",
                  at + ".: property \"z_index\" wants an int, not a number; skipped",
                  at + "Spot: property \"facing\" wants a string, not an integer; skipped",
                  at + "Spot: property \"kind\" unknown to \"Marker2D\"; skipped",
                  at + "Glow: property \"energy\" value -1 not accepted; skipped",
              }));
}

TEST_F(SceneLoaderFixtures, UnknownTypeBecomesAPlainNodeKeepingItsChildren) {
    auto holder = loader.instance("scenes/broken/unknown_type.json");
    ASSERT_TRUE(holder);
    Node* odd = holder->get_node("Odd");
    ASSERT_TRUE(odd);
    EXPECT_FALSE(dynamic_cast<CanvasItem*>(odd));
    auto* inner = holder->get_node_as<Marker2D>("Odd/Inner");
    ASSERT_TRUE(inner);
    // The unknown type costs just that node its props. The child below it is still built with its
    // own type and values, under the same path.
    EXPECT_EQ(inner->position(), (Vec2{1, 2}));
    EXPECT_EQ(
        loader.log().lines(),
        (std::vector<std::string>{"SceneLoader: scenes/broken/unknown_type.json: Odd: unknown type "
                                  "\"HoloProjector\"; made a plain Node, props ignored"}));
}

TEST_F(SceneLoaderFixtures, MissingInstanceKeepsTheTreeAndItsPaths) {
    auto shelf = loader.instance("scenes/broken/missing_instance.json");
    ASSERT_TRUE(shelf);
    EXPECT_EQ(child_names(*shelf), (std::vector<std::string>{"Ghost", "Lamp"}));
    // The child written beside the failed instance still hangs from the node that takes its place,
    // so paths through "Ghost" go on working.
    EXPECT_TRUE(shelf->get_node_as<Marker2D>("Ghost/Kept"));
    EXPECT_TRUE(shelf->get_node_as<PointLight>("Lamp/Light"));
    // One line for the missing file, one for the instance that could not be read and one for an
    // override that names no node. The stored scene tests check their wording.
    EXPECT_EQ(loader.log().lines().size(), 3u);
}

TEST_F(SceneLoaderFixtures, UnnamedNodesWhoseTypeOrFileCannotNameThemAreCalledNode) {
    auto shelf = loader.instance("scenes/broken/unusable_default_names.json");
    ASSERT_TRUE(shelf);
    // Both unnamed nodes fall back to "Node", and the second gets a number because siblings need
    // different names.
    EXPECT_EQ(child_names(*shelf), (std::vector<std::string>{"Node", "Node2", "Kept"}));
    // Looking each child up by its name proves that the fallback names can be used in paths.
    for (const std::string& name : child_names(*shelf)) EXPECT_TRUE(shelf->get_node(name)) << name;
    auto stored = loader.stored("scenes/broken/unusable_default_names.json");
    ASSERT_TRUE(stored);
    // The stored scene must hold to the same rule, so each path it lists has to lead back to a
    // node.
    for (const auto& entry : stored->nodes()) EXPECT_TRUE(stored->find(entry.path)) << entry.path;
}

TEST_F(SceneLoaderFixtures, TextNestedPastTheJsonLimitGivesNoTree) {
    // Here the JSON itself is too deep to parse, so nothing of the scene can be kept. A scene with
    // too many nested nodes, by contrast, still gives a root.
    EXPECT_FALSE(loader.instance("scenes/broken/deep_props.json"));
    ASSERT_EQ(loader.log().lines().size(), 1u);
    EXPECT_NE(loader.log().lines()[0].find("nested deeper than 512 levels"), std::string::npos)
        << loader.log().lines()[0];
}

TEST_F(SceneLoaderFixtures, NoTreeForAMissingFileACycleOrTheWrongClass) {
    EXPECT_FALSE(loader.instance("scenes/props/nowhere.json"));
    EXPECT_FALSE(loader.instance("scenes/broken/uses_cycle.json"));
    EXPECT_FALSE(loader.instance("scenes/broken/self_cycle.json"));
    // The lamp loads well, but its root is a Node2D and not a PointLight. The caller gets null and
    // a log line instead of a tree of the wrong class.
    EXPECT_FALSE(loader.instance_as<PointLight>("scenes/props/lamp.json"));
    const auto& lines = loader.log().lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "SceneLoader: scenes/props/nowhere.json: no such scene file");
    // The cycle is reported at the file that closes the loop, cycle_b, and not at uses_cycle, the
    // file that was asked for.
    EXPECT_NE(lines[1].find("scenes/broken/cycle_b.json: cycle_a: instance cycle refused"),
              std::string::npos)
        << lines[1];
    EXPECT_NE(lines[2].find("scenes/broken/self_cycle.json: Again: instance cycle refused"),
              std::string::npos)
        << lines[2];
    EXPECT_EQ(lines[3],
              "SceneLoader: scenes/props/lamp.json: root \"Lamp\" is not of the class wanted");
}

TEST_F(SceneLoaderFixtures, ReadsAStoredRectWithoutInstancing) {
    // "Control" is not registered here: reading a stored scene needs no types.
    EXPECT_EQ(loader.stored_rect("scenes/ui/stations/pot_station.json", "Appliance"),
              (Rect2{300, 120, 160, 200}));
    // A node that isn't there and a file that isn't there both give an empty result, so the caller
    // needs a single check.
    EXPECT_FALSE(loader.stored_rect("scenes/ui/stations/pot_station.json", "Oven"));
    EXPECT_FALSE(loader.stored_rect("scenes/ui/stations/nowhere.json", "Appliance"));
    auto lamp = loader.stored("scenes/props/lamp.json");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->prop_as<float>("Light", "energy"), 0.9f);
}

// Small scenes written inline, to show how instances, props and overrides combine.
class SceneLoaderInstances : public testing::Test {
  protected:
    // Gives a loader that reads from files_ instead of the disk. The reader holds the fixture's
    // pointer and looks in files_ at each call, so the loader must not outlive the fixture. A
    // second call replaces the files for an earlier loader too.
    SceneLoader loader_for(std::map<std::string, std::string> files) {
        files_ = std::move(files);
        return SceneLoader(types, [this](std::string_view path) -> std::optional<std::string> {
            // The map is keyed by std::string with the default ordering, which can't search by
            // string_view, hence the copy.
            auto it = files_.find(std::string(path));
            // An empty optional tells the loader that there is no such file, which is not the same
            // as a file with empty text.
            if (it == files_.end()) return std::nullopt;
            return it->second;
        });
    }

    TypeRegistry types = scene_types();
    std::map<std::string, std::string> files_;
};

// Has a child and a grandchild, so that an override can be tried on a direct path, "Seat", and on
// a longer one, "Body/Tip".
const char* const PIECE = R"({
    "type": "Node2D", "name": "Piece", "groups": ["piece"],
    "props": { "position": [1, 2], "z_index": 3 },
    "children": [
        { "type": "Marker2D", "name": "Seat", "props": { "facing": "down-left" } },
        { "type": "Node2D", "name": "Body", "children": [ { "type": "Marker2D", "name": "Tip" } ] }
    ] })";

// Left takes new values at each level while the second instance of the same file takes none, so
// any leak between the two would show.
TEST_F(SceneLoaderInstances, PropsGroupsOverridesAndChildrenGoOverTheInstance) {
    auto loader = loader_for({{"piece.json", PIECE}, {"room.json", R"({
        "type": "Node2D", "name": "Room", "children": [
            { "instance": "piece.json", "name": "Left", "groups": ["left"],
              "props": { "position": [10, 0] },
              "overrides": { "Seat": { "facing": "up" }, "Body/Tip": { "position": [5, 5] },
                             ".": { "visible": false } },
              "children": [ { "type": "Marker2D", "name": "Extra" } ] },
            { "instance": "piece.json" }
        ] })"}});
    auto room = loader.instance("room.json");
    ASSERT_TRUE(room);
    EXPECT_EQ(child_names(*room), (std::vector<std::string>{"Left", "Piece"}));

    auto* left = room->get_node_as<Node2D>("Left");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->position(), (Vec2{10, 0}));
    // Props merge one by one: the instance writes position, so [10, 0] replaces [1, 2], but it
    // says nothing of z_index and the file's 3 remains.
    EXPECT_EQ(left->z_index(), 3);
    // An override with the path "." reaches the instanced root itself.
    EXPECT_FALSE(left->is_visible());
    EXPECT_TRUE(left->is_in_group("piece"));
    // Groups add up: the instance's own group joins the one from the file and does not replace it.
    EXPECT_TRUE(left->is_in_group("left"));
    // Children written on the instance come after those of the instanced file.
    EXPECT_EQ(child_names(*left), (std::vector<std::string>{"Seat", "Body", "Extra"}));
    EXPECT_EQ(left->get_node_as<Marker2D>("Seat")->facing(), "up");
    EXPECT_EQ(left->get_node_as<Marker2D>("Body/Tip")->position(), (Vec2{5, 5}));

    // The other instance of the same file is untouched by the first one's overrides.
    auto* piece = room->get_node_as<Node2D>("Piece");
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->position(), (Vec2{1, 2}));
    EXPECT_TRUE(piece->is_visible());
    EXPECT_FALSE(piece->is_in_group("left"));
    EXPECT_EQ(piece->get_node_as<Marker2D>("Seat")->facing(), "down-left");
    // Two children, not three: Extra belongs to Left alone and was not added to the shared piece.
    EXPECT_EQ(piece->child_count(), 2u);
    EXPECT_TRUE(loader.log().lines().empty());

    // Each call makes a new tree.
    auto again = loader.instance("room.json");
    ASSERT_TRUE(again);
    // The trees must be separate objects, though they come from the same stored scene, or a change
    // to one room would show in the other.
    EXPECT_NE(again.get(), room.get());
    EXPECT_EQ(again->get_node_as<Node2D>("Left")->position(), (Vec2{10, 0}));
}

TEST_F(SceneLoaderInstances, AnOverrideProblemIsLoggedAtTheFileThatWroteIt) {
    auto loader = loader_for({{"piece.json", PIECE},
                              {"set.json", R"({
        "type": "Node2D", "name": "Set", "children": [
            { "instance": "piece.json", "overrides": { "Seat": { "facing": "sideways" } } } ] })"},
                              {"room.json", R"({
        "type": "Node2D", "name": "Room", "children": [
            { "instance": "set.json", "overrides": { "Piece/Body": { "position": "far" } } } ] })"}});
    auto room = loader.instance("room.json");
    ASSERT_TRUE(room);
    // A bad replacement gives way to the value beneath it.
    EXPECT_EQ(room->get_node_as<Marker2D>("Set/Piece/Seat")->facing(), "down-left");
    // Each path is given as seen from the file that wrote the value: "Piece/Seat" within set.json,
    // "Set/Piece/Body" within room.json. A maintainer can go straight from the line to the text at
    // fault.
    EXPECT_EQ(loader.log().lines(),
              (std::vector<std::string>{
                  "SceneLoader: set.json: Piece/Seat: property \"facing\" value \"sideways\" not "
                  "accepted; skipped",
                  "SceneLoader: room.json: Set/Piece/Body: property \"position\" wants a Vec2, "
                  "not a string; skipped"}));
    auto stored = loader.stored("room.json");
    ASSERT_TRUE(stored);
    // The stored scene keeps the last value written, even one the node refuses. "sideways" is a
    // proper string and so can be read back, although the live Seat has "down-left".
    EXPECT_EQ(stored->prop_as<std::string>("Set/Piece/Seat", "facing"), "sideways");
    // "far" is stored as well, but it can't be read as a Vec2, so the typed read gives nothing.
    EXPECT_FALSE(stored->prop_as<Vec2>("Set/Piece/Body", "position"));
}

TEST_F(SceneLoaderInstances, AStoredSceneInstancesWithoutReadingAgain) {
    int reads = 0;
    // Filled directly, since this test needs its own reader to count the calls and can't use
    // loader_for.
    files_ = {{"piece.json", PIECE}};
    SceneLoader loader(types, [&](std::string_view path) -> std::optional<std::string> {
        ++reads;
        auto it = files_.find(std::string(path));
        // The explicit optional gives both branches a common type; nullopt and a plain string have
        // none.
        return it == files_.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
    auto stored = loader.stored("piece.json");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->prop_as<std::string>("Seat", "facing"), "down-left");
    auto first = loader.instance(*stored);
    auto second = loader.instance("piece.json");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(child_names(*first), child_names(*second));
    // The single read is the one made by stored(). The first instance is built from the scene
    // passed in, and the second finds the file already cached under its path.
    EXPECT_EQ(reads, 1);
}

}  // namespace
}  // namespace engine
