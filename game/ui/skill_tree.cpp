/*
 * Shows the nodes of one skill at a time and lets the player spend XP on them. Opening the board,
 * pressing a tab or a signal from the services leads to rebuild(), which relabels the tabs,
 * refills the head and makes the tiles anew. The shown skill and the tab buttons last from one
 * rebuild to the next; the tiles do not, so no pointer to a tile should be kept. Learning redraws
 * the board through the skill system's signal, not directly.
 */
#include "game/ui/skill_tree.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/modal_layer.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"
#include "game/progress/skill_system.h"
#include "game/sound/sfx.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/state/text_fill.h"

namespace game {

namespace {

constexpr const char* LOG = "SkillTree";
constexpr float ICON_SIZE = 40;
constexpr float TILE_SEPARATION = 10;
constexpr float NOTE_MIN_WIDTH = 300;

}  // namespace

// The order of the checks matters: ownership comes first, so an owned node shows its tick whatever
// its requirements say. Only the first missing requirement is passed on, even when there are
// several. A node of kind learn may still have can_learn false, for example when the XP falls
// short, and then gets a disabled button.
SkillNodeStep skill_node_step(const GameState& state, const SkillSystem& skills,
                              const UpgradeEntry& node) {
    if (state.has_upgrade(node.id)) return {SkillNodeStep::Kind::owned, {}, false};
    std::vector<std::string> missing = skills.missing_requirements(node);
    if (!missing.empty()) return {SkillNodeStep::Kind::locked, missing.front(), false};
    return {SkillNodeStep::Kind::learn, {}, skills.can_learn(node)};
}

SkillTree::SkillTree(Services& services, std::unique_ptr<engine::Control> layout)
    : ModalPanel("SkillTree", LOG, "board", services.game_state()), services_(services) {
    add_to_group(GROUP);
    // Returning before wire() leaves the part pointers unused; open(), close() and rebuild() each
    // test wired() before touching them.
    if (!adopt_layout(std::move(layout),
                      "no board layout; skills can only be learned in the journal"))
        return;
    wire();
}

SkillTree::~SkillTree() = default;

void SkillTree::find_card_parts(LayoutParts& parts) {
    const std::string column = "Center/Plate/Column/";
    parts.find(tabs_, column + "Tabs");
    parts.find(head_, column + "HeadPlate/Head");
    parts.find(tiles_, column + "Scroll/Tiles");
    parts.find(close_button_, column + "Close");
}

void SkillTree::wire() {
    close_button_->pressed.connect(this, [this] { close(); });
    layer()->dismissed.connect(this, [this] { close(); });
    // A closed board skips these signals, because open() rebuilds it anyway.
    auto refresh = [this] {
        if (is_open()) rebuild();
    };
    services_.game_state().skill_xp_changed.connect(
        this, [refresh](const std::string&, int) { refresh(); });
    services_.skill_system().skill_learned.connect(this,
                                                   [refresh](const std::string&) { refresh(); });
    services_.locale().language_changed.connect(this, [refresh](const std::string&) { refresh(); });
}

void SkillTree::open() {
    if (!wired()) return;
    show_layer();
    rebuild();
}

void SkillTree::close() {
    if (!wired()) return;
    hide_layer();
}

// The skill is stored even if the board can't be drawn yet. It isn't checked against SKILLS: an id
// outside that list is kept, and no tab is highlighted for it.
void SkillTree::show_skill(const std::string& skill) {
    skill_ = skill;
    rebuild();
}

std::string SkillTree::tr(std::string_view source) const {
    return services_.locale().t(source);
}

void SkillTree::rebuild() {
    if (!wired()) return;
    build_tabs();
    SkillLabel label = skill_label(skill_);
    // The pattern is translated before it is filled, so the lookup sees "%s XP: %d" and not a text
    // that changes with the number.
    head_->set_text(
        fill(tr("%s XP: %d"),
             {tr(label.name), std::to_string(services_.game_state().get_skill_xp(skill_))}));
    tiles_->remove_all_children();
    std::vector<UpgradeEntry> nodes = services_.skill_system().nodes_for(skill_);
    if (nodes.empty()) {
        auto* empty = tiles_->make_child<engine::Label>("Empty", "Nothing to learn here yet.");
        empty->set_theme_type_variation("CafeSub");
        empty->set_align(engine::TextAlign::CENTER);
        return;
    }
    for (const UpgradeEntry& node : nodes) add_tile(node);
}

void SkillTree::build_tabs() {
    // The buttons are made once and then reused. A tab's press runs show_skill() and so this
    // method, and making the tabs anew there would destroy the button whose press is still
    // running. Only the number of children is compared, not their names.
    if (tabs_->children().size() != SKILLS.size()) {
        tabs_->remove_all_children();
        for (std::string_view skill : SKILLS) {
            auto* tab = tabs_->make_child<engine::Button>(std::string(skill));
            tab->set_auto_translate(false);
            // The handler keeps its own string, which show_skill() takes by reference.
            std::string id(skill);
            tab->pressed.connect(this, [this, id] { show_skill(id); });
        }
    }
    for (std::string_view skill : SKILLS) {
        auto* tab = tabs_->get_node_as<engine::Button>(std::string(skill));
        if (!tab) continue;
        SkillLabel label = skill_label(skill);
        // The glyph stays outside the translated text, so translations hold the name alone.
        tab->set_text(std::string(label.glyph) + " " + tr(label.name));
        tab->set_theme_type_variation(skill == skill_ ? "PrimaryButton" : "IconButton");
    }
}

void SkillTree::add_tile(const UpgradeEntry& node) {
    auto* tile = tiles_->make_child<engine::PanelContainer>(node.id.empty() ? "Node" : node.id);
    tile->set_theme_type_variation("Ticket");
    auto* row = tile->make_child<engine::HBoxContainer>("Row");
    row->set_separation(TILE_SEPARATION);

    const engine::Content* content = services_.content();
    // Without a usable icon no node is made, so the text starts at the row's left edge instead of
    // after a gap.
    if (!node.icon.empty() && content && content->exists(node.icon)) {
        auto* icon = row->make_child<engine::TextureRect>("Icon");
        icon->set_expand(true);
        icon->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
        icon->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
        icon->set_texture_path(node.icon);
    }

    auto* text = row->make_child<engine::VBoxContainer>("Text");
    text->set_separation(2);
    text->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    // A node without a name shows its id, so the tile is never left without a title unless both
    // are empty.
    auto* name = text->make_child<engine::Label>("Name", node.name.empty() ? node.id : node.name);
    name->set_theme_type_variation("EntryTitle");
    if (!node.note.empty()) {
        auto* note = text->make_child<engine::Label>("Note", node.note);
        note->set_theme_type_variation("CafeSub");
        note->set_autowrap(true);
        // A wrapping label needs a width to wrap at; the height is left to the text.
        note->set_custom_minimum_size({NOTE_MIN_WIDTH, 0});
    }
    // Added last, so it stands to the right of the text, which takes the spare width.
    add_action(*row, node);
}

void SkillTree::add_action(engine::Control& row, const UpgradeEntry& node) {
    const SkillNodeStep step =
        skill_node_step(services_.game_state(), services_.skill_system(), node);
    if (step.kind == SkillNodeStep::Kind::owned) {
        auto* owned = row.make_child<engine::Label>("Owned", "✓");
        owned->set_auto_translate(false);
        owned->set_theme_type_variation("BoardTitle");
        owned->set_font_color_override(OWNED_COLOR);
        owned->set_valign(engine::VAlign::CENTER);
        owned->set_v_size_flags(engine::SIZE_FILL);
        return;
    }
    auto* action = row.make_child<engine::Button>("Action");
    action->set_auto_translate(false);
    action->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    if (step.kind == SkillNodeStep::Kind::locked) {
        // The requirement's name is translated on its own and then put into the translated
        // pattern.
        action->set_text(fill(tr("🔒 Needs %s"), {tr(step.first_missing)}));
        action->set_disabled(true);
        return;
    }
    // A cost of 30 gives "Learn · 30 XP" in the source language.
    action->set_text(fill(tr("Learn · %d XP"), {std::to_string(node.xp_cost)}));
    action->set_disabled(!step.can_learn);
    // Copied because node refers into the list local to rebuild(), which is gone by the time the
    // button is pressed.
    std::string id = node.id;
    // Learning rebuilds the tiles, this button among them: let its press finish first.
    if (engine::SceneTree* scene = tree())
        action->pressed.connect_deferred(*scene, this, [this, id] { learn(id); });
    else
        action->pressed.connect(this, [this, id] { learn(id); });
}

// The sound plays only if the skill system accepts the node. The redraw comes from skill_learned,
// connected in wire(), so a refusal changes nothing here.
void SkillTree::learn(const std::string& upgrade_id) {
    if (services_.skill_system().learn(upgrade_id)) services_.sfx().play_ui(LEARN_SOUND);
}

}  // namespace game
