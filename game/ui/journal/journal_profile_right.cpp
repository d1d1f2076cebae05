// The right page of the guest profile: affinity, the photo frame, liked ingredients,
// gifts, the secret menu and the moments.

#include "engine/core/scene_tree.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/box_container.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/guests/character_manager.h"
#include "game/progress/photo_system.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"
#include "game/state/text_fill.h"
#include "game/ui/item_card_opener.h"
#include "game/ui/journal/guest_profile_rules.h"
#include "game/ui/journal/journal_art.h"
#include "game/ui/journal/journal_constants.h"
#include "game/ui/journal/journal_guest_profile.h"
#include "game/ui/journal/journal_host.h"
#include "game/ui/journal/journal_shared.h"
#include "game/ui/journal/journal_tap.h"

namespace game {

namespace {

std::string art_in(std::string_view folder, std::string_view file) {
    return journal_art::path(folder, file);
}

// Places the row by hand inside the parent and centres its items along it. The row ignores the
// mouse, so only the items in it react.
engine::HBoxContainer* centred_row(engine::Control& parent, engine::Rect2 rect, float gap) {
    auto* row = parent.make_child<engine::HBoxContainer>("Row");
    row->set_mouse_filter(engine::MouseFilter::IGNORE);
    row->set_separation(gap);
    row->set_alignment(engine::BoxAlignment::CENTER);
    row->set_rect(rect);
    return row;
}

}  // namespace

// Expects text that is already translated and an owner that was just cleared; without the
// clearing, each rebuild would add another heading. The icon gets an empty position because the
// row places it.
void JournalGuestProfile::section_head(engine::Control& owner, const std::string& icon,
                                       const std::string& text) {
    auto* row = owner.make_child<engine::HBoxContainer>("Head");
    row->set_mouse_filter(engine::MouseFilter::IGNORE);
    row->set_separation(5);
    JournalShared::art(*row, "Icon", icon, {});
    JournalShared::label(*row, "Text", text, "SectionLabel", 13);
}

// ------------------------------------------------------------------ affinity

void JournalGuestProfile::build_affinity() {
    // Clears the shared box before either panel is built, so neither wipes the other's work; each
    // panel then clears its own area. The titles go in as translation keys, and the last argument
    // names the list to read from the guest's record.
    JournalShared::clear_runtime(box_for("Affinity"));
    build_affinity_panel(area_for("Affinity", "Like"), "Gets along", "relation_like_panel.png",
                         "liked_characters");
    build_affinity_panel(area_for("Affinity", "Dislike"), "Clashes", "relation_dislike_panel.png",
                         "disliked_characters");
}

void JournalGuestProfile::build_affinity_panel(engine::Control& area, const char* title,
                                               const char* picture, const char* list) {
    JournalShared::clear_runtime(area);
    const engine::Vec2 size = area.size();
    JournalShared::label(area, "Title", tr(title), "PinkText", 11)->set_position({4, 0});
    // The panel art starts 18 below the top to leave a line for the title: in a 120x70 area it
    // covers 120x52.
    stretched_art(area, art_in(journal_art::PROFILE, picture), {0, 18, size.x, size.y - 18},
                  "Panel");
    const Record& data = services_.character_manager().get_character_data(guest());
    // Splits the listed characters by whether the player has met them. Those met appear as heads,
    // and the rest add at most one "?", so the panel doesn't reveal how many are still unknown.
    AffinitySlots slots = affinity_slots(record_texts(data, list), [this](const std::string& id) {
        return JournalShared::is_met(services_, id);
    });
    engine::HBoxContainer* row = centred_row(area, {6, 22, size.x - 12, size.y - 26}, 3);
    // The head size is worked out from the same width the row was given, size.x - 12. Change both
    // together, or the heads may no longer fit the row.
    const float px = slots.head_size(size.x - 12);
    for (const std::string& id : slots.met) {
        auto* seat = row->make_child<engine::Control>(id);
        // The seat takes the mouse so that its tooltip can show, while the row around it ignores
        // it.
        seat->set_mouse_filter(engine::MouseFilter::STOP);
        seat->set_custom_minimum_size({px, px});
        seat->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
        seat->set_tooltip_text(
            tr(record_text(services_.character_manager().get_character_data(id), "name", id)));
        head(*seat, id, px, true);
    }
    if (slots.question) {
        engine::Label* mark = JournalShared::label(*row, "Unmet", "?", "PinkText", 15);
        mark->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    }
}

// ------------------------------------------------------------------ the photo frame

void JournalGuestProfile::build_photo() {
    engine::Control& frame = box_for("Photo");
    frame.set_visible(true);
    // The tap tile is made on the first build only and marked as a part to keep, so photo_tap_
    // stays valid when the frame is cleared below. Its callback reads journal_ when the tap is
    // handled, not when the tile is made, and does nothing while that is null.
    if (!photo_tap_) {
        photo_tap_ = frame.make_child<JournalTap>("Frame", services_.touch_scroll(), [this] {
            after_tap(*this, [this] {
                if (journal_) journal_->open_photo_picker();
            });
        });
        photo_tap_->set_tooltip_text(tr("Clip in a photo from your album"));
        photo_tap_->set_rect({{}, frame.size()});
        JournalShared::keep_scene_parts(*photo_tap_);
    }
    JournalShared::clear_runtime(frame);
    // The tile survives the clearing of the frame, so the art drawn into it last time has to be
    // cleared separately, or copies would pile up.
    JournalShared::clear_runtime(*photo_tap_);
    stretched_art(*photo_tap_, art_in(journal_art::PROFILE, "memory_photo_frame.png"),
                  {{}, frame.size()});
    engine::Control& window = area_for("Photo", "Window");
    JournalShared::clear_runtime(window);
    // Moves the window to the end of the frame's children so the photo is drawn over the frame
    // art. The day caption and the paperclip are added later and so lie above the window.
    frame.move_child(&window, -1);
    window.set_clip_contents(true);
    // The window covers part of the tile, so it has to let taps through to it.
    window.set_mouse_filter(engine::MouseFilter::IGNORE);

    const auto stored = services_.game_state().journal_photos.find(guest());
    // Kept in a named local because photo may point into it and is read again for the day caption.
    const Record album = services_.photo_system().get_photos();
    const Record* photo = stored == services_.game_state().journal_photos.end()
                              ? nullptr
                              : clipped_photo(album, stored->second);
    // A guest with no stored photo, a stored one that finds no match in the album, a page outside
    // a Gui and a picture that won't load all end with an invalid region, and so with the hint
    // below.
    engine::TextureRegion picture =
        photo && gui() ? photos_.get(*photo, gui()->textures()) : engine::TextureRegion{};
    if (picture.valid()) {
        auto* shown = window.make_child<engine::TextureRect>("Photo");
        shown->set_mouse_filter(engine::MouseFilter::IGNORE);
        shown->set_expand(true);
        shown->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_COVERED);
        shown->set_texture(picture);
        shown->set_size(window.size());
        // The photo pointer can't be null here, since a valid picture is only loaded from one. The
        // caption belongs to the frame because the window would clip it: with a window at y 20 and
        // 90 high, it sits at y 112.
        engine::Label* day = JournalShared::label(
            frame, "Day", fill(tr("Day %d"), {std::to_string(record_int(*photo, "day", 1))}),
            "Species", 10);
        day->set_align(engine::TextAlign::CENTER);
        day->set_rect(
            {window.position().x, window.position().y + window.size().y + 2, window.size().x, 16});
    } else {
        // The hint lies inside the window, which ignores the mouse, so a tap on it still opens the
        // picker.
        engine::Label* hint =
            JournalShared::label(window, "Hint", tr("+ add a photo"), "PinkText", 11);
        hint->set_rect({{}, window.size()});
        hint->set_align(engine::TextAlign::CENTER);
        hint->set_valign(engine::VAlign::CENTER);
    }
    // Added last to lie over the photo's edge; the negative y lets it stick out above the frame.
    JournalShared::art(frame, "Paperclip", art_in(journal_art::PROFILE, "deco_paperclip.png"),
                       {58, -14}, 0.4f);
}

// ------------------------------------------------------------------ liked ingredients

void JournalGuestProfile::build_favourites() {
    engine::Control& owner = box_for("Favourites");
    JournalShared::clear_runtime(owner);
    section_head(owner, art_in(journal_art::PROFILE, "icon_favorite_food.png"),
                 tr("Favourite foods"));
    engine::Control& chips_area = area_for("Favourites", "Chips");
    // The chips area is cleared separately from its box, so chips of the guest shown before don't
    // remain.
    JournalShared::clear_runtime(chips_area);
    auto* chips = chips_area.make_child<engine::FlowContainer>("Flow");
    chips->set_mouse_filter(engine::MouseFilter::IGNORE);
    chips->set_h_separation(4);
    chips->set_v_separation(3);
    // The area doesn't lay out its children, so the flow needs an explicit size to know where to
    // wrap.
    chips->set_size(chips_area.size());
    const std::vector<JournalShared::LikedFood> foods =
        JournalShared::liked_foods(services_, guest());
    // An empty list gets one placeholder chip, so the section never looks broken off after its
    // heading.
    if (foods.empty()) {
        JournalShared::chip(*chips, "None", tr("None discovered yet"), false, 11);
        return;
    }
    for (const JournalShared::LikedFood& food : foods)
        JournalShared::chip(*chips, food.id, food.shown, food.known, 11);
}

// ------------------------------------------------------------------ gifts

void JournalGuestProfile::build_gifts() {
    engine::Control& owner = box_for("Gifts");
    JournalShared::clear_runtime(owner);
    section_head(owner, art_in(journal_art::GIFT, "icon_gift.png"), tr("Gifts"));
    engine::Control& panel = area_for("Gifts", "Panel");
    JournalShared::clear_runtime(panel);
    stretched_art(panel, art_in(journal_art::GIFT, "gift_panel.png"), {{}, panel.size()});
    // Insets the row by 14 at the sides and 8 above and below: a 240x54 panel leaves 212x38, just
    // high enough for the 38 high slots.
    engine::HBoxContainer* row =
        centred_row(panel, {14, 8, panel.size().x - 28, panel.size().y - 16}, 12);
    const std::string& id = guest();
    RelationshipSystem& relationships = services_.relationship_system();
    const Record& data = services_.character_manager().get_character_data(id);
    // data.end() stands for both a record that isn't an object and one without milestones; either
    // way the rules below get an empty list and no slots are drawn.
    const auto milestones = data.is_object() ? data.find("milestones") : data.end();
    // The state of each gift is decided from the friendship points and a callback that tells
    // whether the gift at a threshold is still waiting. The callback refers to locals, which is
    // fine only because it is used during this call.
    const std::vector<ProfileGift> gifts =
        profile_gifts(milestones == data.end() ? Record::array() : *milestones,
                      relationships.get_points(id), [&relationships, &id](int threshold) {
                          return relationships.is_gift_pending(id, threshold);
                      });
    GameState& state = services_.game_state();
    for (const ProfileGift& gift : gifts) {
        const std::string name = "Gift" + std::to_string(gift.threshold);
        engine::Control* slot = nullptr;
        // Only a delivered gift can be tapped, to open its item card; the others are plain
        // controls that show a picture and a tooltip.
        if (gift.state == GiftState::Delivered) {
            // Copied for the callback, because the gift list is local and gone by the time the
            // slot is tapped.
            const std::string item = gift.item;
            slot = row->make_child<JournalTap>(name, services_.touch_scroll(),
                                               [this, item] { open_item_card(item); });
            auto* icon = slot->make_child<engine::TextureRect>("Icon");
            icon->set_mouse_filter(engine::MouseFilter::IGNORE);
            icon->set_expand(true);
            icon->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
            icon->set_rect({0, 0, 38, 38});
            icon->set_texture(JournalShared::tex(*row, state.get_item_field(item, "icon")));
        } else {
            // Any state other than delivered or pending is drawn as locked.
            const bool pending = gift.state == GiftState::Pending;
            slot = row->make_child<engine::Control>(name);
            slot->set_mouse_filter(engine::MouseFilter::STOP);
            JournalShared::art(
                *slot, "Picture",
                art_in(journal_art::GIFT, pending ? "gift_available.png" : "gift_locked_slot.png"),
                {2, 0});
        }
        // Set for each state, so a locked or pending slot explains itself too. The item's name and
        // note are passed untranslated, together with the function that translates them.
        slot->set_tooltip_text(gift_tooltip(gift, state.get_item_display_name(gift.item),
                                            state.get_item_field(gift.item, "note"),
                                            [this](std::string_view text) { return tr(text); }));
        slot->set_custom_minimum_size({38, 38});
        slot->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    }
}

// Finds the card through its scene group, so the page needs no pointer to it. Outside a tree, with
// no node in the group, or when the first node there isn't an ItemCardOpener, the tap does
// nothing.
void JournalGuestProfile::open_item_card(const std::string& item) {
    engine::SceneTree* scene = tree();
    if (!scene) return;
    if (auto* card = dynamic_cast<ItemCardOpener*>(scene->first_node_in_group(ITEM_DETAIL_GROUP)))
        card->open(item);
}

// ------------------------------------------------------------------ the secret menu

void JournalGuestProfile::build_secret_menu() {
    engine::Control& owner = box_for("SecretMenu");
    JournalShared::clear_runtime(owner);
    const Record& data = services_.character_manager().get_character_data(guest());
    const auto items = data.is_object() ? data.find("secret_menu_items") : data.end();
    // A guest without a secret menu gets no heading, but both cards still have to be cleared, or
    // those of the guest shown before would stay on the page.
    if (items == data.end() || !items->is_array() || items->empty()) {
        for (const char* card : {"Card1", "Card2"})
            JournalShared::clear_runtime(area_for("SecretMenu", card));
        return;
    }
    section_head(owner, art_in(journal_art::SECRET_MENU, "icon_secret_menu.png"),
                 tr("Secret menu"));
    GameState& state = services_.game_state();
    const std::string sparkles = art_in(journal_art::SECRET_MENU, "deco_sparkle_small.png");
    int index = 0;
    // There are two cards, so items after the second are not shown. Each card is cleared before
    // the count is checked: with one item, Card1 takes it and Card2 is left blank.
    for (const char* card_name : {"Card1", "Card2"}) {
        engine::Control& card = area_for("SecretMenu", card_name);
        JournalShared::clear_runtime(card);
        if (index >= static_cast<int>(items->size())) continue;
        const Record& item = (*items)[static_cast<std::size_t>(index++)];
        const engine::Vec2 size = card.size();
        stretched_art(card, art_in(journal_art::SECRET_MENU, "secret_menu_card.png"), {{}, size});
        auto* head_row = card.make_child<engine::HBoxContainer>("Head");
        head_row->set_mouse_filter(engine::MouseFilter::IGNORE);
        head_row->set_separation(4);
        head_row->set_rect({8, 6, size.x - 16, 18});
        // Cuts a 21x25 piece out of the shared sparkle picture, starting at x, and shows it at
        // half size, 10.5x12.5. The two calls take different pieces, at 0 and 164.
        auto sparkle = [&](const char* name, float x) {
            engine::TextureRect* cut = JournalShared::art(*head_row, name, sparkles, {});
            cut->set_region({x, 0, 21, 25});
            cut->set_custom_minimum_size({10.5f, 12.5f});
            cut->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
        };
        const std::string id = record_text(item, "id");
        // An item goes through three stages: locked, with a masked title and the friendship it
        // needs; unlocked with its recipe unrevealed, with the name and a prompt to ask; and
        // revealed, with its ingredients.
        const bool unlocked = services_.relationship_system().is_secret_item_unlocked(id);
        sparkle("SparkleLeft", 0);
        engine::Label* title = JournalShared::label(
            *head_row, "Title", unlocked ? tr(record_text(item, "name", id)) : "? ? ? ? ?",
            "PinkText", 11, 1);
        title->set_align(engine::TextAlign::CENTER);
        // The title takes the width left between the sparkles, which keeps them at the edges; a
        // name that is too long ends in an ellipsis.
        title->set_h_size_flags(engine::SIZE_EXPAND_FILL);
        title->set_ellipsis(true);
        sparkle("SparkleRight", 164);
        std::string body;
        if (!unlocked) {
            body = fill(tr("Unlocks at friendship %d"),
                        {std::to_string(record_int(item, "unlocks_at"))});
        } else if (!state.is_recipe_revealed(id)) {
            body = tr("💬 Ask them about it");
        } else {
            for (const std::string& ingredient : record_texts(item, "ingredients")) {
                // The separator goes in only once there is text, so two ingredients read "A + B"
                // and a single one stands alone.
                if (!body.empty()) body += " + ";
                body += tr(state.get_item_display_name(ingredient));
            }
        }
        engine::Label* line = JournalShared::label(card, "Body", body, "CafeSub", 10, 2);
        line->set_autowrap(true);
        line->set_align(engine::TextAlign::CENTER);
        // Starts at 26, just under the heading row, which ends at 24, and leaves 6 free at the
        // bottom of the card.
        line->set_rect({8, 26, size.x - 16, size.y - 32});
    }
}

// ------------------------------------------------------------------ moments

void JournalGuestProfile::build_moments() {
    engine::Control& owner = box_for("Moments");
    JournalShared::clear_runtime(owner);
    section_head(owner, art_in(journal_art::PROFILE, "icon_friendship.png"),
                 tr("Moments you understood"));
    engine::Control& panel = area_for("Moments", "Panel");
    // Made once and kept across rebuilds, like the photo tile. The callback reads moments_text_
    // when the tap is handled, so the note shows the text of the latest rebuild and not that of
    // the guest for whom the tile was made.
    if (!moments_tap_) {
        moments_tap_ = panel.make_child<JournalTap>("Tap", services_.touch_scroll(), [this] {
            after_tap(*this, [this] {
                if (journal_) journal_->show_note(tr("Moments you understood"), moments_text_);
            });
        });
        JournalShared::keep_scene_parts(*moments_tap_);
    }
    JournalShared::clear_runtime(panel);
    // Clearing the panel spares the tile but not its old art and label, which go here. The size is
    // then set again on each build.
    JournalShared::clear_runtime(*moments_tap_);
    moments_tap_->set_rect({{}, panel.size()});
    stretched_art(*moments_tap_, art_in(journal_art::PROFILE, "memory_entry_panel.png"),
                  {{}, panel.size()});
    const std::string& id = guest();
    const StorybookEntry* entry = services_.storybook_system().find_entry(id);
    // Needs both a storybook entry and at least one memory in it; an entry without memories stays
    // masked.
    const bool understood = entry && !entry->memories.empty();
    std::string text = "? ? ? ? ?";
    if (understood) {
        const Record& data = services_.character_manager().get_character_data(id);
        const auto sense = data.is_object() ? data.find("magic_sense") : data.end();
        // A named empty record gives the reference below something that lives as long as it does.
        // With it, a character without a magic_sense object falls back to the two default phrases.
        const Record none = Record::object();
        const Record& magic = sense != data.end() && sense->is_object() ? *sense : none;
        text = fill(tr("You sensed… %s — and chose to %s."),
                    {tr(record_text(magic, "impression", "something just out of reach")),
                     tr(record_text(magic, "correct_response", "be present with them"))});
    }
    // Stored for the note, which can show the sentence in full where the label stops at three
    // lines.
    moments_text_ = text;
    engine::Label* label = JournalShared::label(*moments_tap_, "Text", text, "CafeSub", 10, 3);
    label->set_autowrap(true);
    label->set_valign(engine::VAlign::CENTER);
    label->set_rect({12, 4, panel.size().x - 24, panel.size().y - 8});
    // No reset is needed for the other case, because the label is new on each build.
    if (!understood) label->set_font_color_override(journal::STAGE_COLOR);
    // The tile is reused between guests, so filter and cursor are set both ways each time. While
    // nothing is understood it ignores the mouse, and the masked text can't be opened as a note.
    moments_tap_->set_mouse_filter(understood ? engine::MouseFilter::STOP
                                              : engine::MouseFilter::IGNORE);
    moments_tap_->set_cursor_shape(understood ? engine::CursorShape::POINTING_HAND
                                              : engine::CursorShape::ARROW);
}

}  // namespace game
