/*
 * Shows one catalogue item as a modal card. Opening looks the record up, has ItemFactsBuilder turn
 * it into texts kept in facts_, then fills the picture, pills and rows from them before the layer
 * pops up. The widget pointers come from the layout, so opening and closing do nothing until it is
 * wired. Closing only hides the layer; the facts and widgets stay until the next open replaces
 * them.
 */
#include "game/ui/item_detail.h"

#include "engine/io/content.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/label.h"
#include "engine/ui/modal_layer.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/guests/character_manager.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/ui/row_label.h"
#include "game/ui/scroll_fit.h"
#include "game/ui/tag_chip.h"

#include <utility>

namespace game {

namespace {

constexpr const char* LOG = "ItemDetail";
constexpr float ROW_SEPARATION = 10.0f;

}  // namespace

ItemDetail::ItemDetail(Services& services, std::unique_ptr<engine::Control> layout)
    : LayoutPanel("ItemDetail", LOG, "card"), services_(services) {
    add_to_group(GROUP);
    // The panel is already in its group at this point, so a card without a layout can still be
    // asked to open; open and close test wired() for that reason.
    if (!adopt_layout(std::move(layout), "no card layout; items show no card")) return;
    close_->pressed.connect(this, [this] { close(); });
    layer_->dismissed.connect(this, [this] { close(); });
    layer_->hide();
}

ItemDetail::~ItemDetail() = default;

void ItemDetail::find_parts(LayoutParts& parts) {
    const std::string column = "Center/Plate/Column/";
    parts.find(layer_, "");
    parts.find(plate_, "Center/Plate");
    parts.find(title_, column + "Head/Title");
    parts.find(close_, column + "Head/Close");
    parts.find(picture_, column + "Thumb/Picture");
    parts.find(pills_, column + "Pills");
    parts.find(scroll_, column + "Scroll");
    parts.find(rows_, column + "Scroll/Rows");
}

bool ItemDetail::is_open() const {
    return layer_ && layer_->is_visible();
}

void ItemDetail::open(const std::string& item_id) {
    if (!wired()) return;
    const Record item = services_.game_state().get_item_by_id(item_id);
    // Leaves before anything is touched, so a card already showing another item keeps it.
    if (item.empty()) return;
    const ItemFactsBuilder builder(services_.game_state(), &services_.character_manager(),
                                   translator(services_.locale()));
    facts_ = builder.build(item);
    title_->set_text(facts_->title);
    show_picture(item_id);
    // Reads facts_, so it has to follow the assignment above.
    build();
    // Over whichever list opened it, whatever the screen's order of panels.
    if (engine::Node* parent = get_parent()) parent->move_child(this, -1);
    layer_->popup();
    fit_list_to_rows(*plate_, *scroll_);
}

void ItemDetail::close() {
    if (!wired()) return;
    layer_->hide();
}

void ItemDetail::show_picture(const std::string& id) {
    // Both are cleared first, or an item with no usable picture would show the last item's.
    picture_->set_texture_path("");
    picture_->set_texture(engine::TextureRegion{});
    const engine::Content* content = services_.content();
    if (!content) return;
    const GameState& state = services_.game_state();
    // The sprite is tried before the icon, and the first path that exists wins: with an empty
    // sprite path and an existing icon, the icon is shown.
    for (const std::string& path : {state.get_item_sprite(id, 0), state.get_item_icon(id, 0)}) {
        if (path.empty() || !content->exists(path)) continue;
        picture_->set_texture_path(path);
        return;
    }
}

// Empties both containers before filling them, so a second open does not stack rows and the names
// start again at Pill0 and Row0. It dereferences facts_ unchecked, so facts must be set before the
// call.
void ItemDetail::build() {
    while (!pills_->children().empty()) pills_->remove_child(pills_->children().back().get());
    while (!rows_->children().empty()) rows_->remove_child(rows_->children().back().get());
    for (size_t i = 0; i < facts_->pills.size(); ++i)
        add_tag_chip(*pills_, "Pill" + std::to_string(i), facts_->pills[i], i == 0);
    for (size_t i = 0; i < facts_->rows.size(); ++i) {
        const ItemFactRow& fact = facts_->rows[i];
        auto* row = rows_->make_child<engine::HBoxContainer>("Row" + std::to_string(i));
        row->set_separation(ROW_SEPARATION);
        engine::Label* label = add_row_label(*row, "Label", fact.label, "SectionLabel");
        // The shared minimum width lines the values up in a column, while each value expands over
        // the rest of its row.
        label->set_custom_minimum_size({LABEL_WIDTH, 0.0f});
        label->set_autowrap(true);
        engine::Label* value = add_row_label(*row, "Value", fact.value, "CafeSub");
        value->set_autowrap(true);
        value->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    }
}

bool ItemDetail::automation_call(std::string_view action, std::string_view argument) {
    if (action != "open") return false;
    open(std::string(argument));
    // True means the action was recognised, not that a card opened: an unknown id also gives true.
    return true;
}

}  // namespace game
