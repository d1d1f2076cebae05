/*
 * Scene text is parsed into a tree of node records, and the faults met on the way are gathered in
 * a list of issues. Text that is no node at all gives no tree and a single issue. A fault inside a
 * node gives an issue with that node's path, and the tree still comes back. No node objects are
 * made here and no instanced file is opened, so an instance stays a bare path with its props and
 * overrides.
 */
#include "engine/scene/scene_data.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The path must match exactly but the message need just contain the fragment, so the wording
// around it can change without breaking the cases.
bool has_issue(const std::vector<SceneIssue>& issues, std::string_view path,
               std::string_view fragment) {
    for (const auto& i : issues)
        if (i.node_path == path && i.message.find(fragment) != std::string::npos) return true;
    return false;
}

TEST(SceneData, ReadsEveryPartOfANode) {
    std::vector<SceneIssue> issues;
    auto root = parse_scene(R"({
        "type": "Node2D", "name": "Table", "groups": ["tables", "furniture"],
        "props": { "position": [10, 20] },
        "children": [
            { "type": "Marker2D", "name": "Seat" },
            { "instance": "scenes/chair.json", "props": { "position": [1, 2] },
              "overrides": { "Seat": { "facing": "up" } } }
        ] })",
                            issues);
    ASSERT_TRUE(root);
    EXPECT_TRUE(issues.empty());
    EXPECT_EQ(root->type, "Node2D");
    EXPECT_EQ(root->name, "Table");
    EXPECT_EQ(root->groups, (std::vector<std::string>{"tables", "furniture"}));
    EXPECT_EQ(root->props["position"], Json::parse("[10, 20]"));
    ASSERT_EQ(root->children.size(), 2u);
    EXPECT_EQ(root->children[0].name, "Seat");
    const auto& inst = root->children[1];
    EXPECT_EQ(inst.instance, "scenes/chair.json");
    // A node that is an instance has no type of its own at this stage; the type comes from the
    // instanced file when it is resolved.
    EXPECT_TRUE(inst.type.empty());
    EXPECT_EQ(inst.overrides["Seat"]["facing"], "up");
}

TEST(SceneData, RefusesTextThatIsNotANode) {
    // Empty text, an array, a string, an object cut short and text after a complete object. Each
    // must give exactly one issue, placed at the root path since there is no node to name.
    for (const char* text : {"", "[1, 2]", "\"Node\"", "{ \"type\": \"Node\", ", "{} trailing"}) {
        std::vector<SceneIssue> issues;
        EXPECT_FALSE(parse_scene(text, issues)) << text;
        ASSERT_EQ(issues.size(), 1u) << text;
        EXPECT_EQ(issues[0].node_path, ".");
    }
}

TEST(SceneData, ParseErrorsTellTheLine) {
    std::vector<SceneIssue> issues;
    EXPECT_FALSE(parse_scene("{\n\"type\": \"Node\",\n\"name\": oops\n}", issues));
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_NE(issues[0].message.find("line 3"), std::string::npos) << issues[0].message;
}

struct MalformedCase {
    const char* text;
    const char* path;
    const char* fragment;
};

class SceneDataMalformed : public testing::TestWithParam<MalformedCase> {};

// Each fault is reported where it sits and skipped; the rest of the node stays.
TEST_P(SceneDataMalformed, ReportsAndSkipsTheFault) {
    const auto& c = GetParam();
    std::vector<SceneIssue> issues;
    auto root = parse_scene(c.text, issues);
    // The root must survive in all the cases, since a fault costs the part it sits in and not the
    // scene.
    ASSERT_TRUE(root);
    EXPECT_TRUE(has_issue(issues, c.path, c.fragment))
        << (issues.empty() ? "no issue" : issues[0].node_path + ": " + issues[0].message);
}

// Paths leave out the root's own name: the bad child under A in root R is reported at "A/?", not
// "R/A/?". The question mark stands for a child that has no name to show, here the number 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneDataMalformed,
    testing::Values(
        MalformedCase{R"({"name": "X"})", ".", "no \"type\""},
        MalformedCase{R"({"type": 3})", ".", "\"type\" must be a string"},
        MalformedCase{R"({"type": "Node", "name": "a/b"})", ".", "cannot be used in node paths"},
        MalformedCase{R"({"type": "Node", "groups": "g"})", ".", "\"groups\" must be an array"},
        MalformedCase{R"({"type": "Node", "groups": ["g", 4]})", ".", "group must be"},
        MalformedCase{R"({"type": "Node", "props": [1]})", ".", "\"props\" must be an object"},
        MalformedCase{R"({"type": "Node", "prop": {}})", ".", "unknown key \"prop\""},
        MalformedCase{R"({"type": "Node", "children": {}})", ".", "\"children\" must be an array"},
        MalformedCase{R"({"type": "Node", "name": "R", "children": [
            {"type": "Node", "name": "A", "children": [5]}]})",
                      "A/?", "must be an object"},
        MalformedCase{R"({"type": "Node", "overrides": {"A": {}}})", ".", "not an instance"},
        MalformedCase{R"({"instance": "x.json", "overrides": {"A": 1}})", ".",
                      "override of \"A\" must be an object"},
        MalformedCase{R"({"instance": "x.json", "type": "Node2D"})", ".", "\"type\" ignored"}));

TEST(SceneData, DefaultTypeAndNameFillIn) {
    std::vector<SceneIssue> issues;
    auto root = parse_scene(R"({"name": "Lost", "children": [{"type": "Node2D"}]})", issues);
    ASSERT_TRUE(root);
    // A missing type becomes "Node" here, but a missing name stays empty, so that later steps can
    // still tell that none was written.
    EXPECT_EQ(root->type, "Node");
    EXPECT_EQ(root->children.at(0).type, "Node2D");
    EXPECT_TRUE(root->children.at(0).name.empty());
}

TEST(SceneData, RefusesNestingPastTheLimit) {
    std::string text;
    // Wraps one node in five more levels than the limit allows. Each round opens an object and its
    // children array, and the second loop closes them in the reverse order.
    for (int i = 0; i < MAX_SCENE_DEPTH + 5; ++i) text += R"({"type": "Node", "children": [)";
    text += R"({"type": "Node"})";
    for (int i = 0; i < MAX_SCENE_DEPTH + 5; ++i) text += "]}";
    std::vector<SceneIssue> issues;
    auto root = parse_scene(text, issues);
    // Going too deep doesn't lose the scene: the root comes back, and the last issue tells of the
    // nesting.
    ASSERT_TRUE(root);
    ASSERT_FALSE(issues.empty());
    EXPECT_NE(issues.back().message.find("nested deeper"), std::string::npos);
}

}  // namespace
}  // namespace engine
