/*
 * Rebuilds a modal list of buttons from the pouch entries on each open() and reports the picked
 * seed id through a signal; the planting is left to the listener. add_row() makes a button per
 * entry, with growth_note() supplying the line about the crop, and a press goes through choose(),
 * which closes the card and then emits. Leaving by the close button or the backdrop emits nothing.
 */
#include "game/ui/seed_picker.h"

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/modal_layer.h"
#include "engine/ui/texture_rect.h"
#include "game/garden/garden_seed.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/state/text_fill.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

constexpr const char* LOG = "SeedPicker";

}  // namespace

SeedPicker::SeedPicker(Services& services, std::unique_ptr<engine::Control> layout)
    : ModalPanel("SeedPicker", LOG, "picker", services.game_state()), services_(services) {
    add_to_group(GROUP);
    if (!adopt_layout(std::move(layout), "no picker layout; several fitting seeds plant nothing"))
        return;
    close_button_->pressed.connect(this, [this] { close(); });
    layer()->set_close_on_backdrop(true);
    layer()->dismissed.connect(this, [this] { close(); });
}

SeedPicker::~SeedPicker() = default;

void SeedPicker::find_card_parts(LayoutParts& parts) {
    const std::string column = "Center/Plate/Column/";
    parts.find(prompt_, column + "Prompt");
    parts.find(rows_, column + "Scroll/Rows");
    parts.find(close_button_, column + "Close");
}

// The words double as translation keys, so open() passes the result through the locale. A habitat
// not listed here gets the plain "bed".
const char* SeedPicker::bed_word(std::string_view habitat) {
    if (habitat == "water") return "water bed";
    if (habitat == "mushroom") return "mushroom log";
    if (habitat == "tree") return "tree bed";
    return "bed";
}

std::string SeedPicker::growth_note(const std::string& seed_id) const {
    const GameState& state = services_.game_state();
    const Locale& locale = services_.locale();
    const Record& record = state.catalogue().get_seed_by_id(seed_id);
    const GardenSeed seed = GardenSeed::from_record(record);
    const std::string days = std::to_string(seed.grow_time_days);
    if (!seed.mystery_pool.empty()) return fill(locale.t("Grows ??? · %d day(s)"), {days});
    std::string crop = seed.grows;
    if (crop == "seasonal") {
        // A seasonal seed is resolved through the current season. If the map has no entry for it,
        // the display name is asked for with an empty crop id.
        const auto found = seed.seasonal_grows.find(state.season);
        crop = found == seed.seasonal_grows.end() ? std::string() : found->second;
    }
    std::string name = locale.t(state.get_crop_display_name(crop, record));
    // The name stands inside a sentence, so it is lowered: "Golden Beet" becomes "golden beet".
    // Chinese has no letter case and is left alone. The unsigned char parameter keeps
    // std::tolower() within its defined range for bytes above 127.
    if (!locale.is_zh())
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return fill(locale.t("Grows %s · %d day(s)"), {name, days});
}

void SeedPicker::open(const std::vector<SeedPouchEntry>& seeds, const std::string& habitat) {
    if (!wired()) return;
    const Locale& locale = services_.locale();
    // The sentence is translated and filled in here, so the label must not look it up as a source
    // text again.
    prompt_->set_auto_translate(false);
    prompt_->set_text(
        fill(locale.t("What will you plant in this %s?"), {locale.t(bed_word(habitat))}));
    // Rows of the previous opening go first, or they would stay beside the new ones.
    rows_->remove_all_children();
    for (const SeedPouchEntry& entry : seeds) add_row(entry);
    show_layer();
}

void SeedPicker::add_row(const SeedPouchEntry& seeds) {
    const GameState& state = services_.game_state();
    const Record& record = state.catalogue().get_seed_by_id(seeds.seed_id);
    auto* row = rows_->make_child<engine::Button>(seeds.seed_id);
    row->set_theme_type_variation("TrayTile");
    row->set_custom_minimum_size({0.0f, ROW_MIN_HEIGHT});
    // The handler outlives this call, so it captures its own copy of the id.
    const std::string id = seeds.seed_id;
    row->pressed.connect(this, [this, id] { choose(id); });
    auto* line = row->make_child<engine::HBoxContainer>("Row");
    line->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    // The press is meant for the row's button. What lies over it ignores the mouse, so that a
    // click on the picture or a text still reaches the button.
    line->set_mouse_filter(engine::MouseFilter::IGNORE);
    line->set_separation(10);
    auto* thumb = line->make_child<engine::TextureRect>("Thumb");
    thumb->set_theme_type_variation("Thumb");
    thumb->set_expand(true);
    thumb->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    thumb->set_custom_minimum_size({THUMB_SIZE, THUMB_SIZE});
    thumb->set_mouse_filter(engine::MouseFilter::IGNORE);
    const std::string icon = record_text(record, "icon");
    const engine::Content* content = services_.content();
    // With no icon, or one the content lacks, the thumb stays empty but keeps its size, so the
    // texts line up with those of other rows.
    if (!icon.empty() && content && content->exists(icon)) thumb->set_texture_path(icon);
    auto* text = line->make_child<engine::VBoxContainer>("Text");
    text->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    text->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    text->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* name = text->make_child<engine::Label>("Name", record_text(record, "name", id));
    name->set_theme_type_variation("EntryTitle");
    name->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* note = text->make_child<engine::Label>("Note", growth_note(id));
    note->set_theme_type_variation("CafeSub");
    note->set_auto_translate(false);
    note->set_mouse_filter(engine::MouseFilter::IGNORE);
    // The badge shows at least one: a count of 3 gives "×3" and a count of 0 gives "×1".
    auto* count = line->make_child<engine::Label>(
        "Count", fill(services_.locale().t("×%d"), {std::to_string(std::max(1, seeds.count))}));
    count->set_theme_type_variation("CountBadge");
    count->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    count->set_auto_translate(false);
    count->set_mouse_filter(engine::MouseFilter::IGNORE);
}

void SeedPicker::close() {
    if (!wired()) return;
    hide_layer();
}

void SeedPicker::choose(const std::string& seed_id) {
    // Closing comes first, so listeners run after the picker's layer has been told to hide.
    close();
    seed_chosen.emit(seed_id);
}

bool SeedPicker::automation_call(std::string_view action, std::string_view argument) {
    if (action != "choose") return ModalPanel::automation_call(action, argument);
    // A script takes the same path as a row press, so the card closes and the signal is emitted
    // here too.
    choose(std::string(argument));
    return true;
}

}  // namespace game
