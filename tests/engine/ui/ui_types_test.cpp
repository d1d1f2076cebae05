/*
 * Loads a small settings panel written as JSON through the type registry and scene loader, then
 * checks that named property values arrive as typed ones. One test reads the loaded nodes
 * directly, without a Gui; the other puts the same panel on the fixture's canvas layer and checks
 * the layout. Both the scene types and the UI types are registered before a loader is made.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_types.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

// The mute button's "sideways" is deliberately not a mouse filter name; the first test relies on
// it being refused while the rest of the panel still loads.
constexpr const char* PANEL = R"({
  "type": "Control", "name": "Panel",
  "props": { "anchors_preset": "full_rect", "preset_margin": 20, "mouse_filter": "ignore" },
  "children": [
    { "type": "VBoxContainer", "name": "Column",
      "props": { "separation": 6, "anchors_preset": "full_rect" },
      "children": [
        { "type": "Label", "name": "Title",
          "props": { "text": "Settings", "theme_type_variation": "SectionLabel", "align": "center" } },
        { "type": "Slider", "name": "Music",
          "props": { "max_value": 10, "step": 1, "value": 7, "size_flags_horizontal": "expand_fill" } },
        { "type": "Button", "name": "Mute",
          "props": { "text": "Mute", "toggle_mode": true, "toggled_on": true, "mouse_filter": "sideways" } },
        { "type": "ScrollContainer", "name": "List",
          "props": { "vertical_scroll_mode": "never", "custom_minimum_size": [0, 80] } }
      ] }
  ]
})";

TEST(UiTypesTest, PanelsLoadFromSceneFilesWithNamedValues) {
    TypeRegistry types;
    register_scene_types(types);
    register_ui_types(types);
    EXPECT_TRUE(types.is_a("ConfirmationDialog", "Control"));
    EXPECT_TRUE(types.is_a("VBoxContainer", "Container"));

    std::map<std::string, std::string, std::less<>> files{{"panel.json", PANEL}};
    // Serves files from memory, with nullopt for a path the map lacks. The lambda captures the map
    // by reference, so files must outlive the loader's use of it.
    SceneLoader loader(types, [&](std::string_view path) -> std::optional<std::string> {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    });
    auto root = loader.instance_as<Control>("panel.json");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->mouse_filter(), MouseFilter::IGNORE);
    EXPECT_EQ(root->anchor(SIDE_RIGHT), 1.0f);
    // The right anchor sits on the parent's right edge, so a margin of 20 becomes an offset of -20
    // there: inwards is negative on this side.
    EXPECT_EQ(root->offset(SIDE_RIGHT), -20.0f);

    auto* title = root->get_node_as<Label>("Column/Title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Settings");
    EXPECT_EQ(title->theme_type_variation(), "SectionLabel");
    EXPECT_EQ(title->align(), TextAlign::CENTER);
    auto* music = root->get_node_as<Slider>("Column/Music");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->value(), 7);
    EXPECT_EQ(music->h_size_flags(), SIZE_EXPAND_FILL);
    auto* mute = root->get_node_as<Button>("Column/Mute");
    ASSERT_TRUE(mute);
    EXPECT_TRUE(mute->is_pressed());
    // An unknown name is refused and the default stays.
    EXPECT_EQ(mute->mouse_filter(), MouseFilter::STOP);
    auto* list = root->get_node_as<ScrollContainer>("Column/List");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->vertical_mode(), ScrollMode::NEVER_SHOW);
    // Reading goes the other way as well: the enum value NEVER_SHOW comes back as the scene file's
    // word "never", not as a number.
    EXPECT_EQ(types.get(*list, "ScrollContainer", "vertical_scroll_mode"),
              std::optional<PropValue>(std::string("never")));
}

using UiSceneTest = UiTest;

TEST_F(UiSceneTest, ALoadedPanelLaysOutInTheCanvas) {
    TypeRegistry types;
    register_scene_types(types);
    register_ui_types(types);
    // This source ignores the path and answers every request with the panel.
    SceneLoader loader(types, [](std::string_view) { return std::optional<std::string>(PANEL); });
    Node* panel = layer->add_child(loader.instance("panel.json"));
    gui->update_layout();
    auto* column = panel->get_node_as<Control>("Column");
    // The panel keeps 20 clear on each side, so its width is 1280 - 2 × 20 = 1240 and its height
    // 720 - 2 × 20 = 680. The column fills the panel without a margin of its own and so has the
    // same rectangle.
    EXPECT_EQ(column->global_rect(), Rect2(20, 20, 1240, 680));
}

}  // namespace
}  // namespace engine::test
