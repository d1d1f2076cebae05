/*
 * Builds the small parts that journal pages are put together from, and answers their questions
 * about guests, stories and plants from the live services. The picture helpers reach the texture
 * cache through the Gui of a control they are given, so without a Gui a picture box is still made
 * but stays empty. Whether a file exists is asked through a callback, which lets one avatar rule
 * serve both the content files and the texture cache. The helpers keep no state of their own, and
 * the nodes they make become children of the parent passed in.
 */
#include "game/ui/journal/journal_shared.h"

#include "engine/dialogue/timeline.h"
#include "engine/io/content.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/box_container.h"
#include "engine/ui/gui.h"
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
#include "game/ui/journal/journal_constants.h"
#include "game/ui/journal/journal_rules.h"
#include "game/ui/journal/journal_tap.h"

#include <algorithm>

namespace game {

namespace {

// Nodes a page's scene placed, which a rebuild keeps.
constexpr const char* SCENE_PART = "journal_scene_part";

// Null content and an empty path both count as no picture, so callers can pass either one through
// unchecked.
bool picture_exists(const engine::Content* content, std::string_view path) {
    return content && !path.empty() && content->exists(path);
}

// A search limited to position 0 can match only at the start, which makes this a prefix test. A
// path that already begins with UI_DIR is left alone, so the folder is never put in front twice.
std::string ui_path(std::string_view path) {
    return path.rfind(journal::UI_DIR, 0) == 0 ? std::string(path)
                                               : std::string(journal::UI_DIR) + std::string(path);
}

// An unmet guest without a silhouette falls through to the plain head. For id "x" the unmet order
// is x_avatar_small_silhouette.png, x_avatar_small.png, then an empty string; a met guest starts
// at the second. The result does not say which case applied, but has_silhouette does.
std::string avatar_file(std::string_view id, bool met, const journal::PictureExists& exists) {
    if (id.empty()) return {};
    const std::string base = std::string(journal::AVATAR_DIR) + std::string(id);
    if (!met && exists(base + "_avatar_small_silhouette.png"))
        return base + "_avatar_small_silhouette.png";
    if (exists(base + "_avatar_small.png")) return base + "_avatar_small.png";
    return {};
}

}  // namespace

engine::TextureRegion JournalShared::tex(const engine::Control& near, std::string_view path) {
    engine::Gui* gui = near.gui();
    // Existence is asked before the texture is fetched, so a missing file ends in an invalid
    // region and get is not called for it.
    if (path.empty() || !gui || !gui->textures() || !gui->textures()->exists(path)) return {};
    return gui->textures()->get(path);
}

engine::TextureRect* JournalShared::art(engine::Control& parent, const std::string& name,
                                        std::string_view path, engine::Vec2 pos, float scale) {
    auto* box = parent.make_child<engine::TextureRect>(name);
    box->set_mouse_filter(engine::MouseFilter::IGNORE);
    box->set_expand(true);
    box->set_stretch_mode(engine::StretchMode::SCALE);
    box->set_position(pos);
    engine::TextureRegion picture = tex(parent, path);
    // The box is returned even without a picture, so the caller's pointer is usable either way.
    // arrow relies on this when it reads the size back.
    if (!picture.valid()) return box;
    box->set_texture(picture);
    // At the default scale of 0.5 a picture of 48 × 76 makes a box of 24 × 38. The minimum size
    // holds the box open inside a container, while the plain size serves a parent that does not
    // lay out its children.
    box->set_custom_minimum_size(picture.size() * scale);
    box->set_size(picture.size() * scale);
    return box;
}

engine::TextureRect* JournalShared::icon(engine::Control& parent, const std::string& name,
                                         std::string_view path, float side) {
    auto* box = parent.make_child<engine::TextureRect>(name);
    box->set_mouse_filter(engine::MouseFilter::IGNORE);
    box->set_expand(true);
    box->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    // The square is claimed whether or not the picture is found, so a row of icons keeps its
    // alignment when one is missing.
    box->set_custom_minimum_size({side, side});
    box->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    box->set_texture(tex(parent, path));
    return box;
}

JournalTap* JournalShared::arrow(engine::Control& parent, const std::string& name,
                                 const TouchScroll& taps, const char* art, engine::Vec2 pos,
                                 std::function<void()> action) {
    auto* tap = parent.make_child<JournalTap>(name, taps, std::move(action));
    tap->set_position(pos);
    // The parameter called art hides the method of that name, hence the qualified call. The
    // picture has to come first because the tap area copies its size; without the picture that
    // area gets zero size.
    engine::TextureRect* picture = JournalShared::art(
        *tap, "Picture", std::string(journal::UI_DIR) + journal::STORY_ART_DIR + art, {});
    tap->set_size(picture->size());
    return tap;
}

// Makes the same choice as avatar_atlas but asks the content files, so it needs no control in a
// tree.
std::string JournalShared::avatar_path(const engine::Content* content, std::string_view id,
                                       bool met) {
    return avatar_file(
        id, met, [content](const std::string& path) { return picture_exists(content, path); });
}

engine::TextureRegion JournalShared::avatar_atlas(const engine::Control& near, std::string_view id,
                                                  bool met) {
    engine::Gui* gui = near.gui();
    if (!gui || !gui->textures()) return {};
    engine::TextureCache& textures = *gui->textures();
    // Here the texture cache itself answers which file exists, so the path handed to get below is
    // one the cache has just confirmed.
    std::string path =
        avatar_file(id, met, [&textures](const std::string& p) { return textures.exists(p); });
    if (path.empty()) return {};
    return textures.get(path).sub(journal::AVATAR_REGION);
}

bool JournalShared::has_silhouette(const engine::Content* content, std::string_view id) {
    return !id.empty() &&
           picture_exists(content, std::string(journal::AVATAR_DIR) + std::string(id) +
                                       "_avatar_small_silhouette.png");
}

void JournalShared::default_page_rects(engine::Control* left, engine::Control* right) {
    auto place = [](engine::Control* half, engine::Rect2 page) {
        // Only a half of exactly zero size is placed. One that already has a size keeps its
        // position too, and a null half is skipped, so a page may pass just one.
        if (!half || half->size() != engine::Vec2{}) return;
        half->set_position(page.position);
        half->set_size(page.size);
    };
    place(left, journal::PAGE_L);
    place(right, journal::PAGE_R);
}

void JournalShared::clear(engine::Node& container) {
    container.remove_all_children();
}

// Marks only the nodes present at the time of the call. Children added later to a marked node are
// unmarked, so an area can be marked once while empty and then refilled at every rebuild.
void JournalShared::keep_scene_parts(engine::Node& node) {
    node.add_to_group(SCENE_PART);
    for (const auto& child : node.children()) keep_scene_parts(*child);
}

void JournalShared::clear_runtime(engine::Node& node) {
    // Runs from the last child to the first, since removing a child shifts the ones after it. The
    // test comes before the decrement takes effect in the body, so the unsigned index also copes
    // with a node that has no children.
    for (std::size_t i = node.child_count(); i-- > 0;) {
        engine::Node* child = node.get_child(i);
        // An unmarked child goes with its whole subtree, so a marked node below an unmarked one
        // does not survive. This is why keep_scene_parts marks downwards from the top.
        if (child->is_in_group(SCENE_PART))
            clear_runtime(*child);
        else
            node.remove_child(child);
    }
}

JournalShared::FontChoice JournalShared::font_for(int size) {
    if (size <= 0) return {};
    // Every size from 1 up to PIXEL_FONT_MAX comes out as PIXEL_FONT_MAX, so asking for a smaller
    // size in that range does not shrink the text.
    if (size <= journal::PIXEL_FONT_MAX) return {journal::PIXEL_FONT_ROLE, journal::PIXEL_FONT_MAX};
    return {"", size};
}

engine::Label* JournalShared::label(engine::Control& parent, const std::string& name,
                                    const std::string& text, const char* variation, int size,
                                    int max_lines) {
    auto* label = parent.make_child<engine::Label>(name, text);
    label->set_auto_translate(false);
    label->set_mouse_filter(engine::MouseFilter::IGNORE);
    label->set_theme_type_variation(variation);
    FontChoice font = font_for(size);
    // An empty role or a size of 0 sets no override, which leaves that part of the font to the
    // theme variation.
    if (!font.role.empty()) label->set_font_role_override(font.role);
    if (font.size > 0) label->set_font_size_override(font.size);
    if (max_lines > 0) label->set_max_lines(max_lines);
    return label;
}

engine::PanelContainer* JournalShared::chip(engine::Control& parent, const std::string& name,
                                            const std::string& text, bool unlocked, int font_size) {
    auto* chip = parent.make_child<engine::PanelContainer>(name);
    chip->set_mouse_filter(engine::MouseFilter::IGNORE);
    chip->set_theme_type_variation(unlocked ? "FavChip" : "Chip");
    label(*chip, "Text", text, unlocked ? "FavChipText" : "ChipLabel", font_size);
    return chip;
}

engine::HBoxContainer* JournalShared::hearts_row(engine::Control& parent, const std::string& name,
                                                 int points, float heart_h) {
    auto* row = parent.make_child<engine::HBoxContainer>(name);
    row->set_separation(1);
    row->set_mouse_filter(engine::MouseFilter::IGNORE);
    int i = 0;
    for (journal::HeartState state : journal::heart_states(points)) {
        auto* heart = row->make_child<engine::TextureRect>("Heart" + std::to_string(i++));
        heart->set_mouse_filter(engine::MouseFilter::IGNORE);
        heart->set_expand(true);
        heart->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
        // The width follows the height at 25 to 22, so the default height of 11 gives a width of
        // 12.5.
        heart->set_custom_minimum_size({heart_h * 25.0f / 22.0f, heart_h});
        heart->set_texture(
            tex(*row, ui_path(std::string(journal::HEART_ART) +
                              std::string(journal::heart_state_name(state)) + ".png")));
    }
    return row;
}

bool JournalShared::is_met(Services& services, std::string_view id) {
    // Asked afresh on each call, with nothing cached, so a guest counts as met as soon as the
    // points or the record say so.
    return journal::is_met(id, services.relationship_system().get_points(id),
                           services.storybook_system().find_entry(id));
}

std::vector<std::string> JournalShared::met_ids(Services& services) {
    std::vector<std::string> met;
    for (const std::string& id : services.character_manager().get_all_character_ids())
        if (is_met(services, id)) met.push_back(id);
    return met;
}

std::vector<JournalShared::LikedFood> JournalShared::liked_foods(Services& services,
                                                                 const std::string& guest) {
    const GameState& state = services.game_state();
    const std::vector<std::string> liked =
        record_texts(services.character_manager().get_character_data(guest), "liked_items");
    const StorybookEntry* entry = services.storybook_system().find_entry(guest);
    const std::vector<std::string> found = journal::discovered_liked_ingredients(
        entry ? entry->favourite_foods : std::vector<std::string>{}, liked,
        [&state](std::string_view item_id) {
            // A served food that is no longer a menu item gives no ingredients and so reveals
            // nothing.
            Record item = state.get_menu_item_by_id(item_id);
            return item.is_object() ? record_texts(item, "ingredients")
                                    : std::vector<std::string>{};
        });
    std::vector<LikedFood> foods;
    for (const std::string& item : liked) {
        const bool known = std::find(found.begin(), found.end(), item) != found.end();
        foods.push_back(
            {item, known ? services.locale().t(state.get_item_display_name(item)) : "???", known});
    }
    return foods;
}

std::string JournalShared::story_placeholder(Services& services) {
    return journal::story_placeholder(
        services.locale().t("This story hasn't been written down yet."));
}

std::string JournalShared::read_story_bbcode(Services& services, std::string_view story_id,
                                             std::string_view character_id) {
    const engine::Content* content = services.content();
    const std::string file = std::string(story_id) + engine::TIMELINE_EXTENSION;
    // The id becomes part of a file path, so one that fails the relative-path check gets the
    // placeholder before any file is asked for. Content is tested here because the lines below use
    // it without a further check.
    if (!content || story_id.empty() || !engine::Content::is_safe_relative(file))
        return story_placeholder(services);
    std::string path = std::string(journal::DIALOGUE_DIR) + file;
    const std::string zh_path = std::string(journal::DIALOGUE_ZH_DIR) + file;
    // The Chinese file is taken only if it exists; otherwise a Chinese reader gets the text from
    // the default folder.
    if (services.locale().is_zh() && content->exists(zh_path)) path = zh_path;
    std::optional<std::string> text = content->read_text(path);
    // A missing file, a blank one and one marked as still to be written all end in the same
    // placeholder. The test reads the raw text, before any names are filled in.
    if (!text || !journal::story_is_written(*text)) return story_placeholder(services);
    const Locale& locale = services.locale();
    // resolve_dialogue has to run first, since format_story expects the player's name to be in
    // place already.
    return journal::format_story(services.game_state().resolve_dialogue(*text, character_id),
                                 [&locale](std::string_view speaker) { return locale.t(speaker); });
}

int JournalShared::plant_stage_count(const engine::Content* content, std::string_view sprite_id) {
    return journal::plant_stage_count(
        sprite_id, [content](const std::string& path) { return picture_exists(content, path); });
}

engine::TextureRegion JournalShared::plant_stage_tex(const engine::Control& near,
                                                     std::string_view sprite_id, int stage) {
    // Stages count from 1. A stage past the last picture is not caught here but comes back from
    // tex as an invalid region, because its file does not exist.
    if (sprite_id.empty() || stage < 1) return {};
    return tex(near, journal::plant_stage_path(sprite_id, stage));
}

}  // namespace game
