/*
 * Fills the end-of-day card from a stored summary and reports when the player dismisses it. open()
 * keeps the data and show_day() builds the texts, stat tiles and moment rows from it, so a
 * language change can redraw the card without being given the day again. The widgets come from the
 * adopted layout, and open() and confirm() do nothing unless it was wired.
 */
#include "game/ui/day_summary.h"

#include "engine/io/json_util.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/ui/day_summary_lines.h"
#include "game/ui/day_title.h"
#include "game/ui/row_label.h"
#include "game/ui/scroll_fit.h"

namespace game {

namespace {

constexpr const char* LOG = "DaySummary";

}  // namespace

DaySummary::DaySummary(Services& services, std::unique_ptr<engine::Control> layout)
    : ModalPanel("DaySummary", LOG, "card", services.game_state()), services_(services) {
    add_to_group(GROUP);
    // Stops before the connections below, which need the button found in the layout.
    if (!adopt_layout(std::move(layout), "no card layout; the card stays closed")) return;
    sleep_button_->pressed.connect(this, [this] { confirm(); });
    services_.locale().language_changed.connect(this, [this](const std::string&) {
        // A closed card needs no redraw, since open() builds the texts in the language of that
        // moment.
        if (is_open()) show_day();
    });
}

DaySummary::~DaySummary() = default;

// These paths must match the node names and nesting in the layout file; moving or renaming a node
// there means changing its path here.
void DaySummary::find_card_parts(LayoutParts& parts) {
    const std::string column = "Center/Plate/Column/";
    parts.find(plate_, "Center/Plate");
    parts.find(kicker_, column + "Kicker");
    parts.find(title_, column + "Title");
    parts.find(stats_, column + "Stats");
    parts.find(scroll_, column + "Scroll");
    parts.find(moments_, column + "Scroll/Moments");
    parts.find(sleep_button_, column + "Sleep");
}

void DaySummary::open(DaySummaryData summary) {
    if (!wired()) return;
    summary_ = std::move(summary);
    show_layer();
    show_day();
}

void DaySummary::show_day() {
    Translate tr = translator(services_.locale());
    kicker_->set_text(day_title(tr, summary_.day, summary_.season));
    title_->set_text(summary_title(summary_.orders_served));
    sleep_button_->set_text(sleep_label(summary_, tr));

    // Old tiles go first because show_day() also runs on an open card, where they would otherwise
    // pile up. The moments below are cleared for the same reason.
    stats_->remove_all_children();
    for (const SummaryStat& stat : summary_stats(summary_, tr)) {
        auto* tile = stats_->make_child<engine::PanelContainer>(stat.name);
        tile->set_theme_type_variation("TrayTile");
        tile->set_h_size_flags(engine::SIZE_EXPAND_FILL);
        auto* column = tile->make_child<engine::VBoxContainer>("Column");
        column->set_separation(0);
        add_row_label(*column, "Value", stat.value, "CustName")
            ->set_align(engine::TextAlign::CENTER);
        add_row_label(*column, "Label", stat.label, "CafeSub", true)
            ->set_align(engine::TextAlign::CENTER);
    }

    moments_->remove_all_children();
    std::vector<SummaryMoment> moments = summary_moments(summary_, tr);
    for (size_t i = 0; i < moments.size(); ++i) {
        auto* line = moments_->make_child<engine::HBoxContainer>("Moment" + std::to_string(i));
        line->set_separation(8);
        auto* glyph = add_row_label(*line, "Glyph", moments[i].glyph, "PinkText");
        glyph->set_custom_minimum_size({GLYPH_WIDTH, 0});
        glyph->set_align(engine::TextAlign::CENTER);
        auto* text = add_row_label(*line, "Text", moments[i].text, "EntryTitle");
        // Long texts wrap within the width left beside the glyph, making the row taller.
        text->set_autowrap(true);
        text->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    }
    // Comes last because the fit depends on the rows just added.
    fit_list_to_rows(*plate_, *scroll_);
}

void DaySummary::confirm() {
    if (!wired()) return;
    hide_layer();
    confirmed.emit();
}

bool DaySummary::automation_call(std::string_view action, std::string_view argument) {
    if (action != "open") return false;
    std::optional<engine::Json> record = engine::parse_json(argument);
    // Text that does not parse opens the card with an empty record, and the call still counts as
    // handled.
    open(DaySummaryData::from_json(record ? *record : engine::Json::object()));
    return true;
}

}  // namespace game
