/*
 * Runs a row of labels and a button through changes of the translation lookup and compares the
 * texts they show with the widths they take. The fixture hands its Translation to the Gui once;
 * after that, swapping the lookup is enough to change what existing controls show. Positions need
 * a further update_layout before they can be checked, while shown texts do not.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/translation.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

class TranslationTest : public UiTest {
  protected:
    TranslationTest() { gui->set_translation(&translation); }
    void use_chinese() {
        translation.set_lookup([](std::string_view s) {
            // The transparent std::less<> lets find take a string_view without building a
            // std::string first. A text missing from the map comes back unchanged.
            static const std::map<std::string, std::string, std::less<>> zh{{"Menu", "菜单"},
                                                                            {"Close", "关闭"}};
            auto it = zh.find(s);
            return it == zh.end() ? std::string(s) : it->second;
        });
    }
    // Lives in the derived fixture, so it is destroyed before the base's tree; TearDown has
    // removed the layer's controls by then.
    Translation translation;
};

TEST_F(TranslationTest, LabelsAndButtonsRebuildOnALanguageChange) {
    auto* row = add<HBoxContainer>("Row");
    row->set_separation(0);
    auto* label = row->make_child<Label>("Title", "Menu");
    auto* close = row->make_child<Button>("Close", "Close");
    auto* name = row->make_child<Label>("Name", "Menu");
    name->set_auto_translate(false);
    gui->update_layout();
    EXPECT_EQ(label->size().x, 64);  // four letters of 16

    use_chinese();
    gui->update_layout();
    EXPECT_EQ(label->shown_text(), "菜单");
    EXPECT_EQ(close->shown_text(), "关闭");
    EXPECT_EQ(close->automation_text(), "关闭");
    EXPECT_EQ(name->shown_text(), "Menu");
    // Two CJK glyphs of 32 each: the row re-laid itself for the new width.
    EXPECT_EQ(label->size().x, 64);
    // With separation 0 the button starts right where the label ends: 2 × 32 = 64.
    EXPECT_EQ(close->rect().position.x, 64);

    translation.set_lookup(nullptr);
    EXPECT_EQ(label->shown_text(), "Menu");
}

TEST_F(TranslationTest, ControlsAddedLaterTranslateOnEntry) {
    use_chinese();
    auto* label = add<Label>("Late", "Close");
    EXPECT_EQ(label->shown_text(), "关闭");
    label->set_text("Menu");
    EXPECT_EQ(label->shown_text(), "菜单");
}

}  // namespace
}  // namespace engine::test
