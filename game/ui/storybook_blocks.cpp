/*
 * Builds a guest's profile blocks out of labels, cards and chips, reading characters, friendship,
 * storybook entries and item data from the services. refill stores the guest id, empties the boxes
 * and then runs one builder per box; the builders read that stored id instead of taking it as an
 * argument, so it has to be set first. A builder with nothing to show either hides its box or puts
 * in a placeholder. The helpers in the unnamed namespace keep the nodes alike in style and let
 * them ignore the mouse. Tapping a delivered gift leads out through open_item_card to a node found
 * elsewhere in the scene.
 */
#include "game/ui/storybook_blocks.h"

#include "engine/core/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"
#include "game/guests/character_manager.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "game/state/game_state.h"
#include "game/state/item_catalogue_record.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/state/text_fill.h"
#include "game/ui/item_card_opener.h"
#include "game/ui/journal/guest_profile_rules.h"
#include "game/ui/journal/journal_constants.h"
#include "game/ui/journal/journal_rules.h"
#include "game/ui/journal/journal_shared.h"
#include "game/ui/journal/journal_tap.h"
#include "game/ui/storybook_rules.h"

#include <algorithm>

namespace game {

namespace {

// Applied as the alpha of a whole card, so its text fades together with its panel.
constexpr float LOCKED_OPACITY = 0.55f;
constexpr float GIFT_SIDE = 40.0f;
constexpr int TEXT_SIZE = 11;
constexpr engine::Color MUTED{0.55f, 0.46f, 0.38f, 1.0f};

engine::Label* head(engine::Control& box, const std::string& text) {
    engine::Label* label = JournalShared::label(box, "Head", text, "SectionLabel", 13);
    label->set_autowrap(true);
    return label;
}

engine::Label* wrapped(engine::Control& parent, const std::string& name, const std::string& text,
                       const char* variation = "CafeSub", int size = TEXT_SIZE) {
    engine::Label* label = JournalShared::label(parent, name, text, variation, size);
    label->set_autowrap(true);
    return label;
}

engine::PanelContainer* card(engine::Control& parent, const std::string& name) {
    auto* box = parent.make_child<engine::PanelContainer>(name);
    box->set_mouse_filter(engine::MouseFilter::IGNORE);
    box->set_theme_type_variation("TrayTile");
    return box;
}

// Stacks the lines of a card, which gets this single child and leaves the vertical order to it.
engine::VBoxContainer* column(engine::Control& parent) {
    auto* box = parent.make_child<engine::VBoxContainer>("Column");
    box->set_mouse_filter(engine::MouseFilter::IGNORE);
    box->set_separation(2);
    return box;
}

engine::FlowContainer* flow(engine::Control& parent, const std::string& name, float gap = 4) {
    auto* row = parent.make_child<engine::FlowContainer>(name);
    row->set_mouse_filter(engine::MouseFilter::IGNORE);
    row->set_h_separation(gap);
    row->set_v_separation(3);
    return row;
}

// A coloured symbol set beside other nodes in a row. Shrinking to the centre keeps it level with
// taller neighbours instead of stretching to their height.
engine::Label* glyph(engine::Control& parent, const std::string& name, const std::string& text,
                     engine::Color color, int size = 13) {
    engine::Label* mark = JournalShared::label(parent, name, text, "CafeSub", size);
    mark->set_font_color_override(color);
    mark->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    return mark;
}

// Gives back a reference, either into `data` or to one shared empty array, so callers can loop
// without testing for a missing key, a value of another type or data that is no object. The
// reference into `data` is good only as long as `data` lives, so a temporary must not be passed
// in.
const Record& list_in(const Record& data, const char* key) {
    static const Record empty = Record::array();
    const auto found = data.is_object() ? data.find(key) : data.end();
    return found != data.end() && found->is_array() ? *found : empty;
}

}  // namespace

// Holds both as references, so the services and the container have to outlive this object. Nothing
// is built until refill runs.
StorybookBlocks::StorybookBlocks(Services& services, engine::Control& blocks)
    : services_(services), blocks_(blocks) {}

std::string StorybookBlocks::tr(std::string_view text) const {
    return services_.locale().t(text);
}

// Looks the box up by name on each call rather than keeping a pointer. The result can be null, and
// refill skips such a name both when clearing and when building.
engine::VBoxContainer* StorybookBlocks::block(std::string_view name) const {
    return blocks_.get_node_as<engine::VBoxContainer>(name);
}

// Safe to repeat for the same guest, since each box is emptied before it is built again. The id is
// stored before anything else because the builders take no guest of their own.
void StorybookBlocks::refill(const std::string& guest) {
    guest_ = guest;
    for (std::string_view name : BLOCKS) {
        engine::VBoxContainer* box = block(name);
        if (!box) continue;
        JournalShared::clear(*box);
        // Has to come before the builders: quest, secret_menu and gifts hide their box when they
        // have nothing to show, and a box hidden for the last guest would otherwise stay hidden
        // for the next. Stories has no builder in the table below, so it stays empty and hidden.
        box->set_visible(name != "Stories");
    }
    using Build = void (StorybookBlocks::*)(engine::VBoxContainer&);
    // A name added here must be in BLOCKS too. The loop above clears only those boxes, so one
    // missing from it would gain another copy of its content at each refill.
    constexpr std::pair<std::string_view, Build> builders[] = {
        {"Header", &StorybookBlocks::header},
        {"Quest", &StorybookBlocks::quest},
        {"Favourites", &StorybookBlocks::favourites},
        {"Affinity", &StorybookBlocks::affinity},
        {"SecretMenu", &StorybookBlocks::secret_menu},
        {"Memories", &StorybookBlocks::memories},
        {"Gifts", &StorybookBlocks::gifts}};
    for (const auto& [name, build] : builders)
        if (engine::VBoxContainer* box = block(name)) (this->*build)(*box);
}

// A character without a name shows its id instead, and a guest without a storybook entry counts as
// having no perfect serves.
void StorybookBlocks::header(engine::VBoxContainer& box) {
    const Record& data = services_.character_manager().get_character_data(guest_);
    const int points = services_.relationship_system().get_points(guest_);
    const StorybookEntry* entry = services_.storybook_system().find_entry(guest_);
    auto* top = box.make_child<engine::HBoxContainer>("Name");
    top->set_mouse_filter(engine::MouseFilter::IGNORE);
    top->set_separation(8);
    JournalShared::label(*top, "Text", tr(record_text(data, "name", guest_)), "CustName");
    const int hearts = storybook::header_hearts(points);
    std::string row;
    for (int i = 0; i < hearts; ++i) row += "♥";
    // Under 20 points there is no heart, so no label is added and the name stands alone in its
    // row. With 45 points the row reads two hearts.
    if (!row.empty()) glyph(*top, "Hearts", row, journal::HEART_FULL, 14);
    // The six values go in the order of the placeholders: species, tier, the word for friendship,
    // points, the words for perfect serves, and their count. A translated format has to keep that
    // order and number.
    wrapped(box, "Facts",
            fill(tr("%s · %s · %s %d/100 · %s %d"),
                 {tr(record_text(data, "species")), tr(journal::tier_label(points)),
                  tr("Friendship"), std::to_string(points), tr("Perfect serves"),
                  std::to_string(entry ? entry->perfect_serves : 0)}),
            "Species");
    // The translator is handed over as a callback, so the rule that joins trait and quirk needs no
    // access to the services. An empty result adds no label.
    const std::string blurb = profile_blurb(record_text(data, "trait"), record_text(data, "quirk"),
                                            services_.locale().is_zh(),
                                            [this](std::string_view text) { return tr(text); });
    if (!blurb.empty()) wrapped(box, "Blurb", blurb);
}

// Has three outcomes. An active milestone shows the next request; without one, the character's
// story_reveal is shown as the finished story; with neither, the whole block is hidden.
void StorybookBlocks::quest(engine::VBoxContainer& box) {
    RelationshipSystem& relationships = services_.relationship_system();
    const Record milestone = relationships.get_active_milestone(guest_);
    if (!milestone.is_object() || milestone.empty()) {
        const std::string reveal = tr(
            record_text(services_.character_manager().get_character_data(guest_), "story_reveal"));
        // True for an empty text as well as for one made only of spaces, tabs and line breaks, so
        // a blank reveal does not leave a heading over an empty card.
        if (reveal.find_first_not_of(" \t\n") == std::string::npos) {
            box.set_visible(false);
            return;
        }
        head(box, tr("Their whole story"));
        wrapped(*card(box, "Card"), "Text", reveal);
        return;
    }
    head(box, tr("Current quest"));
    // Serves twice: as the heart value shown to the player and as the key under which the progress
    // of this request is looked up.
    const int threshold = static_cast<int>(record_int(milestone, "threshold"));
    std::string next = fill(tr("Next: ♥%d"), {std::to_string(threshold)});
    const auto condition = milestone.find("request_condition");
    // A request without a condition object, or whose condition names no count, is a single step
    // and so gets no counter.
    const int count = condition != milestone.end() && condition->is_object()
                          ? static_cast<int>(record_int(*condition, "count", 1))
                          : 1;
    if (count > 1) {
        // Progress is capped at the target so the counter cannot overshoot: 5 done out of 3 reads
        // (3/3).
        const int progress = std::min(relationships.get_request_progress(guest_, threshold), count);
        next += fill("   (%d/%d)", {std::to_string(progress), std::to_string(count)});
    }
    engine::VBoxContainer* lines = column(*card(box, "Card"));
    JournalShared::label(*lines, "Next", next, "PinkText", 12);
    wrapped(*lines, "Request", tr(record_text(milestone, "request")));
}

// Which foods are listed, and what text an undiscovered one shows, is settled by liked_foods; this
// method only passes `shown` and `known` on to the chips.
void StorybookBlocks::favourites(engine::VBoxContainer& box) {
    head(box, tr("Favourite foods"));
    const std::vector<JournalShared::LikedFood> foods =
        JournalShared::liked_foods(services_, guest_);
    if (foods.empty()) {
        JournalShared::chip(box, "None", tr("None discovered yet"), false, TEXT_SIZE);
        return;
    }
    for (const JournalShared::LikedFood& food : foods) {
        auto* row = box.make_child<engine::HBoxContainer>(food.id);
        row->set_mouse_filter(engine::MouseFilter::IGNORE);
        JournalShared::chip(*row, "Chip", food.shown, food.known, TEXT_SIZE);
    }
}

// Both lists share one flow row, first the likes and then the clashes. The prefixes keep the node
// names apart, which matters when both lists are empty and each adds a None chip, or when one id
// is in both.
void StorybookBlocks::affinity(engine::VBoxContainer& box) {
    head(box, tr("Gets along · Clashes"));
    const CharacterManager& characters = services_.character_manager();
    const Record& data = characters.get_character_data(guest_);
    engine::FlowContainer* row = flow(box, "Row");
    auto run = [&](const char* list, const std::string& prefix) {
        const std::vector<std::string> ids = record_texts(data, list);
        if (ids.empty()) {
            JournalShared::chip(*row, prefix + "None", tr("None"), false, TEXT_SIZE);
            return;
        }
        for (const std::string& id : ids) {
            const bool met = JournalShared::is_met(services_, id);
            JournalShared::chip(
                *row, prefix + id,
                met ? tr(record_text(characters.get_character_data(id), "name", id)) : "???", met,
                TEXT_SIZE);
        }
    };
    glyph(*row, "Likes", "♥", journal::HEART_FULL);
    run("liked_characters", "Like_");
    auto* gap = row->make_child<engine::Control>("Gap");
    gap->set_mouse_filter(engine::MouseFilter::IGNORE);
    // An empty spacer that parts the two runs. The row's own gap of 4 is added on either side, so
    // they stand 18 apart when they share a line.
    gap->set_custom_minimum_size({10, 1});
    glyph(*row, "Clashes", "✕", MUTED);
    run("disliked_characters", "Clash_");
}

// An item passes through three stages: locked, unlocked with its name and serving but only a hint
// for the recipe, and revealed with its ingredients. Unlocking and revealing are separate
// questions, put to the relationship system and to the game state.
void StorybookBlocks::secret_menu(engine::VBoxContainer& box) {
    const Record& items =
        list_in(services_.character_manager().get_character_data(guest_), "secret_menu_items");
    if (items.empty()) {
        box.set_visible(false);
        return;
    }
    head(box, tr("Secret menu"));
    auto* grid = box.make_child<engine::GridContainer>("Grid");
    grid->set_mouse_filter(engine::MouseFilter::IGNORE);
    grid->set_columns(2);
    grid->set_h_separation(6);
    grid->set_v_separation(6);
    const GameState& state = services_.game_state();
    for (const Record& item : items) {
        const std::string id = record_text(item, "id");
        engine::PanelContainer* tile = card(*grid, id.empty() ? "Card" : id);
        tile->set_h_size_flags(engine::SIZE_EXPAND_FILL);
        engine::VBoxContainer* lines = column(*tile);
        if (!services_.relationship_system().is_secret_item_unlocked(id)) {
            // A locked tile tells only the hearts it needs. The name stays out, and the loop moves
            // on before any other line is added.
            wrapped(
                *lines, "Locked",
                fill(tr("??? — unlocks at ♥%d"), {std::to_string(record_int(item, "unlocks_at"))}));
            tile->set_modulate({1, 1, 1, LOCKED_OPACITY});
            continue;
        }
        wrapped(*lines, "Name",
                fill("%s  ·  %s",
                     {tr(record_text(item, "name", "?")), tr(record_text(item, "serving", "hot"))}),
                "PinkText");
        std::string body;
        if (state.is_recipe_revealed(id)) {
            // Chinese text joins a list with its own enumeration comma, which takes no space after
            // it.
            const char* comma = services_.locale().is_zh() ? "、" : ", ";
            for (const std::string& ingredient : record_texts(item, "ingredients")) {
                if (!body.empty()) body += comma;
                body += tr(state.get_item_display_name(ingredient));
            }
        } else {
            body = tr("💬 Ask them about it next time they visit.");
        }
        wrapped(*lines, "Body", body, "CafeSub", 10);
    }
}

// Only the number of stored memories is used here. The sentence comes from the character's
// magic_sense, so three memories give three cards, Memory0 to Memory2, with the same text.
void StorybookBlocks::memories(engine::VBoxContainer& box) {
    head(box, tr("Moments you understood"));
    const StorybookEntry* entry = services_.storybook_system().find_entry(guest_);
    if (!entry || entry->memories.empty()) {
        engine::PanelContainer* none = card(box, "Unknown");
        JournalShared::label(*none, "Text", "???");
        none->set_modulate({1, 1, 1, LOCKED_OPACITY});
        return;
    }
    const Record& data = services_.character_manager().get_character_data(guest_);
    const auto sense = data.is_object() ? data.find("magic_sense") : data.end();
    // A named object rather than a temporary, because `magic` is a reference and must have
    // something living to refer to when the character has no magic_sense. The default phrases
    // below then fill the sentence.
    const Record none = Record::object();
    const Record& magic = sense != data.end() && sense->is_object() ? *sense : none;
    const std::string text =
        fill(tr("You sensed… %s — and chose to %s."),
             {tr(record_text(magic, "impression", "something just out of reach")),
              tr(record_text(magic, "correct_response", "be present with them"))});
    for (std::size_t i = 0; i < entry->memories.size(); ++i)
        wrapped(*card(box, "Memory" + std::to_string(i)), "Text", text);
}

void StorybookBlocks::gifts(engine::VBoxContainer& box) {
    const Record& data = services_.character_manager().get_character_data(guest_);
    RelationshipSystem& relationships = services_.relationship_system();
    const std::string id = guest_;
    // profile_gifts decides each gift's state from the milestones, the points and the pending
    // test. The lambda refers to locals of this method, so it must not be kept beyond the call.
    const std::vector<ProfileGift> all =
        profile_gifts(list_in(data, "milestones"), relationships.get_points(id),
                      [&relationships, &id](int threshold) {
                          return relationships.is_gift_pending(id, threshold);
                      });
    if (all.empty()) {
        box.set_visible(false);
        return;
    }
    head(box, tr("Gifts"));
    engine::FlowContainer* row = flow(box, "Row", 6);
    const GameState& state = services_.game_state();
    for (const ProfileGift& gift : all) {
        const std::string name = "Gift" + std::to_string(gift.threshold);
        engine::Control* slot = nullptr;
        engine::TextureRegion picture;
        if (gift.state == GiftState::Delivered) {
            // Copied because the tap happens after this method has returned, when `gift` and the
            // list it belongs to are gone. The handler also holds `this`, so this object has to
            // outlive the slot.
            const std::string item = gift.item;
            slot = row->make_child<JournalTap>(name, services_.touch_scroll(),
                                               [this, item] { open_item_card(item); });
            picture = JournalShared::tex(*row, state.get_item_field(item, "icon"));
        } else {
            // Only a delivered gift can be tapped and shows its icon. The others leave `picture`
            // invalid, so they get the wrapped present, brighter when the gift is pending. They
            // take the mouse, unlike the row around them, as they carry a tooltip.
            const bool pending = gift.state == GiftState::Pending;
            slot = row->make_child<engine::Control>(name);
            slot->set_mouse_filter(engine::MouseFilter::STOP);
            slot->set_modulate({1, 1, 1, pending ? 0.8f : 0.45f});
        }
        slot->set_tooltip_text(gift_tooltip(gift, state.get_item_display_name(gift.item),
                                            state.get_item_field(gift.item, "note"),
                                            [this](std::string_view text) { return tr(text); }));
        slot->set_custom_minimum_size({GIFT_SIDE, GIFT_SIDE});
        // A delivered gift whose icon cannot be found also falls to the present, but at full
        // opacity. Either child is given its rectangle by hand, matching the slot's minimum size.
        if (picture.valid()) {
            auto* icon = slot->make_child<engine::TextureRect>("Icon");
            icon->set_mouse_filter(engine::MouseFilter::IGNORE);
            icon->set_expand(true);
            icon->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
            icon->set_texture(picture);
            icon->set_rect({0, 0, GIFT_SIDE, GIFT_SIDE});
        } else {
            engine::Label* mark = JournalShared::label(*slot, "Glyph", "🎁", "CafeSub", 24);
            mark->set_align(engine::TextAlign::CENTER);
            mark->set_valign(engine::VAlign::CENTER);
            mark->set_rect({0, 0, GIFT_SIDE, GIFT_SIDE});
        }
    }
}

// The opener is looked up at the moment of the tap, so this class holds no link to it. Nothing
// happens when the blocks are outside a scene tree, or when the first node of the group is missing
// or is no ItemCardOpener.
void StorybookBlocks::open_item_card(const std::string& item) const {
    engine::SceneTree* scene = blocks_.tree();
    if (!scene) return;
    if (auto* opener = dynamic_cast<ItemCardOpener*>(scene->first_node_in_group(ITEM_DETAIL_GROUP)))
        opener->open(item);
}

}  // namespace game
