/*
 * Puts an OrderBoard on the screen: the board decides what an order needs next, while this panel
 * passes it presses, keys and time and shows what it answers. The board's `changed` signal leads
 * to refresh(), which copies its present answers into the widgets. The constructor's order
 * matters: the layout's parts come first, then the stages and the meter, then the board that links
 * to them, then the signals. Orders come in from the order system once the panel has entered the
 * tree.
 */
#include "game/ui/order_panel.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/modal_layer.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"
#include "game/guests/character_manager.h"
#include "game/orders/order_from_menu.h"
#include "game/orders/order_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/state/text_fill.h"
#include "game/ui/brew_meter.h"
#include "game/ui/coffee_stage.h"
#include "game/ui/cook_stage.h"
#include "game/ui/prep_stage.h"

#include <SDL_keycode.h>

#include <sstream>

namespace game {

namespace {

constexpr const char* LOG = "OrderPanel";
constexpr const char* SHADE_PROPERTY = "shade:";
// Indexed by the value of PickShade, so the names have to keep the enum's order.
constexpr const char* SHADE_NAMES[] = {"plain", "right", "wrong", "faded"};

using engine::Color;
using engine::Vec2;

constexpr Color STAR_GOLD = Color::rgba8(0xE0, 0xA9, 0x3C);
constexpr Color STAR_EMPTY = Color::rgba8(0xE6, 0xCB, 0xA8);
constexpr Color TITLE_POP_COLOR = Color::rgba8(0x6B, 0x3E, 0x26);
constexpr Color PICK_RIGHT = Color(0.5f, 1.0f, 0.5f);
constexpr Color PICK_WRONG = Color(1.0f, 0.4f, 0.4f);

Color shade_color(PickShade shade) {
    switch (shade) {
        case PickShade::RIGHT:
            return PICK_RIGHT;
        case PickShade::WRONG:
            return PICK_WRONG;
        case PickShade::FADED:
            return Color(1, 1, 1, OrderPanel::FADED_ALPHA);
        default:
            // White multiplies to no change, so a plain tile shows its own colours.
            return Color(1, 1, 1, 1);
    }
}

// Asks for the last child afresh on each round, so no iterator is held across a removal.
void clear_children(engine::Node& node) {
    while (!node.children().empty()) node.remove_child(node.children().back().get());
}

// Splits at any run of whitespace, so extra spaces give no empty words: "guest  latte iced" is
// three words.
std::vector<std::string> words_of(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

}  // namespace

// Pictures through the Gui's texture cache, once the panel is in a tree with one.
class OrderPanel::Pictures : public BoardPictures {
  public:
    explicit Pictures(const OrderPanel& panel) : panel_(panel) {}
    engine::TextureRegion picture(const std::string& path) override {
        engine::TextureCache* cache = textures();
        // A path the cache does not know gives an empty region instead of a request to load it.
        return cache && cache->exists(path) ? cache->get(path) : engine::TextureRegion{};
    }
    bool exists(const std::string& path) const override {
        engine::TextureCache* cache = textures();
        return cache && cache->exists(path);
    }

  private:
    // Looked up on each call and not stored, because the panel is constructed before it has a Gui.
    engine::TextureCache* textures() const {
        return panel_.gui() ? panel_.gui()->textures() : nullptr;
    }
    const OrderPanel& panel_;
};

OrderPanel::OrderPanel(Services& services, std::unique_ptr<engine::Control> layout)
    : LayoutPanel("OrderPanel", LOG, "layout"),
      services_(services),
      board_services_(services),
      pictures_(std::make_unique<Pictures>(*this)) {
    add_to_group(GROUP);
    // Without a layout `board_` stays null, and enter_tree(), process() and apply_orientation()
    // return before using it.
    if (!adopt_layout(std::move(layout), "no board layout; the board never opens")) return;
    // The cook, prep and coffee stages share one slot, each anchored to fill it.
    stage_ = stage_slot_->make_child<CookStage>("Stage");
    stage_->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    MinigamePorts ports;
    ports.sounds = &board_services_;
    ports.clock = &services_.clock();
    ports.rng = &services_.rng();
    // Given as a function, so a game gets the order system's present value whenever it asks.
    ports.perfect_accuracy = [this] { return services_.order_system().perfect_accuracy(); };
    ports.tr = [this](std::string_view source) { return tr(source); };
    prep_ = stage_slot_->make_child<PrepStage>("Prep", ports);
    prep_->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    // Read from the prep stage itself, so it leads to the sibling made above under the name
    // "Stage"; renaming that one means changing this path and the coffee stage's too.
    prep_->set_cook_path("../Stage");
    coffee_ = stage_slot_->make_child<CoffeeStage>("Coffee", ports);
    coffee_->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    coffee_->set_cook_path("../Stage");
    meter_ = meter_slot_->make_child<BrewMeter>("Meter");
    meter_->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    meter_->set_perfect_accuracy([this] { return services_.order_system().perfect_accuracy(); });
    // The links are plain pointers, so the stages, the meter and the pictures must exist by now
    // and stay alive as long as the board uses them.
    OrderBoardLinks links;
    links.pantry = &board_services_;
    links.orders = &board_services_;
    links.sounds = &board_services_;
    links.pictures = pictures_.get();
    links.stage = stage_;
    links.meter = meter_;
    links.prep = &prep_->play();
    links.coffee = &coffee_->machine();
    board_ = std::make_unique<OrderBoard>(links, services_.rng());
    wire_buttons();
    hear_board();
    resized.connect(this, [this] { apply_orientation(); });
    // Both layers start hidden, whatever the stored layout says.
    layer_->hide();
    pick_layer_->hide();
}

OrderPanel::~OrderPanel() = default;

// Ties each member to a node of the stored layout by its path, so renaming or moving a node there
// needs the same change here. The prefixes keep the shared parts of the paths in one place.
void OrderPanel::find_parts(LayoutParts& parts) {
    const std::string column = "BoardLayout/Margin/Plate/Column/";
    const std::string header = column + "Header/";
    const std::string work = column + "Body/Work/";
    const std::string side = column + "Body/Side/";
    const std::string window = "PickLayer/Margin/Window/Column/";
    parts.find(layer_, "BoardLayout");
    parts.find(portrait_picture_, header + "PortraitFrame/Portrait");
    parts.find(order_name_, header + "Who/OrderName");
    parts.find(guest_line_, header + "Who/Line/GuestLine");
    parts.find(serving_, header + "Who/Line/ServingChip/Serving");
    parts.find(station_, header + "Who/Line/Station");
    parts.find(recipe_button_, header + "Recipe");
    parts.find(cancel_button_, header + "Cancel");
    parts.find(back_button_, header + "Back");
    parts.find(title_, column + "Title");
    parts.find(prompt_, column + "Prompt");
    parts.find(body_, column + "Body");
    parts.find(stage_slot_, work + "StageSlot");
    parts.find(meter_card_, work + "MeterCard");
    parts.find(meter_press_, work + "MeterCard/Press");
    parts.find(meter_title_, work + "MeterCard/Inside/Head/MeterTitle");
    parts.find(meter_hint_, work + "MeterCard/Inside/Head/MeterHint");
    parts.find(readout_chip_, work + "MeterCard/Inside/Head/ReadoutChip");
    parts.find(readout_, work + "MeterCard/Inside/Head/ReadoutChip/Readout");
    parts.find(meter_slot_, work + "MeterCard/Inside/MeterSlot");
    parts.find(side_, column + "Body/Side");
    parts.find(quality_, side + "Quality");
    for (int i = 0; i < 3; ++i) {
        // A local takes the result because find() writes through a reference, and the vector's
        // elements may move as it grows.
        engine::Label* mark = nullptr;
        parts.find(mark, side + "Quality/Column/Stars/Star" + std::to_string(i));
        // Added even when it is null, which keeps index i matched to "Star" plus i.
        star_marks_.push_back(mark);
    }
    parts.find(verdict_, side + "Quality/Column/Verdict");
    parts.find(recipe_card_, side + "RecipeCard");
    parts.find(recipe_chips_, side + "RecipeCard/Chips");
    parts.find(pick_button_, side + "PickButton");
    parts.find(art_hint_button_, side + "ArtHint");
    parts.find(retry_button_, side + "Retry");
    parts.find(main_button_, side + "Main");
    parts.find(pick_layer_, "PickLayer");
    parts.find(pick_margin_, "PickLayer/Margin");
    parts.find(pick_title_, window + "Top/Heading/PickTitle");
    parts.find(pick_note_, window + "Top/Heading/PickNote");
    parts.find(pick_close_, window + "Top/Close");
    parts.find(tabs_, window + "Tabs");
    parts.find(grid_scroll_, window + "Scroll");
    parts.find(grid_, window + "Scroll/Grid");
    parts.find(milks_, window + "Milks");
}

// The handlers call the board and touch no widget themselves; what changes on screen comes back
// through the signals connected in hear_board(). They hold a bare pointer to the board, which
// works because `board_` is set once, in the constructor, before this runs.
void OrderPanel::wire_buttons() {
    OrderBoard* board = board_.get();
    back_button_->pressed.connect(this, [board] { board->back(); });
    cancel_button_->pressed.connect(this, [board] { board->cancel(); });
    recipe_button_->pressed.connect(this, [board] { board->toggle_recipe(); });
    pick_button_->pressed.connect(this, [board] { board->toggle_picker(); });
    main_button_->pressed.connect(this, [board] { board->act(); });
    retry_button_->pressed.connect(this, [board] { board->retry(); });
    art_hint_button_->pressed.connect(this, [board] { board->toggle_art_hint(); });
    // A press, not a click: the gauge stops where the pointer went down.
    meter_press_->button_down.connect(this, [board] { board->press_meter_card(); });
    pick_close_->pressed.connect(this, [board] { board->close_picker(); });
    // Dismissing the window goes through the board like the close button does. Hiding the layer
    // directly would leave picker_shown() true, and the next refresh would bring the window back.
    pick_layer_->dismissed.connect(this, [board] { board->close_picker(); });
}

void OrderPanel::hear_board() {
    board_->changed.connect(this, [this] { refresh(); });
    // Writes just the readout, so a moving gauge does not run the whole refresh at each step.
    board_->gauge_moved.connect(this, [this] { readout_->set_text(text(board_->readout())); });
    // Opening and closing share one handler, which asks the board which of the two it was.
    board_->opened.connect(this, [this] { shown_changed(); });
    board_->closed.connect(this, [this] { shown_changed(); });
    board_->title_pops.connect(this, [this] { pop_title(); });
    board_->dish_presented.connect(this, [this](int stars) { pop_stars(stars); });
}

void OrderPanel::enter_tree() {
    LayoutPanel::enter_tree();
    if (!wired()) return;
    // The services are heard from here on, so an order placed before the panel enters the tree
    // does not open the board.
    OrderSystem& orders = services_.order_system();
    orders.order_placed.connect(this, [this](const std::string& guest, const GuestOrder& order) {
        board_->open(guest, order);
    });
    orders.order_failed.connect(this, [this](const std::string&) { board_->fail(); });
    services_.locale().language_changed.connect(this, [this](const std::string&) {
        // A closed board needs no new texts, as opening it refreshes everything.
        if (board_->is_open()) refresh();
    });
    // Sets the columns and margins once now, without waiting for a first resize.
    apply_orientation();
}

StationStageView* OrderPanel::stage() const {
    return stage_;
}

void OrderPanel::set_station_scenes(ReadStoredScene read, const engine::TypeRegistry* types) {
    // `stage_` is null when no layout was adopted, and the scenes are then dropped.
    if (stage_) stage_->set_layout_scenes(std::move(read), types);
}

void OrderPanel::set_coffee_layout(std::unique_ptr<engine::Control> layout) {
    if (coffee_) coffee_->set_layout(std::move(layout));
}

bool OrderPanel::is_shown() const {
    return layer_ && layer_->is_visible();
}

// Brings the panel in line with the board after it opened or closed. The day is held, and ticks
// and key events are taken, for just as long as the board is open.
void OrderPanel::shown_changed() {
    const bool open = board_->is_open();
    services_.game_state().interaction_active = open;
    set_process(open);
    set_process_input(open);
    if (open) {
        layer_->popup();
        // The widgets still hold the last order's contents, so they are filled again for this one.
        refresh();
    } else {
        // refresh() does nothing for a closed board, so the pulse and the pick window have to be
        // ended here.
        stop_pulse();
        pick_layer_->hide();
        layer_->hide();
    }
}

void OrderPanel::process(double dt) {
    if (board_ && board_->is_open()) board_->tick(dt);
}

void OrderPanel::input(const engine::InputEvent& event) {
    // Repeats are dropped, so holding the key down acts once and does not run through several
    // steps.
    if (event.type != engine::InputType::KEY || !event.pressed || event.repeat) return;
    if (event.keycode != SDLK_SPACE && event.keycode != SDLK_RETURN &&
        event.keycode != SDLK_KP_ENTER)
        return;
    if (!is_shown()) return;
    // The key counts as used only if the board did something with it; otherwise it stays free for
    // others.
    if (board_->act() && tree()) tree()->set_input_as_handled();
}

std::string OrderPanel::text(const BoardText& shown) const {
    return told(services_.locale(), shown);
}

// --- what the board shows

void OrderPanel::refresh() {
    // Lets signals and resizes call this at any time; a closed board keeps its old contents.
    if (!wired() || !board_->is_open()) return;
    refresh_header();
    refresh_texts();
    refresh_meter_card();
    refresh_buttons();
    refresh_quality();
    refresh_picker();
    refresh_recipe();
}

void OrderPanel::refresh_header() {
    const OrderBoard& board = *board_;
    portrait_picture_->set_texture_path(board.portrait());
    // The frame around the picture is hidden, not just the picture, so a guest without a portrait
    // leaves no empty frame.
    if (auto* frame = dynamic_cast<engine::CanvasItem*>(portrait_picture_->get_parent()))
        frame->set_visible(!board.portrait().empty());
    order_name_->set_text(board.order_name());
    // The guest line is a BoardText and goes through the locale here; the name, chip and station
    // are set just as the board gives them.
    guest_line_->set_text(text(board.guest_line()));
    serving_->set_text(board.serving_chip());
    station_->set_text(board.station_name());
}

void OrderPanel::refresh_texts() {
    const OrderBoard& board = *board_;
    title_->set_text(text(board.title()));
    if (board.title_popped()) {
        title_->set_font_size_override(TITLE_POP_SIZE);
        title_->set_font_color_override(TITLE_POP_COLOR);
        title_->set_align(engine::TextAlign::CENTER);
    } else {
        title_->set_font_size_override(TITLE_SIZE);
        title_->clear_font_color_override();
        title_->set_align(engine::TextAlign::LEFT);
        // The tween has to stop before the scale is reset, or its next step would set the scale
        // again.
        if (title_pop_) title_pop_->kill();
        title_pop_.reset();
        title_->set_scale({1, 1});
    }
    // A small screen hides the title, so what it alone says moves into the prompt line.
    std::string prompt = text(board.prompt());
    // In portrait a note "A" with a prompt "B" shows as two lines, A above B. If both read the
    // same, the text appears once.
    if (portrait_ && !board.title_note().empty()) {
        const std::string note = text(board.title_note());
        if (note != prompt) prompt = note + "\n" + prompt;
    }
    prompt_->set_text(prompt);
}

void OrderPanel::refresh_meter_card() {
    const OrderBoard& board = *board_;
    meter_title_->set_text(board.meter_title());
    meter_hint_->set_text(text(board.meter_hint()));
    readout_->set_text(text(board.readout()));
    // The chip is white; its tint is the colour of the stars once there are any.
    readout_chip_->set_modulate(board.readout_color());
}

void OrderPanel::refresh_buttons() {
    const OrderBoard& board = *board_;
    // Taken once, so visibility, label and icon come from the same answer.
    const MainAction action = board.main_action();
    main_button_->set_visible(action.visible);
    main_button_->set_text(action.label);
    main_button_->set_icon_path(action.icon);
    retry_button_->set_visible(board.retry_visible());
    cancel_button_->set_visible(board.cancel_visible());
    art_hint_button_->set_visible(board.art_hint_visible());
    recipe_button_->set_text(board.recipe_button_label());
}

void OrderPanel::refresh_quality() {
    const OrderBoard& board = *board_;
    const bool shown = board.dish_shown();
    quality_->set_modulate(Color(1, 1, 1, shown ? 1.0f : QUALITY_IDLE_ALPHA));
    verdict_->set_text(text(board.verdict()));
    verdict_->set_visible(!portrait_);
    for (size_t i = 0; i < star_marks_.size(); ++i) {
        // With two stars, marks 0 and 1 turn gold and mark 2 stays empty. Until the dish is shown
        // all of them are empty, whatever stars() says.
        const bool filled = shown && static_cast<int>(i) < board.stars();
        star_marks_[i]->set_font_color_override(filled ? STAR_GOLD : STAR_EMPTY);
    }
    // A pop that is cut short can leave a star at scale 0, so after stopping the tweens each mark
    // goes back to full size.
    if (!shown) {
        for (const auto& tween : star_pops_) tween->kill();
        star_pops_.clear();
        for (engine::Label* mark : star_marks_) mark->set_scale({1, 1});
    }
}

// Updates the pick button, its pulse, the tabs, both rows of tiles and the pick window. The board
// decides whether the window is open; the last step makes the layer follow.
void OrderPanel::refresh_picker() {
    const OrderBoard& board = *board_;
    const bool button = board.pick_button_visible();
    pick_button_->set_visible(button);
    pick_button_->set_text(board.pick_button_label());
    pick_button_->set_theme_type_variation(board.choice_pending() ? "PrimaryButton" : "IconButton");
    pick_title_->set_text(board.pick_button_label());
    // The window covers the board's title, so what the title alone says shows here too.
    pick_note_->set_visible(!board.title_note().empty());
    pick_note_->set_text(text(board.title_note()));
    // The button pulses while a choice is due, the window is closed and the button can be seen.
    const bool pulse = board.choice_pending() && !board.picker_shown() && button;
    // A pulse that is already running and still wanted passes both tests untouched, so repeated
    // refreshes do not start it over. A new one goes through stop_pulse() first, which resets the
    // scale.
    if (pulse != pulsing_ || !pulse) stop_pulse();
    if (pulse && !pulsing_) start_pulse();

    tabs_->set_visible(board.tabs_shown());
    if (board.tabs_shown()) rebuild_tabs();
    grid_scroll_->set_visible(board.grid_shown());
    const std::vector<PickTile> tiles = board.grid();
    // The grid and the milk row each keep their own list of shown ids, so a change in one does not
    // rebuild the other.
    rebuild_tiles(*grid_, tiles, false, grid_ids_);
    milks_->set_visible(board.milk_row_shown());
    const std::vector<PickTile> milks = board.milk_row();
    rebuild_tiles(*milks_, milks, true, milk_ids_);

    // Compares with the layer's present state, so popup() runs when the window opens and not on
    // each refresh while it is up.
    if (board.picker_shown() && !pick_layer_->is_visible())
        pick_layer_->popup();
    else if (!board.picker_shown() && pick_layer_->is_visible())
        pick_layer_->hide();
}

void OrderPanel::rebuild_tabs() {
    const std::vector<TabChip> chips = board_->tabs();
    // Unequal sizes make `same` false at once and the loop never starts, so no index runs past the
    // end of `tab_chips_`.
    bool same = chips.size() == tab_chips_.size();
    for (size_t i = 0; same && i < chips.size(); ++i)
        same = chips[i].key == tab_chips_[i].key && chips[i].active == tab_chips_[i].active;
    if (same && !tabs_->children().empty()) return;
    tab_chips_ = chips;
    clear_children(*tabs_);
    for (const TabChip& chip : chips) {
        auto* tab = tabs_->make_child<engine::Button>(chip.key, chip.label);
        tab->set_theme_type_variation(chip.active ? "TabChipActive" : "TabChip");
        // Copied for the handler, since `chips` is gone when this method returns.
        const std::string key = chip.key;
        tab->pressed.connect(this, [this, key] { board_->choose_tab(key); });
    }
}

// A tile per pick: the picture above its name; rebuilt only when the ids change.
void OrderPanel::rebuild_tiles(engine::Control& row, const std::vector<PickTile>& tiles, bool milk,
                               std::vector<std::string>& shown_ids) {
    // The ids are compared in order, so the same picks in another order also cause a rebuild.
    // Otherwise the buttons stay and just their tints change.
    std::vector<std::string> ids;
    for (const PickTile& tile : tiles) ids.push_back(tile.id);
    // The count is tested too: with no tiles and an empty `shown_ids`, the ids match, yet children
    // already in the row still have to be cleared.
    if (ids != shown_ids || row.children().size() != tiles.size()) {
        shown_ids = ids;
        clear_children(row);
        for (const PickTile& tile : tiles) {
            auto* button = row.make_child<engine::Button>(tile.id);
            button->set_theme_type_variation("PickTile");
            // The height adds up as 6 above the icon, the icon, a gap of 2, 20 for the name and 6
            // below it: TILE_ICON + 34. The width leaves 6 on each side of the icon.
            button->set_custom_minimum_size({TILE_ICON + 12.0f, TILE_ICON + 34.0f});
            auto* icon = button->make_child<engine::TextureRect>("Icon");
            // Lets the press reach the button underneath; the name label does the same.
            icon->set_mouse_filter(engine::MouseFilter::IGNORE);
            icon->set_anchors_preset(engine::LayoutPreset::CENTER_TOP);
            icon->set_expand(true);
            icon->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
            // Measured from the anchor at the top centre, so half the icon lies on each side of
            // it.
            icon->set_offset(engine::SIDE_LEFT, -TILE_ICON / 2.0f);
            icon->set_offset(engine::SIDE_RIGHT, TILE_ICON / 2.0f);
            icon->set_offset(engine::SIDE_TOP, 6.0f);
            icon->set_offset(engine::SIDE_BOTTOM, 6.0f + TILE_ICON);
            icon->set_texture_path(tile.icon);
            auto* name = button->make_child<engine::Label>("Name", tile.label);
            name->set_mouse_filter(engine::MouseFilter::IGNORE);
            name->set_anchors_preset(engine::LayoutPreset::BOTTOM_WIDE);
            name->set_offset(engine::SIDE_TOP, -26.0f);
            name->set_offset(engine::SIDE_BOTTOM, -6.0f);
            name->set_align(engine::TextAlign::CENTER);
            name->set_font_size_override(TILE_NAME_SIZE);
            // A name wider than the tile is cut short with dots.
            name->set_ellipsis(true);
            // Copied because the handler outlives the caller's list of tiles.
            const std::string id = tile.id;
            if (milk)
                button->pressed.connect(this, [this, id] { board_->choose_milk(id); });
            else
                button->pressed.connect(this, [this, id] { board_->toggle_ingredient(id); });
        }
    }
    // Runs on every call, outside the rebuild, because a pick can change its shade while the ids
    // stay the same.
    shade_tiles(row, tiles);
}

void OrderPanel::shade_tiles(engine::Control& row, const std::vector<PickTile>& tiles) {
    // Finds each button by the id it was named after in rebuild_tiles(); an id without a button is
    // skipped.
    for (const PickTile& tile : tiles)
        if (auto* button = row.get_node_as<engine::Button>(tile.id))
            button->set_modulate(shade_color(tile.shade));
}

void OrderPanel::refresh_recipe() {
    const OrderBoard& board = *board_;
    recipe_card_->set_visible(board.recipe_open());
    // A closed card keeps its old chips; they are replaced by the first refresh after it opens.
    if (!board.recipe_open()) return;
    clear_children(*recipe_chips_);
    int index = 0;
    for (const RecipeChip& chip : board.recipe_chips()) {
        // Numbered names stay distinct even when a recipe has the same ingredient twice.
        auto* panel =
            recipe_chips_->make_child<engine::PanelContainer>("Chip" + std::to_string(index++));
        panel->set_theme_type_variation("Chip");
        auto* row = panel->make_child<engine::HBoxContainer>("Row");
        row->set_separation(4);
        if (!chip.icon.empty()) {
            auto* icon = row->make_child<engine::TextureRect>("Icon");
            icon->set_custom_minimum_size({CHIP_ICON, CHIP_ICON});
            icon->set_expand(true);
            icon->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
            icon->set_texture_path(chip.icon);
        }
        auto* name = row->make_child<engine::Label>("Name", chip.name);
        name->set_theme_type_variation("ChipLabel");
        name->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    }
}

// --- motion

void OrderPanel::pop_title() {
    // Tweens come from the tree; outside one the title simply stays at its present scale.
    if (!tree()) return;
    // Scaling turns around the pivot, so it is set to the middle of the size the title has now.
    title_->set_pivot_offset(title_->size() / 2.0f);
    if (title_pop_) title_pop_->kill();
    title_pop_ = tree()->create_tween(this);
    engine::Label* title = title_;
    title_pop_->tween_value(
        TITLE_POP_FROM, 1.0, TITLE_POP_SECONDS,
        [title](double s) {
            title->set_scale({static_cast<float>(s), static_cast<float>(s)});
        },
        engine::EaseType::BACK_OUT);
}

// The star count is not used: all marks pop, and refresh_quality() decides which of them are gold.
void OrderPanel::pop_stars(int) {
    if (!tree()) return;
    // Stops the pops of an earlier dish, which would otherwise set the same scales as the new
    // ones.
    for (const auto& tween : star_pops_) tween->kill();
    star_pops_.clear();
    for (size_t i = 0; i < star_marks_.size(); ++i) {
        engine::Label* mark = star_marks_[i];
        mark->set_pivot_offset(mark->size() / 2.0f);
        // Shrunk to nothing at once, so a star that is still waiting for its turn does not show.
        mark->set_scale({0, 0});
        auto tween = tree()->create_tween(this);
        star_pops_.push_back(tween);
        // Mark 0 starts right away, mark 1 after one stagger and mark 2 after two, so they pop
        // from first to last.
        tween->tween_interval(STAR_POP_STAGGER * static_cast<double>(i));
        tween->tween_value(
            0.0, 1.0, STAR_POP_SECONDS,
            [mark](double s) {
                mark->set_scale({static_cast<float>(s), static_cast<float>(s)});
            },
            engine::EaseType::BACK_OUT);
    }
}

void OrderPanel::start_pulse() {
    if (!tree()) return;
    // Set after the tree test, so a pulse that could not start is tried again at the next refresh.
    pulsing_ = true;
    pick_button_->set_pivot_offset(pick_button_->size() / 2.0f);
    engine::Button* button = pick_button_;
    auto grow = [button](double s) {
        button->set_scale({static_cast<float>(s), static_cast<float>(s)});
    };
    pulse_ = tree()->create_tween(this);
    // Grows to PULSE_SCALE and then shrinks back to 1, so each round begins at the scale where the
    // last one ended.
    pulse_->tween_value(1.0, PULSE_SCALE, PULSE_SECONDS, grow, engine::EaseType::SINE_IN_OUT);
    pulse_->tween_value(PULSE_SCALE, 1.0, PULSE_SECONDS, grow, engine::EaseType::SINE_IN_OUT);
    pulse_->set_loops(0);
}

void OrderPanel::stop_pulse() {
    // Stopped before the scale is reset, so no later step can undo it. Calling this with no pulse
    // running just sets the scale to 1.
    if (pulse_) pulse_->kill();
    pulse_.reset();
    pulsing_ = false;
    if (pick_button_) pick_button_->set_scale({1, 1});
}

// A window taller than wide stacks the board's two columns and hides its title and
// verdict; the pick window keeps narrower margins.
void OrderPanel::apply_orientation() {
    if (!wired()) return;
    // A square panel counts as landscape.
    const bool portrait = size().y > size().x;
    // The column count is tested as well, so a call is not skipped when `portrait_` already has
    // the right value but the layout still has another number of columns.
    if (portrait == portrait_ && body_->columns() == (portrait ? 1 : 2)) return;
    portrait_ = portrait;
    body_->set_columns(portrait ? 1 : 2);
    title_->set_visible(!portrait);
    // The stage picture at its full size beside the controls; above them, at half size.
    stage_slot_->set_custom_minimum_size(portrait ? Vec2{0.0f, STAGE_HEIGHT_PORTRAIT}
                                                  : Vec2{STAGE_WIDTH, STAGE_HEIGHT});
    // In portrait the side column lies below the stage and needs no width of its own.
    side_->set_custom_minimum_size(portrait ? Vec2{} : Vec2{SIDE_WIDTH, 0.0f});
    const float x = portrait ? PICK_MARGIN_X_PORTRAIT : PICK_MARGIN_X;
    const float y = portrait ? PICK_MARGIN_Y_PORTRAIT : PICK_MARGIN_Y;
    pick_margin_->set_margin(engine::SIDE_LEFT, x);
    pick_margin_->set_margin(engine::SIDE_RIGHT, x);
    pick_margin_->set_margin(engine::SIDE_TOP, y);
    pick_margin_->set_margin(engine::SIDE_BOTTOM, y);
    grid_->set_columns(portrait ? GRID_COLUMNS_PORTRAIT : GRID_COLUMNS);
    // The prompt and the verdict depend on `portrait_`, so an open board is shown again after a
    // turn.
    if (board_->is_open()) refresh();
}

// --- scripts

bool OrderPanel::begin_scripted_order(std::string_view argument) {
    // The argument is a guest id and an item id, then optional flags.
    const std::vector<std::string> words = words_of(argument);
    if (words.size() < 2) {
        engine::log_warn(LOG, "begin_order wants a guest and an item");
        return false;
    }
    GameState& state = services_.game_state();
    const Record item = state.get_menu_item_by_id(words[1]);
    if (item.empty()) {
        engine::log_warn(LOG, "begin_order: no menu item " + words[1]);
        return false;
    }
    const Record& guest = services_.character_manager().get_character_data(words[0]);
    GuestOrder order =
        order_from_menu(item, state.is_food_item(item), guest, state.catalogue(), state.inventory);
    // Flags may come in any order and unknown ones are ignored: "guest latte iced golden" sets
    // both the serving and `golden`.
    for (size_t i = 2; i < words.size(); ++i) {
        if (words[i] == "golden") order.golden = true;
        if (words[i] == "iced") order.serving = "iced";
    }
    // The board is not opened from here; that happens in the handler of `order_placed`.
    services_.order_system().begin_order(words[0], order);
    return true;
}

bool OrderPanel::automation_call(std::string_view action, std::string_view argument) {
    if (action == "begin_order") return begin_scripted_order(argument);
    return false;
}

std::optional<std::string> OrderPanel::automation_property(std::string_view name) const {
    // Indexed by the value of the board's phase, so the names have to follow the order of that
    // enum.
    static constexpr const char* PHASES[] = {"SELECT", "MILK",   "READY",   "ADDING", "TIMING",
                                             "PREP",   "COFFEE", "COOKING", "ICE",    "DONE"};
    if (name == "phase") return PHASES[static_cast<int>(board_->phase())];
    if (name == "open") return board_->is_open() ? "true" : "false";
    if (name == "station") return board_->station();
    if (name == "stars") return std::to_string(board_->stars());
    if (name == "interaction_active")
        return services_.game_state().interaction_active ? "true" : "false";
    if (name == "current_guest") return services_.order_system().get_current_character_id();
    // "shade:ID", how the pick of an ingredient or milk is tinted.
    if (name.rfind(SHADE_PROPERTY, 0) == 0) {
        // What follows the prefix is the id: "shade:milk" asks for "milk".
        const std::string_view id = name.substr(std::string_view(SHADE_PROPERTY).size());
        std::vector<PickTile> tiles = board_->grid();
        const std::vector<PickTile> milks = board_->milk_row();
        // The grid's tiles come first, so an id found in both rows answers with its shade in the
        // grid.
        tiles.insert(tiles.end(), milks.begin(), milks.end());
        for (const PickTile& tile : tiles)
            if (tile.id == id) return SHADE_NAMES[static_cast<int>(tile.shade)];
        // Tells a pick that is not on offer apart from one with the plain shade.
        return "none";
    }
    // What the last Serve handed the order service, until the floor takes it.
    const std::optional<ServePayload>& prepared = services_.order_system().prepared();
    if (name == "prepared") return prepared ? prepared->item_id : "";
    // With nothing prepared, the names below are passed on to the base class, while "prepared"
    // itself answers "".
    if (prepared) {
        if (name == "prepared_accuracy") {
            // A stream writes 0.85 as "0.85", where std::to_string would give "0.850000".
            std::ostringstream out;
            out << prepared->accuracy;
            return out.str();
        }
        if (name == "prepared_milk") return prepared->milk;
        if (name == "prepared_correct_milk") return prepared->correct_milk ? "true" : "false";
        if (name == "prepared_recipe_used") return prepared->recipe_used ? "true" : "false";
        if (name == "prepared_by_hand") return prepared->by_hand ? "true" : "false";
    }
    return LayoutPanel::automation_property(name);
}

}  // namespace game
