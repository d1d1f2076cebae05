/*
 * Builds the skill board from the shipped layout and theme, feeds it a small set of upgrades and
 * checks its tabs, tiles, learning and Chinese texts. The tests change XP in the game state or
 * click through the board, then read the result back from the controls by node path. Learning is
 * followed from the button to the XP spent, the upgrade granted, the chime played and the tile
 * redrawn. Tiles are looked up afresh after a change, since the board rebuilds them when XP or
 * owned upgrades change while it is open.
 */
#include "game/ui/skill_tree.h"

#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "engine/ui/translation.h"
#include "engine/ui/ui_types.h"
#include "game/progress/skill_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "tests/game/sound/sound_fixture.h"
#include "tests/game/ui/english_left.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace game::test {
namespace {

// The board over the shipped layout and theme, with a few barista nodes: one to learn,
// one behind it, one owned, and one whose only requirement names nothing.
class SkillTreeTest : public SoundTest {
  protected:
    // The order matters: services come first because state() reads from them, the upgrades are in
    // place before the panel is made, and the scene and UI types are registered before the loader
    // builds the layout from them.
    void SetUp() override {
        ServiceContext context{clock_, rng_, &shipped_, engine::UserDir(user_dir_.path())};
        context.audio = audio.get();
        services = tree.root()->make_child<ServiceRoot>(std::move(context));
        // Each entry serves a case: steady_hands is plain to learn, barista_eye waits for it,
        // pour_over is owned below, and odd_one has no name and an unknown requirement.
        // early_riser belongs to another tab, and courier has no skill, so the barista tab must
        // show four tiles.
        state().catalogue().load_merged(Record::parse(R"({"upgrades": [
            {"id": "steady_hands", "name": "Steady Hands", "note": "Cups stop rattling.",
             "skill": "barista", "xp_cost": 25, "icon": "scenes/tests/art/bar.png"},
            {"id": "barista_eye", "name": "Barista's Eye", "skill": "barista", "xp_cost": 40,
             "requirements": ["steady_hands"], "icon": "assets/sprites/upgrades/none.png"},
            {"id": "pour_over", "name": "Pour Over", "skill": "barista", "xp_cost": 10},
            {"id": "odd_one", "skill": "barista", "xp_cost": 30, "requirements": ["no_such"]},
            {"id": "early_riser", "name": "Early Riser", "skill": "general", "xp_cost": 20},
            {"id": "courier", "name": "Courier", "effect": "fast_delivery", "price": 90}
        ]})"));
        // Marks the node as owned without going through learning, so no XP is spent and no chime
        // is counted.
        state().purchased_upgrades.push_back("pour_over");
        // Gives the sound fixture a chime file, which chimes() later finds by name among the
        // plays.
        add_file(std::string(SFX_FOLDER) + "ui/chime_2.wav");

        engine::register_scene_types(types_);
        engine::register_ui_types(types_);
        gui->set_theme(engine::Theme::load(shipped_));
        engine::SceneLoader loader(types_, shipped_);
        // The layer owns the panel; panel_ only points at it.
        panel_ = static_cast<SkillTree*>(layer->add_child(std::make_unique<SkillTree>(
            *services, loader.instance_as<engine::Control>(SkillTree::LAYOUT_PATH))));
        ASSERT_TRUE(panel_->wired());
    }

    // The tree outlives this fixture's members: it must not keep the hook.
    void TearDown() override {
        gui->set_translation(nullptr);
        SoundTest::TearDown();
    }

    GameState& state() { return services->game_state(); }
    SkillTree& panel() const { return *panel_; }

    void open() {
        // Runs a frame after opening so that the board is laid out before a test looks or clicks.
        panel().open();
        frame();
    }
    // A real click, so a disabled or hidden button does what it would for the player.
    void click(engine::Control* control) {
        // A failed ASSERT here leaves only this helper, not the test that called it. The frame
        // that follows brings the layout up to date, because the press goes to a screen position
        // and not to the control itself.
        ASSERT_NE(control, nullptr);
        frame();
        engine::Vec2 at = control->global_rect().center();
        press(at);
        release(at);
        frame();
    }
    engine::Button* tab(const char* skill) const {
        return panel().tabs()->get_node_as<engine::Button>(skill);
    }
    // Tiles are named after their upgrade's id; null means the current tab does not show that
    // upgrade.
    engine::Control* tile(const std::string& id) const {
        return panel().tiles()->get_node_as<engine::Control>(id);
    }
    // Null for an owned node too, as its tile carries a check mark in place of the button.
    engine::Button* action(const std::string& id) const {
        return panel().tiles()->get_node_as<engine::Button>(id + "/Row/Action");
    }
    // Counts from the start of the test, so an unchanged number after a click means that the click
    // played no chime.
    int chimes() const {
        int n = 0;
        for (const auto& p : plays())
            if (p.path.find("chime_2") != std::string::npos) ++n;
        return n;
    }

    // The content folder comes from the environment, so BW_CONTENT_DIR must be set before the
    // fixture is built.
    engine::Content shipped_{std::getenv("BW_CONTENT_DIR")};
    engine::TypeRegistry types_;
    engine::Translation translation_;
    SkillTree* panel_ = nullptr;
};

// The panel is found through its group while still closed: it joins when added to the tree, not
// when opened.
TEST_F(SkillTreeTest, OpensAndClosesTheBoardAroundAnInteraction) {
    EXPECT_FALSE(panel().is_open());
    EXPECT_EQ(tree.first_in_group<SkillTree>(SkillTree::GROUP), &panel());
    open();
    EXPECT_TRUE(panel().is_open());
    EXPECT_TRUE(state().interaction_active);
    click(panel().close_button());
    EXPECT_FALSE(panel().is_open());
    EXPECT_FALSE(state().interaction_active);
}

// Barista is the tab shown at first, though General stands first in the order.
TEST_F(SkillTreeTest, TabsFollowTheSkillOrderAndTheCurrentOneStandsOut) {
    open();
    // The loop below indexes this list by the size of SKILLS, so a new skill needs its label here,
    // in the same place.
    const char* expected[] = {"🌟 General", "☕ Barista", "🌱 Gardener", "🍸 Bartender", "📚 Librarian"};
    ASSERT_EQ(panel().tabs()->children().size(), SKILLS.size());
    for (size_t i = 0; i < SKILLS.size(); ++i) {
        auto* button = dynamic_cast<engine::Button*>(panel().tabs()->children()[i].get());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->shown_text(), expected[i]);
        EXPECT_EQ(button->theme_type_variation() == "PrimaryButton", SKILLS[i] == "barista")
            << SKILLS[i];
    }
    EXPECT_EQ(panel().head()->shown_text(), "Barista XP: 0");

    // Goes to a skill whose tab is not showing; the head must name the XP of the current tab, so
    // the 7 appears only after the switch.
    state().add_skill_xp("general", 7);
    click(tab("general"));
    EXPECT_EQ(panel().current_skill(), "general");
    EXPECT_EQ(panel().head()->shown_text(), "General XP: 7");
    EXPECT_EQ(tab("general")->theme_type_variation(), "PrimaryButton");
    EXPECT_NE(tab("barista")->theme_type_variation(), "PrimaryButton");
    EXPECT_NE(tile("early_riser"), nullptr);
    EXPECT_EQ(tile("steady_hands"), nullptr);

    // None of the fixture's upgrades is for the gardener, which makes this the empty tab.
    click(tab("gardener"));
    auto* empty = panel().tiles()->get_node_as<engine::Label>("Empty");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->shown_text(), "Nothing to learn here yet.");
}

// At 20 XP each tile is in a different state: steady_hands costs 25 and is too dear, barista_eye
// names the upgrade it waits for, pour_over is owned. odd_one falls back to its id as its name,
// and its unknown requirement does not lock it: it shows its price of 30 and is disabled for want
// of XP.
TEST_F(SkillTreeTest, EachTileSaysWhatLearningItTakes) {
    state().add_skill_xp("barista", 20);
    open();
    struct Case {
        const char* id;
        const char* name;
        const char* action;  // "" for the owned check mark
        bool enabled;
    };
    const Case cases[] = {
        {"steady_hands", "Steady Hands", "Learn · 25 XP", false},  // 20 of 25 XP
        {"barista_eye", "Barista's Eye", "🔒 Needs Steady Hands", false},
        {"pour_over", "Pour Over", "", false},
        {"odd_one", "odd_one", "Learn · 30 XP", false},
    };
    // Comparing the count first catches a tile from another skill, or from courier, which the loop
    // over the expected ids would miss.
    ASSERT_EQ(panel().tiles()->children().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_NE(tile(c.id), nullptr);
        auto* name = tile(c.id)->get_node_as<engine::Label>("Row/Text/Name");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->shown_text(), c.name);
        auto* owned = tile(c.id)->get_node_as<engine::Label>("Row/Owned");
        // An owned node has no button to compare, so the case ends here and its enabled value is
        // not read.
        if (*c.action == '\0') {
            ASSERT_NE(owned, nullptr);
            EXPECT_EQ(owned->shown_text(), "✓");
            EXPECT_EQ(action(c.id), nullptr);
            continue;
        }
        EXPECT_EQ(owned, nullptr);
        ASSERT_NE(action(c.id), nullptr);
        EXPECT_EQ(action(c.id)->shown_text(), c.action);
        EXPECT_EQ(action(c.id)->is_disabled(), !c.enabled);
    }
    // The note and the icon only where there is one; the icon only when its picture exists.
    EXPECT_NE(tile("steady_hands")->get_node_as<engine::Label>("Row/Text/Note"), nullptr);
    EXPECT_EQ(tile("pour_over")->get_node_as<engine::Label>("Row/Text/Note"), nullptr);
    EXPECT_NE(tile("steady_hands")->get_node("Row/Icon"), nullptr);
    EXPECT_EQ(tile("barista_eye")->get_node("Row/Icon"), nullptr);
}

// 30 XP less the 25 for steady_hands leaves 5, and the head, the tile and the state must all agree
// on it.
TEST_F(SkillTreeTest, LearningSpendsTheXpGrantsTheNodeAndChimes) {
    state().add_skill_xp("barista", 30);
    open();
    click(action("steady_hands"));
    EXPECT_TRUE(state().has_upgrade("steady_hands"));
    EXPECT_EQ(state().get_skill_xp("barista"), 5);
    EXPECT_EQ(chimes(), 1);
    EXPECT_EQ(panel().head()->shown_text(), "Barista XP: 5");
    EXPECT_NE(tile("steady_hands")->get_node("Row/Owned"), nullptr);
    // Its follower is no longer locked, but 5 XP do not pay for it.
    ASSERT_NE(action("barista_eye"), nullptr);
    EXPECT_EQ(action("barista_eye")->shown_text(), "Learn · 40 XP");
    EXPECT_TRUE(action("barista_eye")->is_disabled());

    // A press on the disabled button must change nothing: the XP stays at 5 and the chime count at
    // the 1 from before.
    click(action("barista_eye"));
    EXPECT_FALSE(state().has_upgrade("barista_eye"));
    EXPECT_EQ(state().get_skill_xp("barista"), 5);
    EXPECT_EQ(chimes(), 1);
}

TEST_F(SkillTreeTest, RebuildsOnXpAndLearningOnlyWhileOpen) {
    open();
    ASSERT_TRUE(action("steady_hands")->is_disabled());
    // No frame runs between this call and the checks, so the board has to rebuild at once. 25 XP
    // is exactly the price, and having just enough must enable the button.
    state().add_skill_xp("barista", 25);
    EXPECT_EQ(panel().head()->shown_text(), "Barista XP: 25");
    ASSERT_NE(action("steady_hands"), nullptr);
    EXPECT_FALSE(action("steady_hands")->is_disabled());

    // Learned elsewhere (the journal), the board shows it at once.
    ASSERT_TRUE(services->skill_system().learn("steady_hands"));
    EXPECT_NE(tile("steady_hands")->get_node("Row/Owned"), nullptr);

    // Learning took the 25 XP, so the head last read 0. The 50 added while closed must leave that
    // old text alone, and opening again brings it up to date.
    panel().close();
    state().add_skill_xp("barista", 50);
    EXPECT_EQ(panel().head()->shown_text(), "Barista XP: 0");
    open();
    EXPECT_EQ(panel().head()->shown_text(), "Barista XP: 50");
}

TEST_F(SkillTreeTest, ShowsEveryTextInChinese) {
    // The translation is hooked to the GUI and attached to the locale before the language changes,
    // and the board opens only after that.
    gui->set_translation(&translation_);
    services->locale().attach(translation_);
    services->locale().set_language("zh", false);
    state().add_skill_xp("barista", 20);
    open();
    EXPECT_EQ(tab("barista")->shown_text(), "☕ 咖啡师");
    EXPECT_EQ(tab("librarian")->shown_text(), "📚 图书管理员");
    EXPECT_EQ(panel().head()->shown_text(), "咖啡师经验：20");
    EXPECT_EQ(action("steady_hands")->shown_text(), "学习 · 25经验");
    EXPECT_EQ(panel().close_button()->shown_text(), "完成");
    click(tab("gardener"));
    EXPECT_EQ(panel().tiles()->get_node_as<engine::Label>("Empty")->shown_text(),
              "这里暂时还没有可以学的。");
    click(tab("barista"));
    // The locked label is put together from two texts, and both the wording and the name of the
    // required upgrade have to be translated.
    EXPECT_EQ(action("barista_eye")->shown_text(), "🔒 需要稳定双手");
    // And nothing else on any tab is left in English, but for texts of this fixture's own
    // upgrades, which the game does not ship.
    const std::vector<std::string> fixture_only = {"Cups stop rattling.", "Pour Over", "odd_one"};
    std::string english;
    // Each tab shows only its own tiles, so all of them are clicked through. Leftover texts are
    // gathered in one string, so a failure prints the whole list at once.
    for (const auto& child : panel().tabs()->children()) {
        click(static_cast<engine::Control*>(child.get()));
        for (const std::string& text : english_left(panel(), translation_, fixture_only))
            english += text + "\n";
    }
    EXPECT_EQ(english, "");
}

}  // namespace
}  // namespace game::test
