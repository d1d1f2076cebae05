/*
 * Puts a bar session on screen and feeds the player's presses back into it. Presses on shelves and
 * buttons, and accepted keys, go to session_, which holds the rules, and the refresh methods then
 * copy its state into labels, buttons and the stage. The session reaches the rest of the game only
 * through the ports built from Services. A layout has to be adopted before anything is wired, and
 * open and close switch the per-frame and key handling on and off together with the layer. While
 * the board is shown, process advances the session and redraws only what moves with time.
 */
#include "game/ui/bartender_panel.h"

#include "engine/core/input_event.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/modal_layer.h"
#include "game/guests/character_manager.h"
#include "game/orders/order_system.h"
#include "game/progress/skill_system.h"
#include "game/sound/sfx.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/ui/bar_icon.h"

#include <SDL_keycode.h>

#include <utility>

namespace game {

namespace {

constexpr const char* LOG = "BartenderPanel";
constexpr int BODY_COLUMNS = 3, PREP_COLUMNS = 3, PREP_COLUMNS_PORTRAIT = 5;
constexpr float STAGE_MIN_HEIGHT = 300, STAGE_MIN_HEIGHT_PORTRAIT = 330;
constexpr float TICKET_WIDTH = 250;
constexpr float ICON_INSET = 6, NAME_HEIGHT = 26;

// Reports problems with the cocktail data once, at construction. A missing or unparsable source
// gives one warning, while each unknown id gets its own, naming the cocktail that refers to it.
void log_load(const CocktailData& data) {
    if (data.source() == CocktailData::Source::MISSING)
        engine::log_warn(LOG, std::string("missing ") + CocktailData::PATH);
    else if (data.source() == CocktailData::Source::NOT_AN_OBJECT)
        engine::log_warn(LOG, std::string(CocktailData::PATH) + " failed to parse");
    for (const auto& [cocktail, id] : data.unknown_references())
        engine::log_warn("cocktails.json", cocktail + " references unknown id " + id);
}

// Binds the session's callbacks to the live game services. The lambdas hold references and rng is
// a plain pointer, so Services must outlive every session that was given these ports.
BarPorts ports_of(Services& services) {
    BarPorts p;
    GameState& state = services.game_state();
    p.stock = [&state](std::string_view id) { return state.inventory.get(id); };
    p.consume = [&state](const std::vector<std::string>& ids) {
        state.pantry().consume_ingredients(ids);
    };
    // Payment does two things: the gold goes to the game state and the stars go to the bartender
    // skill, so both follow from a single call by the session.
    p.pay = [&services](int gold, int stars) {
        services.game_state().add_gold(gold);
        services.skill_system().award("bartender", "cocktail", stars);
    };
    p.play = [&services](std::string_view name, double pitch) {
        services.sfx().play_ui(name, pitch);
    };
    p.tr = [&services](std::string_view source) { return services.locale().t(source); };
    p.meter_ease = [&state] { return state.bar_meter_ease(); };
    p.perfect_bonus = [&state] { return state.bar_perfect_bonus(); };
    p.rng = &services.rng();
    return p;
}

}  // namespace

// Without a layout the constructor stops early and leaves the panel unwired. The methods that can
// still be called from outside therefore test wired(), layer_ or stage_ before touching a part.
BartenderPanel::BartenderPanel(Services& services, std::unique_ptr<engine::Control> layout)
    : LayoutPanel("BartenderPanel", LOG, "board"),
      services_(services),
      data_(services.order_system().cocktail_data()),
      session_(data_, ports_of(services)) {
    add_to_group(BAR_BOARD_GROUP);
    log_load(data_);
    if (!adopt_layout(std::move(layout), "no board layout; the bar stays shut")) return;
    // wire and build_shelves use the layout's parts without null checks, so both come after the
    // adoption has succeeded. The board then starts hidden, with frame and key handling off until
    // open.
    wire();
    build_shelves();
    layer_->hide();
    set_process(false);
    set_process_input(false);
}

BartenderPanel::~BartenderPanel() = default;

// Ties each part to its path in the layout. The paths are a contract with the layout: renaming or
// moving a node there needs the same change here. The empty path stands for the layer itself.
void BartenderPanel::find_parts(LayoutParts& parts) {
    const std::string column = "Margin/Plate/Column/";
    const std::string body = column + "Body/";
    parts.find(layer_, "");
    parts.find(title_, column + "Head/Title");
    parts.find(close_, column + "Head/Close");
    parts.find(bottles_, column + "Bottles");
    parts.find(mixers_, column + "Mixers");
    parts.find(body_, column + "Body");
    parts.find(ticket_, body + "Ticket");
    parts.find(order_line_, body + "Ticket/Column/OrderLine");
    parts.find(checklist_, body + "Ticket/Column/Checklist");
    parts.find(stage_slot_, body + "Work/StageSlot");
    parts.find(dump_, body + "Work/Actions/Dump");
    parts.find(main_, body + "Work/Actions/Main");
    parts.find(pour_, body + "Work/Actions/Pour");
    parts.find(line_, body + "Work/Line");
    parts.find(prep_, body + "Prep");
}

// Creates the stage inside its slot and connects the signals. It runs once, from the constructor;
// a second run would add another stage and make every press act twice.
void BartenderPanel::wire() {
    stage_ = stage_slot_->make_child<BarStage>("Stage");
    stage_->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    main_->set_custom_minimum_size({MAIN_MIN_WIDTH, main_->custom_minimum_size().y});
    close_->pressed.connect(this, [this] { close(); });
    layer_->dismissed.connect(this, [this] { close(); });
    dump_->pressed.connect(this, [this] {
        session_.dump();
        refresh();
    });
    pour_->pressed.connect(this, [this] {
        session_.pour_into_glass();
        refresh();
    });
    // The main button needs all three signals because a stir is held while other actions are
    // clicks: down may start a stir, pressed performs the ordinary action, and up lets the session
    // grade a held stir.
    main_->button_down.connect(this, [this] { main_down(); });
    main_->pressed.connect(this, [this] { main_released(); });
    main_->button_up.connect(this, [this] { main_up(); });
    resized.connect(this, [this] { apply_orientation(); });
    // Shelf names and tooltips are written only when the buttons are built, so a language change
    // has to rewrite them here. The other texts are set by refresh, which a hidden board can leave
    // until open calls it.
    services_.locale().language_changed.connect(this, [this](const std::string&) {
        for (auto& [id, shelf] : shelves_) {
            const BarItem* item = data_.item(id);
            if (!item) continue;
            shelf.button->set_tooltip_text(tr(item->name));
            if (auto* name = shelf.button->get_node_as<engine::Label>("Name"))
                name->set_text(tr(item->name));
        }
        if (is_shown()) refresh();
    });
}

std::string BartenderPanel::tr(std::string_view source) const {
    return services_.locale().t(source);
}

// ------------------------------------------------------------------ shelves

void BartenderPanel::build_shelves() {
    for (const BarItem& item : data_.bottles())
        add_shelf_button(item, ShelfKind::BOTTLE, *bottles_);
    for (const BarItem& item : data_.mixers()) add_shelf_button(item, ShelfKind::MIXER, *mixers_);
    for (const BarItem& item : data_.prep_items()) add_shelf_button(item, ShelfKind::PREP, *prep_);
}

// Builds one button with its icon and name and records it under the item's id. The kind stored
// with it later decides whether a press pours or prepares, and whether stock is shown. Items
// without an id are skipped, since nothing could look them up.
void BartenderPanel::add_shelf_button(const BarItem& item, ShelfKind kind, engine::Control& row) {
    if (item.id.empty()) return;
    // A later entry of an id replaces the earlier one, as the data's look-up does.
    if (auto found = shelves_.find(item.id); found != shelves_.end()) {
        // The old button is released through the entry before the entry is erased. Erasing it at
        // once also keeps the refresh loops from reaching a button that is on its way out.
        found->second.button->queue_free();
        shelves_.erase(found);
    }
    auto* button = row.make_child<engine::Button>(item.id);
    button->set_theme_type_variation("TileButton");
    button->set_custom_minimum_size(SHELF_BUTTON);
    button->set_focus_mode(engine::FocusMode::NONE);
    button->set_tooltip_text(tr(item.name));
    auto* icon = button->make_child<BarIcon>("Icon", item);
    icon->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    icon->set_offset(engine::SIDE_LEFT, ICON_INSET);
    icon->set_offset(engine::SIDE_TOP, 4);
    icon->set_offset(engine::SIDE_RIGHT, -ICON_INSET);
    icon->set_offset(engine::SIDE_BOTTOM, -NAME_HEIGHT);
    auto* name = button->make_child<engine::Label>("Name", tr(item.name));
    // The text is already translated by tr, so the label must not translate it again. Ignoring the
    // mouse lets presses on the name reach the button beneath.
    name->set_auto_translate(false);
    name->set_mouse_filter(engine::MouseFilter::IGNORE);
    name->set_font_size_override(ITEM_NAME_FONT_SIZE);
    name->set_autowrap(true);
    name->set_align(engine::TextAlign::CENTER);
    name->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    name->set_offset(engine::SIDE_LEFT, 2);
    name->set_offset(engine::SIDE_RIGHT, -2);
    // At the button's minimum height the label begins exactly where the icon ends, NAME_HEIGHT
    // above the bottom edge. With 26 there and 1 px left free below, the name gets a strip 25 px
    // high.
    name->set_offset(engine::SIDE_TOP, SHELF_BUTTON.y - NAME_HEIGHT);
    name->set_offset(engine::SIDE_BOTTOM, -1);
    // The handler keeps its own copy of the id, so it does not depend on the item reference after
    // this method returns.
    const std::string id = item.id;
    button->pressed.connect(this, [this, id] { press_item(id); });
    shelves_[item.id] = {button, icon, kind};
}

engine::Button* BartenderPanel::shelf_button(std::string_view item_id) const {
    const auto it = shelves_.find(item_id);
    return it == shelves_.end() ? nullptr : it->second.button;
}

// Replaces the picture source for both the stage and the shelf icons, and it may be called before
// or after the board is opened. Once set, it wins over the Gui's textures in bar_texture.
void BartenderPanel::set_pictures(BarPictures pictures) {
    pictures_ = std::move(pictures);
    if (stage_) stage_->set_pictures(*pictures_);
    refresh_pictures();
}

// Without a source of its own the panel asks the Gui at each call. A panel that has no Gui yet
// passes null textures, which is why open fetches the icons' pictures again.
engine::TextureRegion BartenderPanel::bar_texture(std::string_view art_name) const {
    if (pictures_) return (*pictures_)(art_name);
    return bar_pictures(gui() ? gui()->textures() : nullptr)(art_name);
}

void BartenderPanel::refresh_pictures() {
    for (auto& [id, shelf] : shelves_) shelf.icon->set_picture(bar_texture(id));
}

// ------------------------------------------------------------------ opening and closing

bool BartenderPanel::is_shown() const {
    return layer_ && layer_->is_visible();
}

// Starts the given orders on a shown board. The early return comes before interaction_active is
// set, so a board that cannot open does not leave the game marked as busy.
void BartenderPanel::open(const std::vector<BarOrder>& orders) {
    if (!wired() || data_.empty()) return;
    services_.game_state().interaction_active = true;
    refresh_pictures();
    layer_->popup();
    set_process(true);
    set_process_input(true);
    session_.open(orders);
    // Stock and texts are read from the session, so these refreshes must follow session_.open;
    // earlier they would show the previous state.
    refresh_stock();
    apply_orientation();
    refresh();
}

// The single way out, shared by the close button, a dismissed layer and the last order. It clears
// held_for_stir_ so that a stir cut short by closing cannot swallow a later click.
void BartenderPanel::close() {
    services_.game_state().interaction_active = false;
    session_.stop();
    held_for_stir_ = false;
    set_process(false);
    set_process_input(false);
    if (layer_) layer_->hide();
}

// ------------------------------------------------------------------ presses

void BartenderPanel::press_item(std::string_view item_id) {
    const auto it = shelves_.find(item_id);
    if (it == shelves_.end() || !is_shown()) return;
    if (it->second.kind == ShelfKind::PREP)
        session_.prepare(item_id);
    else
        session_.pour(item_id);
    refresh();
}

// Acts on the press itself only for a stirred drink in the technique phase while the session is
// not locked. In every other case held_for_stir_ becomes false and the action waits for
// main_released.
void BartenderPanel::main_down() {
    const CocktailDef* def = session_.cocktail();
    held_for_stir_ =
        session_.phase() == BarPhase::TECHNIQUE && def && !def->shaken() && !session_.locked();
    if (!held_for_stir_) return;
    session_.press_main();
    refresh();
}

// Runs on every release of the main button, not only after a stir, so release_main is also called
// when no stir was begun.
void BartenderPanel::main_up() {
    session_.release_main();
    refresh();
}

void BartenderPanel::main_released() {
    // The press that began a stir already acted; its release grades in main_up.
    if (std::exchange(held_for_stir_, false)) return;
    session_.press_main();
    after_main();
}

// Follows up on what the last press did to the session. A finished or closed session shuts the
// board and skips the refresh; a next order rereads the stock first, since refresh itself does
// not.
void BartenderPanel::after_main() {
    const BarSession::Move move = session_.last_move();
    if (move == BarSession::Move::HANDED_OVER || move == BarSession::Move::CLOSED) {
        close();
        return;
    }
    if (move == BarSession::Move::NEXT_ORDER) refresh_stock();
    refresh();
}

// Refreshes just the stage and the buttons. The checklist is left out because refresh_checklist
// rebuilds its labels from nothing, which would be wasteful on each frame.
void BartenderPanel::process(double dt) {
    if (!is_shown()) return;
    session_.advance(dt);
    refresh_stage();
    refresh_buttons();
}

// Lets Space and both Enter keys shake. Repeats are dropped, so holding a key counts as one press.
// The event is marked handled only if the session took it; otherwise it stays free for others.
void BartenderPanel::input(const engine::InputEvent& event) {
    if (event.type != engine::InputType::KEY || !event.pressed || event.repeat) return;
    if (event.keycode != SDLK_SPACE && event.keycode != SDLK_RETURN &&
        event.keycode != SDLK_KP_ENTER)
        return;
    if (!is_shown()) return;
    if (session_.shake_key()) {
        refresh();
        if (tree()) tree()->set_input_as_handled();
    }
}

// ------------------------------------------------------------------ what the board shows

void BartenderPanel::apply_orientation() {
    if (!wired()) return;
    const bool portrait = size().y > size().x;
    // The column count is compared too because portrait_ may already match before the layout has
    // ever been set. A 600 by 800 panel is portrait and gets one body column and five prep
    // columns; a square one counts as landscape.
    if (portrait == portrait_ && body_->columns() == (portrait ? 1 : BODY_COLUMNS)) return;
    portrait_ = portrait;
    body_->set_columns(portrait ? 1 : BODY_COLUMNS);
    prep_->set_columns(portrait ? PREP_COLUMNS_PORTRAIT : PREP_COLUMNS);
    ticket_->set_custom_minimum_size(portrait ? engine::Vec2{} : engine::Vec2{TICKET_WIDTH, 0});
    stage_slot_->set_custom_minimum_size(
        {0, portrait ? STAGE_MIN_HEIGHT_PORTRAIT : STAGE_MIN_HEIGHT});
}

void BartenderPanel::refresh() {
    if (!wired()) return;
    title_->set_text(tr("🍸 The Moonlit Bar"));
    order_line_->set_text(session_.order_line());
    line_->set_text(session_.line());
    refresh_checklist();
    refresh_buttons();
    refresh_stage();
}

// Runs every frame while the board is shown, so a button's text is set only when it differs. An
// item that the data no longer finds has its shelf button disabled.
void BartenderPanel::refresh_buttons() {
    auto show = [](engine::Button* button, const BarButton& state) {
        button->set_visible(state.visible);
        button->set_disabled(!state.enabled);
        if (button->text() != state.text) button->set_text(state.text);
    };
    show(main_, session_.main_button());
    show(dump_, session_.dump_button());
    show(pour_, session_.pour_button());
    for (auto& [id, shelf] : shelves_) {
        const BarItem* item = data_.item(id);
        shelf.button->set_disabled(!item || !session_.item_enabled(*item));
    }
}

// Drops all rows and builds them anew from the session, so nothing may keep a pointer to a row
// between refreshes. Rows with neither tint keep the label's normal colour.
void BartenderPanel::refresh_checklist() {
    while (!checklist_->children().empty())
        checklist_->remove_child(checklist_->children().back().get());
    const std::vector<BarChecklistRow> rows = session_.checklist();
    for (size_t i = 0; i < rows.size(); ++i) {
        const BarChecklistRow& row = rows[i];
        auto* label = checklist_->make_child<engine::Label>("Row" + std::to_string(i), row.text);
        label->set_auto_translate(false);
        label->set_autowrap(true);
        label->set_theme_type_variation(row.header ? "SectionLabel" : "CafeSub");
        label->set_font_size_override(CHECKLIST_FONT_SIZE);
        if (row.tint == BarChecklistRow::Tint::DONE) label->set_modulate(DONE_TINT);
        if (row.tint == BarChecklistRow::Tint::WORKING) label->set_modulate(WORKING_TINT);
    }
}

// Prep items are passed over, so their icons never receive a stock count.
void BartenderPanel::refresh_stock() {
    for (auto& [id, shelf] : shelves_)
        if (shelf.kind != ShelfKind::PREP) shelf.icon->set_stock(session_.stock_of(id));
}

void BartenderPanel::refresh_stage() {
    if (stage_) stage_->set_view(BarStageView::of(session_, data_));
}

// ------------------------------------------------------------------ scripts

bool BartenderPanel::automation_call(std::string_view action, std::string_view argument) {
    if (action != "open") return false;
    const size_t space = argument.find(':');
    BarOrder order;
    order.cocktail = std::string(argument.substr(0, space));
    if (space != std::string_view::npos) {
        order.char_id = std::string(argument.substr(space + 1));
        order.customer = record_text(
            services_.character_manager().get_character_data(order.char_id), "name", order.char_id);
    }
    open({order});
    return true;
}

std::optional<std::string> BartenderPanel::automation_property(std::string_view name) const {
    static constexpr const char* PHASES[] = {"IDLE", "MIX", "TECHNIQUE", "GLASS", "RESULT"};
    if (name == "shown") return is_shown() ? "true" : "false";
    if (name == "phase") return PHASES[static_cast<int>(session_.phase())];
    if (name == "cocktail") return session_.cocktail() ? session_.cocktail()->id : "";
    if (name == "guest") return session_.guest_id();
    if (name == "spills") return std::to_string(session_.spills());
    if (name == "wrong_steps") return std::to_string(session_.wrong_steps());
    if (name == "steps_done") return std::to_string(session_.steps_done());
    if (name == "poured") return std::to_string(session_.poured().size());
    if (name == "tier") return std::to_string(static_cast<int>(session_.tier()));
    if (name == "stars") return std::to_string(session_.stars());
    if (name == "gold") return std::to_string(session_.gold());
    if (name == "queued") return std::to_string(session_.queued());
    if (name == "power") return std::to_string(static_cast<int>(session_.power()));
    return LayoutPanel::automation_property(name);
}

}  // namespace game
