/*
 * Builds the display from a loaded layout, wires its buttons and carries out what they ask for.
 * The constructor adopts the layout first, and only then adds the buttons, dots and bars the
 * layout does not hold, since these hang on parts found in it. Presses go out to panels and rooms
 * found by group in the scene tree, to the save system, or to the tutorial, whose answers pass
 * through apply_tutorial(). Toasts and order tickets come in from other code and do nothing while
 * the display is unwired.
 */
#include "game/ui/hud.h"

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/cafe/cafe_room.h"
#include "game/cafe/resting_room.h"
#include "game/decor/decoration_system.h"
#include "game/guests/character_manager.h"
#include "game/save/save_and_quit.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/ui/hud_bar.h"
#include "game/ui/hud_rules.h"
#include "game/ui/order_ticket.h"
#include "game/world/openable_panel.h"

namespace game {

namespace {

constexpr const char* LOG = "HUD";
constexpr const char* TOP_BAR = "TopBar/";
constexpr const char* ICON_ROW = "TopBar/IconRow/";
constexpr const char* SCENE_BUTTONS[] = {"Decorate", "Journal",  "Shop",    "Items",
                                         "Rest",     "Settings", "SaveExit"};
constexpr engine::Color DOT_COLOUR{0.925f, 0.49f, 0.592f};

TicketGuest ticket_guest(const CharacterManager& guests, const std::string& guest_id) {
    const Record& data = guests.get_character_data(guest_id);
    TicketGuest guest;
    guest.id = guest_id;
    guest.name = record_text(data, "name", guest_id);
    guest.species = record_text(data, "species");
    guest.portrait = guests.get_display_texture(guest_id);
    return guest;
}

// A room without edit mode yet is left alone.
template <class Room>
void toggle_edit(Room& room) {
    // This has to stay in a template: only there does a missing toggle_edit_mode() make the test
    // false and drop the call, rather than fail to compile.
    if constexpr (requires { room.toggle_edit_mode(); }) room.toggle_edit_mode();
}

}  // namespace

// Members are built in the order the class declares them, so facts_ must stay declared ahead of
// toasts_, which is built from it.
HUD::HUD(Services& services, std::unique_ptr<engine::Control> layout)
    : LayoutPanel("HUD", LOG, "layout"),
      services_(services),
      facts_(services),
      toasts_(facts_, translator(services.locale())) {
    add_to_group(GROUP);
    if (!adopt_layout(std::move(layout), "no display layout; the display stays empty")) return;
    // Comes before set_menu_open() below, which uses the menu button made here without checking
    // it.
    wire_buttons();
    build_plates();
    // Whatever the scene left on the rail is not a guest's.
    rail_->remove_all_children();
    toast_box_->hide();
    auto* toast_layer = make_child<engine::CanvasLayer>(TOAST_LAYER);
    toast_layer->set_layer(TOAST_LAYER_INDEX);
    // remove_child() hands over ownership and the new layer takes it, so toast_box_ and
    // toast_text_ go on pointing at the same live nodes.
    toast_layer->add_child(toast_box_->get_parent()->remove_child(toast_box_));
    hint_bar_->hide();
    subscribe();
    set_menu_open(false);
    // A panel that pauses the game still puts the hint away.
    set_process_mode(engine::ProcessMode::ALWAYS);
    set_process(true);
    show_top_bar();
    show_stamina();
    show_buttons();
}

HUD::~HUD() = default;

void HUD::find_parts(LayoutParts& parts) {
    parts.find(toast_box_, "Toast");
    parts.find(toast_text_, "Toast/Text");
    parts.find(rail_, "BottomBar/Rail");
    parts.find(bottom_bar_, "BottomBar");
    parts.find(info_bar_, "InfoBar");
    parts.find(info_line_, "InfoBar/InfoLine");
    parts.find(top_bar_, "TopBar");
    parts.find(heart_plate_, std::string(TOP_BAR) + "HeartPlate");
    parts.find(icon_row_, std::string(TOP_BAR) + "IconRow");
    parts.find(hint_bar_, "HintBar");
    parts.find(hint_icon_, "HintBar/Row/Icon");
    parts.find(hint_text_, "HintBar/Row/Text");
    parts.find(hint_close_, "HintBar/Row/Close");
    parts.find(arrivals_, "Arrivals");
    // Indexing the map adds an empty entry that find() then fills; map entries do not move as
    // later names are added.
    for (const char* name : SCENE_BUTTONS) parts.find(buttons_[name], std::string(ICON_ROW) + name);
    rest_ = buttons_["Rest"];
    for (int i = 0; i < HEART_MARKS; ++i) {
        engine::TextureRect* heart = nullptr;
        // The local pointer is copied into hearts_ straight after the lookup, for Heart0 up to
        // Heart4, so the list keeps the order of the marks.
        parts.find(heart, std::string(TOP_BAR) + "HeartPlate/Hearts/Heart" + std::to_string(i));
        hearts_.push_back(heart);
    }
    // Without the gold plate there is nothing to build the other two on.
    gold_plate_ = get_node_as<engine::Control>("HudLayout/TopBar/GoldPlate");
    if (gold_plate_) gold_value_ = gold_plate_->get_node_as<engine::Label>("Row/Value");
    comfort_plate_ = get_node_as<engine::Control>("HudLayout/TopBar/ComfortPlate");
    stamina_plate_ = get_node_as<engine::Control>("HudLayout/TopBar/StaminaPlate");
}

engine::Button* HUD::build_button(const char* name, const char* caption, const char* tooltip,
                                  engine::Button* before) {
    // The new button is appended to the row and then moved to the index of `before`, which must
    // therefore already be in the same row. Quests, for instance, takes the place where Journal
    // stood.
    auto* button = icon_row_->make_child<engine::Button>(name, caption);
    icon_row_->move_child(button, before->get_index());
    button->set_tooltip_text(tooltip);
    button->set_theme_type_variation(BUTTON_STYLE);
    button->set_focus_mode(engine::FocusMode::NONE);
    buttons_[name] = button;
    return button;
}

void HUD::wire_buttons() {
    buttons_["Decorate"]->pressed.connect(this, [this] {
        // Without a scene tree there are no groups to search, so the press does nothing.
        if (!tree()) return;
        for (CafeRoom* room : tree()->nodes_in_group<CafeRoom>(CafeRoom::DECOR_GROUP))
            toggle_edit(*room);
    });
    buttons_["Journal"]->pressed.connect(this, [this] { journal_pressed(); });
    buttons_["Shop"]->pressed.connect(this, [this] { open_panel<OpenablePanel>("shop"); });
    buttons_["Items"]->pressed.connect(this, [this] { open_panel<OpenablePanel>("items_panel"); });
    buttons_["Settings"]->pressed.connect(this,
                                          [this] { open_panel<OpenablePanel>("settings_panel"); });
    buttons_["SaveExit"]->pressed.connect(this, [this] { save_and_exit(); });
    rest_->pressed.connect(this, [this] { rest_pressed(); });
    // dismiss() only reports what changed; apply_tutorial() has to receive it for the story and
    // the bar to follow.
    hint_close_->pressed.connect(this, [this] { apply_tutorial(tutorial_.dismiss()); });

    engine::Button* quests =
        build_button(QUESTS_NODE, "📜", "Quests & Favours", buttons_["Journal"]);
    quests->pressed.connect(this, [this] { open_panel<OpenablePanel>("quest_panel"); });
    engine::Button* camera = build_button(CAMERA_NODE, "📷", "Album & Camera", buttons_["Shop"]);
    camera->pressed.connect(this, [this] { open_panel<OpenablePanel>("album_panel"); });
    pilot_ = build_button(PILOT_NODE, PILOT_CAPTION, PILOT_TOOLTIP, rest_);
    pilot_->set_toggle_mode(true);
    pilot_->toggled.connect(this, [this](bool on) { pilot_toggled(on); });

    // Last on the bar's right, outside the row it opens.
    menu_ = top_bar_->make_child<engine::Button>(MENU_NODE, "☰");
    menu_->set_tooltip_text("Menu");
    menu_->set_focus_mode(engine::FocusMode::NONE);
    menu_->pressed.connect(this, [this] { set_menu_open(!menu_open_); });
    // Runs last because add_dot() uses its button unchecked, and Quests and Menu exist only from
    // the lines above.
    for (const char* name : {"Journal", "Items", QUESTS_NODE, MENU_NODE}) add_dot(button(name));
}

void HUD::add_dot(engine::Button* on) {
    auto* dot = on->make_child<engine::Label>(DOT_NODE, "●");
    dot->set_auto_translate(false);
    dot->set_font_size_override(16);
    dot->set_font_color_override(DOT_COLOUR);
    // Lets a click on the dot reach the button beneath it.
    dot->set_mouse_filter(engine::MouseFilter::IGNORE);
    dot->set_anchors_preset(engine::LayoutPreset::TOP_RIGHT);
    // Measured from the button's top right corner: the dot takes the last 12 units of its width
    // and starts 8 above its top edge.
    dot->set_offset(engine::SIDE_LEFT, -12);
    dot->set_offset(engine::SIDE_RIGHT, 0);
    dot->set_offset(engine::SIDE_TOP, -8);
    dot->set_z_index(1);
    dot->hide();
}

void HUD::build_plates() {
    if (gold_plate_) {
        if (auto* coin = gold_plate_->get_node_as<engine::TextureRect>("Row/Icon"))
            coin->set_texture_path("assets/sprites/hud/coin.png");
    }
    // Turns a plate with a number into one with a bar: the icon is hidden, the caption shown, and
    // the value label taken out of the row before the bar joins it. A missing plate gives a null
    // bar.
    const auto bar_plate = [](engine::Control* plate, const char* caption, HudBar::Growth growth,
                              const char* bar_name) -> HudBar* {
        if (!plate) return nullptr;
        if (auto* icon = plate->get_node_as<engine::Control>("Row/Icon")) icon->hide();
        if (auto* label = plate->get_node_as<engine::Label>("Row/Caption")) {
            label->set_text(caption);
            label->show();
        }
        engine::Node* row = plate->get_node("Row");
        if (engine::Node* value = row->find_child("Value")) row->remove_child(value);
        return row->make_child<HudBar>(bar_name, growth);
    };
    if (!gold_plate_) {
        for (engine::Control* plate : {comfort_plate_, stamina_plate_})
            if (plate) plate->hide();
        return;
    }
    comfort_bar_ = bar_plate(comfort_plate_, "Comfort", HudBar::Growth::FROM_CENTRE, "ComfortBar");
    stamina_bar_ = bar_plate(stamina_plate_, "⚡", HudBar::Growth::FROM_LEFT, "StaminaBar");
}

engine::Button* HUD::button(const std::string& name) const {
    const auto it = buttons_.find(name);
    if (it != buttons_.end()) return it->second;
    // The menu button sits outside the icon row and is not in the map, so it is matched by name
    // here.
    return name == MENU_NODE ? menu_ : nullptr;
}

engine::Control* HUD::dot(const std::string& button_name) const {
    engine::Button* on = button(button_name);
    return on ? on->get_node_as<engine::Control>(DOT_NODE) : nullptr;
}

void HUD::set_menu_open(bool open) {
    menu_open_ = open;
    const IconMenuLook look = icon_menu_look(open);
    icon_row_->set_visible(look.icon_row);
    // The gold, comfort and stamina plates are optional in the layout, hence the null check.
    for (engine::Control* plate : {gold_plate_, heart_plate_, comfort_plate_, stamina_plate_})
        if (plate) plate->set_visible(look.status_plates);
    menu_->set_theme_type_variation(look.menu_style);
}

// Opens the first panel of the group that has the given type; with no tree or no such panel the
// press has no effect.
template <class Panel>
void HUD::open_panel(const char* group) {
    if (!tree()) return;
    if (auto* panel = tree()->first_in_group<Panel>(group)) panel->open();
}

void HUD::journal_pressed() {
    // One press satisfies both flags, and they are set whether or not a journal panel is found to
    // open.
    tutorial_.flags().recipes_opened = true;
    tutorial_.flags().journal_opened = true;
    open_panel<OpenablePanel>("journal");
}

void HUD::rest_pressed() {
    // The tutorial hears of the press before the room acts on it, so the step counts even when no
    // resting room is in the tree.
    apply_tutorial(tutorial_.rest_pressed(services_.game_state().tutorial_seen));
    if (!tree()) return;
    if (auto* room = tree()->first_in_group<RestingRoom>(RestingRoom::GROUP)) room->rest();
}

// Leaves only once the story is kept: a failed save stays in the game, where the last
// good save is still on disk.
void HUD::save_and_exit() {
    const KeptStory kept = keep_story(services_.save_system());
    const Locale& locale = services_.locale();
    // Outside a browser `saved` alone decides. In a browser a story saved but not flushed counts
    // as failed, so the player is not told to close the tab.
    if (!kept.saved || (exit_.in_browser && !kept.flushed)) {
        flash_toast(locale.t(SAVE_FAILED_TOAST));
        return;
    }
    if (exit_.in_browser) {
        // Set before the first look at the storage: if the flush is still running, the flag stays
        // up and the verdict remains owed; if it has settled, the toast comes at once.
        awaiting_storage_ = true;
        show_storage_verdict();
        return;
    }
    // With no quit function set, the story is saved and the game simply goes on.
    if (exit_.quit) exit_.quit();
}

// A closed tab loses what the browser's storage has not written back yet, so the page
// says the tab may close only once its flush is done.
void HUD::show_storage_verdict() {
    const engine::StorageFlush state =
        exit_.storage ? exit_.storage() : engine::browser_storage_state();
    if (state == engine::StorageFlush::RUNNING) return;
    awaiting_storage_ = false;
    const Locale& locale = services_.locale();
    // Whatever settled state is not KEPT is told as a failure.
    flash_toast(
        locale.t(state == engine::StorageFlush::KEPT ? SAVED_IN_BROWSER_TOAST : SAVE_FAILED_TOAST));
}

void HUD::pilot_toggled(bool on) {
    // Written straight into the game state, so the mode holds from the press on and the toast only
    // reports it.
    services_.game_state().pilot_mode = on;
    flash_toast(services_.locale().t(pilot_toast(on)));
}

void HUD::flash_toast(const std::string& text) {
    // An unwired display has no toast label to write to. The text is shown as given, so callers
    // translate it first, as those here do.
    if (!wired()) return;
    toast_state_.show(text);
    toast_text_->set_text(text);
    show_toast();
}

void HUD::show_toast() {
    toast_box_->set_visible(toast_state_.visible());
    // White leaves the toast's colours as they are, and only the alpha follows the fade.
    toast_box_->set_modulate(engine::Color(1, 1, 1, float(toast_state_.opacity())));
}

OrderTicket* HUD::ticket(const std::string& guest_id) const {
    // Tickets are found by node name, which is the guest's id. The rail is null in an unwired
    // display, so the calls built on this lookup need no check of their own.
    return rail_ ? dynamic_cast<OrderTicket*>(rail_->find_child(guest_id)) : nullptr;
}

// Tickets go at once rather than at the frame's end, so a ticket made again for the
// same guest in the same frame is still named after the guest.
void HUD::add_order_ticket(const std::string& guest_id, const GuestOrder& order) {
    if (!wired()) return;
    // Clears any earlier ticket of this guest, so a repeated order replaces the old one instead of
    // standing beside it.
    remove_order_ticket(guest_id);
    rail_->add_child(
        std::make_unique<OrderTicket>(ticket_guest(services_.character_manager(), guest_id), order,
                                      translator(services_.locale())));
}

void HUD::update_ticket_patience(const std::string& guest_id, double fraction) {
    if (OrderTicket* found = ticket(guest_id)) found->set_patience(fraction);
}

void HUD::set_ticket_ready(const std::string& guest_id) {
    if (OrderTicket* found = ticket(guest_id)) found->set_ready();
}

void HUD::remove_order_ticket(const std::string& guest_id) {
    if (OrderTicket* found = ticket(guest_id)) rail_->remove_child(found);
}

void HUD::clear_order_tickets() {
    // Does not go through ticket(), so it has to check for a missing rail itself.
    if (!rail_) return;
    rail_->remove_all_children();
}

}  // namespace game
