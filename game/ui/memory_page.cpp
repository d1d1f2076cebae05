/*
 * Shows one guest's clipped photo and the keepsakes that guest gave, and lets the player move
 * those keepsakes about. Spots live in the game state's scrapbook as fractions of the page, so
 * place_stickers can lay them out again at any size. Moving takes two presses, not a drag: the
 * first hides the sticker and makes a ghost that follows the pointer, the second saves or resets
 * the spot. While held_ is set the page itself stops the pointer; otherwise it ignores it, leaving
 * presses to the controls on it.
 */
#include "game/ui/memory_page.h"

#include "engine/core/input_event.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/progress/photo_system.h"
#include "game/state/game_state.h"
#include "game/state/item_catalogue_record.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/state/text_fill.h"
#include "game/ui/journal/guest_profile_rules.h"
#include "game/ui/journal/journal_shared.h"
#include "game/ui/journal/journal_tap.h"
#include "game/ui/keepsake_sticker.h"
#include "game/ui/storybook_rules.h"
#include "game/ui/touch_scroll.h"

#include <algorithm>

namespace game {

namespace {

constexpr float GHOST_OPACITY = 0.8f;

// The saved spot of a keepsake, or none.
const nlohmann::json* find_spot(const nlohmann::json& scrapbook, const std::string& item_id) {
    if (!scrapbook.is_array()) return nullptr;
    for (const nlohmann::json& spot : scrapbook)
        if (spot.is_object() && record_text(spot, "item_id") == item_id) return &spot;
    return nullptr;
}

// Removes every entry for the item, so a spot saved afterwards is the only one. Entries that
// aren't objects are left alone.
void forget_spot(nlohmann::json& scrapbook, const std::string& item_id) {
    if (!scrapbook.is_array()) return;
    // Reaches the vector inside the JSON value, which std::erase_if can work on.
    auto& list = scrapbook.get_ref<nlohmann::json::array_t&>();
    std::erase_if(list, [&](const nlohmann::json& spot) {
        return spot.is_object() && record_text(spot, "item_id") == item_id;
    });
}

// A missing or non-numeric coordinate falls back alone, so the other one still counts.
float spot_field(const nlohmann::json& spot, const char* key, float fallback) {
    const auto value = spot.find(key);
    return value != spot.end() && value->is_number() ? value->get<float>() : fallback;
}

}  // namespace

MemoryPage::MemoryPage(Services& services, Parts parts)
    : Control("MemoryPage"), services_(services), parts_(parts), photos_(services.photo_system()) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    // The tap area is a child of the photo frame, not of this page. Its action reads guest_ at tap
    // time, so it needs no rewiring when the guest changes, and does nothing while no guest is
    // chosen.
    frame_tap_ = parts_.frame->make_child<JournalTap>("Tap", services_.touch_scroll(), [this] {
        if (!guest_.empty()) photo_requested.emit();
    });
    frame_tap_->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    resized.connect(this, [this] { place_stickers(); });
}

std::string MemoryPage::tr(std::string_view text) const {
    return services_.locale().t(text);
}

void MemoryPage::show_character(const std::string& id) {
    guest_ = id;
    refresh();
}

void MemoryPage::refresh() {
    // Ends any hold first, without touching the scrapbook, so the rebuilt sticker returns to its
    // last saved spot.
    drop_hold();
    GameState& state = services_.game_state();
    storybook::prune_spots(state.scrapbook, state.keepsakes);
    keepsakes_.clear();
    // Keeps the order of the state's list, on which the default slots depend. With no guest
    // chosen, the list stays empty.
    for (const std::string& item : state.keepsakes)
        if (!guest_.empty() &&
            record_text(state.catalogue().get_lore_item_by_id(item), "gifted_by") == guest_)
            keepsakes_.push_back(item);
    frame_tap_->set_tooltip_text(tr("Clip in a photo from your album"));
    show_photo();
    build_stickers();
}

void MemoryPage::show_photo() {
    const GameState& state = services_.game_state();
    const auto stored = state.journal_photos.find(guest_);
    const Record album = services_.photo_system().get_photos();
    const Record* photo =
        stored == state.journal_photos.end() ? nullptr : clipped_photo(album, stored->second);
    // Without a clipped photo or a gui to supply textures the region stays invalid, and the hint
    // is shown in place of the picture.
    const engine::TextureRegion picture =
        photo && gui() ? photos_.get(*photo, gui()->textures()) : engine::TextureRegion{};
    parts_.photo->set_visible(picture.valid());
    parts_.photo->set_texture(picture);
    parts_.photo_hint->set_visible(!picture.valid());
    // A valid picture implies a found photo, so the record is read only when the pointer isn't
    // null.
    parts_.date->set_text(picture.valid()
                              ? fill(tr("Day %d"), {std::to_string(record_int(*photo, "day", 1))})
                              : std::string());
}

engine::TextureRegion MemoryPage::icon_of(const std::string& item_id) const {
    const std::string icon =
        record_text(services_.game_state().catalogue().get_lore_item_by_id(item_id), "icon");
    return JournalShared::tex(*parts_.stickers, icon);
}

void MemoryPage::build_stickers() {
    JournalShared::clear(*parts_.stickers);
    parts_.hint->set_text(tr(keepsakes_.empty()
                                 ? "Their gifts to you will collect on this page as your "
                                   "friendship grows."
                                 : "Drag gifts anywhere · right-click to reset one"));
    const GameState& state = services_.game_state();
    for (const std::string& item : keepsakes_) {
        if (item == held_) continue;
        auto* sticker = parts_.stickers->make_child<KeepsakeSticker>(
            item, icon_of(item), storybook::sticker_tilt(item),
            [this](const std::string& id, int button) { sticker_pressed(id, button); });
        sticker->set_tooltip_text(
            tr(record_text(state.catalogue().get_lore_item_by_id(item), "name", item)));
    }
    place_stickers();
}

// Places existing stickers without rebuilding them, which suits a resize or a reset. A keepsake
// with no sticker is skipped but still counts in i, so the others keep their default slots.
void MemoryPage::place_stickers() {
    const engine::Vec2 page = size();
    const nlohmann::json& scrapbook = services_.game_state().scrapbook;
    for (std::size_t i = 0; i < keepsakes_.size(); ++i) {
        KeepsakeSticker* shown = sticker(keepsakes_[i]);
        if (!shown) continue;
        engine::Vec2 spot = storybook::default_slot(static_cast<int>(i));
        // A saved spot wins over the default slot.
        if (const nlohmann::json* saved = find_spot(scrapbook, keepsakes_[i]))
            spot = storybook::clamp_spot(
                {spot_field(*saved, "x", 0.5f), spot_field(*saved, "y", 0.75f)});
        const float half = KeepsakeSticker::CIRCLE * 0.5f;
        // Spots mark the sticker's centre: (0.5, 0.5) on a 400 by 600 page puts its corner at
        // (174, 274).
        shown->set_position({spot.x * page.x - half, spot.y * page.y - half});
    }
}

KeepsakeSticker* MemoryPage::sticker(const std::string& item_id) const {
    return parts_.stickers->get_node_as<KeepsakeSticker>(item_id);
}

// Handles a press on a sticker in three cases: with a keepsake in hand it ends the hold there,
// otherwise right resets the spot and left lifts the sticker.
void MemoryPage::sticker_pressed(const std::string& item_id, int button) {
    if (!held_.empty()) {
        // The callback carries no pointer position, so the pressed sticker's centre stands in for
        // it.
        end_hold(button, to_local(sticker(item_id)->global_rect().center()));
        return;
    }
    if (button == engine::MOUSE_RIGHT) {
        // With its entry gone, the sticker falls back to its default slot.
        forget_spot(services_.game_state().scrapbook, item_id);
        place_stickers();
        return;
    }
    // The spot stays saved while the sticker is in the hand, so a refresh mid-hold
    // leaves it where it was.
    // Hidden rather than freed: the press is still inside the sticker's own input.
    KeepsakeSticker* lifted = sticker(item_id);
    held_ = item_id;
    lifted->set_visible(false);
    const engine::Vec2 from = to_local(lifted->global_rect().center());
    ghost_ = make_child<KeepsakeSticker>("Ghost", icon_of(item_id),
                                         storybook::sticker_tilt(item_id), nullptr);
    // The ghost sits under the pointer, so it has to ignore it or it would take the press meant to
    // put the keepsake down.
    ghost_->set_mouse_filter(engine::MouseFilter::IGNORE);
    ghost_->set_modulate({1, 1, 1, GHOST_OPACITY});
    // From here motion and presses reach gui_input; drop_hold undoes this.
    set_mouse_filter(engine::MouseFilter::STOP);
    // Starts the ghost where the sticker was, before any motion arrives.
    follow(from);
}

bool MemoryPage::gui_input(const engine::InputEvent& event) {
    if (held_.empty()) return false;
    if (event.type == engine::InputType::MOUSE_MOTION) {
        follow(event.position);
        return true;
    }
    // Releases and other events are swallowed during a hold. The release that follows the lifting
    // press therefore doesn't put the keepsake down.
    if (event.type != engine::InputType::MOUSE_BUTTON || !event.pressed) return true;
    if (event.button == engine::MOUSE_LEFT || event.button == engine::MOUSE_RIGHT)
        end_hold(event.button, event.position);
    return true;
}

// Left saves the spot under the given page position; right saves none, so the keepsake goes back
// to its default slot.
void MemoryPage::end_hold(int button, engine::Vec2 local) {
    nlohmann::json& scrapbook = services_.game_state().scrapbook;
    // Anything but an array is replaced by an empty one, since the new entry is appended below.
    if (!scrapbook.is_array()) scrapbook = nlohmann::json::array();
    const std::string item = held_;
    // Done for both buttons: it is the whole of a reset, and it keeps a left press from adding a
    // second entry for the item.
    forget_spot(scrapbook, item);
    if (button == engine::MOUSE_LEFT) {
        const engine::Vec2 spot = spot_at(local);
        scrapbook.push_back({{"item_id", item}, {"x", spot.x}, {"y", spot.y}});
    }
    // Must come before the rebuild, because build_stickers leaves out the item named by held_.
    drop_hold();
    build_stickers();
}

// Clears the hold without saving anything. It also works when nothing is held, as on an ordinary
// refresh.
void MemoryPage::drop_hold() {
    held_.clear();
    if (ghost_) {
        remove_child(ghost_);
        ghost_ = nullptr;
    }
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

void MemoryPage::follow(engine::Vec2 local) {
    if (!ghost_) return;
    // Goes through the same spot_at as the drop, so the ghost shows the place that would be saved,
    // even when the pointer is beyond the allowed range.
    const engine::Vec2 spot = spot_at(local);
    const float half = KeepsakeSticker::CIRCLE * 0.5f;
    ghost_->set_position({spot.x * size().x - half, spot.y * size().y - half});
}

engine::Vec2 MemoryPage::spot_at(engine::Vec2 local) const {
    const engine::Vec2 page = size();
    // A page with no size yet would divide by zero, so the middle is used.
    if (page.x <= 0 || page.y <= 0) return {0.5f, 0.5f};
    // On a 400 by 600 page, (100, 450) becomes (0.25, 0.75) before clamping.
    return storybook::clamp_spot({local.x / page.x, local.y / page.y});
}

}  // namespace game
