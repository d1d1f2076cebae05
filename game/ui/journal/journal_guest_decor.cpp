/*
 * Runs the page on which the player sticks pictures onto a guest's spread, and the box the
 * pictures are taken from. entries_ holds the shown guest's pieces and gestures_ is built over it:
 * pointer events pass from DecorSpread through spread_input to gestures_, and apply turns the
 * result into sound, saving and redrawing. Pieces are stored by kind and id, and their pictures
 * are looked up again at each drawing. The materials box is thrown away and rebuilt on every
 * change of tab or filter, so its pointers are null in between.
 */
#include "game/ui/journal/journal_guest_decor.h"

#include "engine/core/input_event.h"
#include "engine/ui/button.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/progress/photo_system.h"
#include "game/progress/relationship_system.h"
#include "game/sound/sfx.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/ui/journal/journal_constants.h"
#include "game/ui/journal/journal_shared.h"
#include "game/ui/journal/journal_tap.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace game {

namespace {

using engine::Vec2;

// Starts at 1016, so the tab overlaps the spread's right edge at 1022 by 6 units.
constexpr engine::Rect2 TOGGLE_RECT{journal::SPREAD.position.x + journal::SPREAD.size.x - 6, 300,
                                    34, 102};
constexpr engine::Rect2 BOX_DEFAULT{1032, 133, 194, 441};
// The part of the panel art that is shown, about twice the size of the box it is scaled into.
constexpr engine::Rect2 PANEL_ART_REGION{2064, 0, 387, 881};
// This and the next two are measured from the box's corner, since the tabs, chips and grid are its
// children.
constexpr engine::Rect2 TABS_DEFAULT{8, 34, 180, 38};
constexpr engine::Rect2 FILTERS_DEFAULT{6, 66, 182, 22};
constexpr engine::Rect2 GRID_DEFAULT{10, 91, 178, 330};
// Three slots and the two gaps of 2 set in build_grid make 178, exactly the width of GRID_DEFAULT.
// A change here needs that width or the column count changed with it.
constexpr float SLOT_SIDE = 58;
constexpr float GRID_GAP = 3;
// The list is wider than its area by its scroll lane, which the rail and knob stand in.
constexpr float LIST_EXTRA_WIDTH = 21;
constexpr float RAIL_LANE = 19;
// Centres the rail in its lane: 3.5 + 12 + 3.5 is 19.
constexpr float RAIL_INSET = 3.5f;
constexpr float RAIL_WIDTH = 12;
// The height at the rail art's top and bottom that keeps its shape while the middle stretches.
constexpr float RAIL_CAP = 20;
constexpr engine::Color FILTER_INK{0.42f, 0.302f, 0.212f, 1};
constexpr float PREVIEW_ALPHA = 0.75f;

// Takes the spread's pointer input for the page; releases come back to it wherever the
// pointer is, as the Gui hands a release to the control that took the press.
class DecorSpread : public engine::Control {
  public:
    explicit DecorSpread(JournalGuestDecor& page) : Control("SpreadArea"), page_(page) {
        set_clip_contents(true);
    }
    bool gui_input(const engine::InputEvent& event) override { return page_.spread_input(event); }

  private:
    JournalGuestDecor& page_;
};

std::string art(std::string_view file) {
    return std::string(JournalGuestDecor::ART_DIR) + std::string(file);
}

// Entries that are not objects are left out, while one without an id comes through as an empty
// string.
std::vector<std::string> ids_of(const Record& list) {
    std::vector<std::string> out;
    if (!list.is_array()) return out;
    for (const Record& r : list)
        if (r.is_object()) out.push_back(r.value("id", std::string()));
    return out;
}

std::string upper(std::string text) {
    // Works byte by byte. The unsigned char matters, because toupper is undefined for the negative
    // values a plain char may hold in UTF-8 text.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

// Two picture stores are kept for photos, one for pieces on the spread and one for the slots.
// gestures_ gets size_of as a callback, so it can measure a piece without knowing where pictures
// come from.
JournalGuestDecor::JournalGuestDecor(Services& services, std::string name)
    : JournalPage(std::move(name)),
      services_(services),
      photo_pictures_(services.photo_system()),
      photo_thumbs_(services.photo_system()),
      gestures_(entries_, journal::SPREAD.size,
                [this](const JournalDecorEntry& e) { return size_of(e); }) {
    // The page covers other controls, so it lets the pointer through and leaves input to the
    // spread, the pull tab and the box.
    set_mouse_filter(engine::MouseFilter::IGNORE);
    // The long press and the held preview follow the pointer every frame.
    set_process(true);
}

std::string JournalGuestDecor::tr(std::string_view text) const {
    return services_.locale().t(text);
}

void JournalGuestDecor::slot_taken() {
    // A slot without a size would leave the page empty, so it then takes the whole stage.
    if (size().x <= 0 || size().y <= 0) set_rect({{0, 0}, journal::STAGE});
    spread_ = make_child<DecorSpread>(*this);
    spread_->set_rect(journal::SPREAD);
    auto* grid = spread_->make_child<engine::TextureRect>("Grid");
    grid->set_texture_path(art("journal_grid_texture.png"));
    grid->set_expand(true);
    grid->set_stretch_mode(engine::StretchMode::SCALE);
    grid->set_rect({{0, 0}, journal::SPREAD.size});
    grid->set_mouse_filter(engine::MouseFilter::IGNORE);
    // A sibling of the spread with the same rectangle: draw_spread can clear it without losing the
    // grid, and as it ignores the pointer, presses on a piece still reach the spread.
    stickers_ = make_child<engine::Control>("Stickers");
    stickers_->set_rect(journal::SPREAD);
    stickers_->set_clip_contents(true);
    stickers_->set_mouse_filter(engine::MouseFilter::IGNORE);
    // Made outside the two clipped areas, so a held piece stays visible on its way from the box to
    // the spread.
    preview_ = make_child<engine::TextureRect>("HeldPreview");
    preview_->set_mouse_filter(engine::MouseFilter::IGNORE);
    preview_->set_expand(true);
    preview_->set_stretch_mode(engine::StretchMode::SCALE);
    preview_->set_modulate({1, 1, 1, PREVIEW_ALPHA});
    preview_->set_visible(false);
    toggle_ =
        make_child<JournalTap>("Toggle", services_.touch_scroll(), [this] { open_box(true); });
    toggle_->set_rect(TOGGLE_RECT);
    toggle_->set_tooltip_text("Materials");
    auto* toggle_art = toggle_->make_child<engine::TextureRect>("Picture");
    toggle_art->set_texture(JournalShared::tex(*this, art("materials_toggle.png")));
    toggle_art->set_expand(true);
    toggle_art->set_stretch_mode(engine::StretchMode::SCALE);
    toggle_art->set_rect({{0, 0}, TOGGLE_RECT.size});
    toggle_art->set_mouse_filter(engine::MouseFilter::IGNORE);
}

void JournalGuestDecor::refresh(Journal& journal) {
    // The host is kept in book_ because journal_ goes on pointing at it after this call returns.
    book_ = std::make_unique<JournalBookHost>(journal);
    refresh(*book_);
}

void JournalGuestDecor::refresh(JournalHost& journal) {
    journal_ = &journal;
    // The hold ends first, so a piece picked up for one guest is not carried over to the next.
    gestures_.drop_hold();
    // Has to run while guest_ and entries_ still belong together. After the next line the old
    // pieces would be filed under the new guest.
    if (!guest_.empty()) save();
    guest_ = journal.guest_id();
    entries_ = guest_.empty()
                   ? std::vector<JournalDecorEntry>{}
                   : journal::read_decor_list(services_.game_state().journal_decor, guest_);
    draw_spread();
    update_preview();
    build_box();
}

// Gives an invalid region for an unknown kind, a decoration without a path, a photo no longer in
// the album, or a photo asked for before there is a gui. Callers take that as nothing to draw.
engine::TextureRegion JournalGuestDecor::picture(const std::string& kind,
                                                 const std::string& id) const {
    if (kind == "deco") {
        const std::string path = journal::deco_picture_path(id);
        return path.empty() ? engine::TextureRegion{} : JournalShared::tex(*this, art(path));
    }
    if (kind == "item") return JournalShared::tex(*this, services_.game_state().get_item_icon(id));
    if (kind != "photo" || !gui()) return {};
    const std::optional<Record> entry = album_entry(id);
    return entry ? photo_pictures_.get(*entry, gui()->textures()) : engine::TextureRegion{};
}

// Differs from picture only for photos, which come from the thumbnail store.
engine::TextureRegion JournalGuestDecor::slot_picture(const journal::JournalMaterial& m) const {
    if (m.kind != "photo") return picture(m.kind, m.id);
    const std::optional<Record> entry = gui() ? album_entry(m.id) : std::nullopt;
    return entry ? photo_thumbs_.get(*entry, gui()->textures()) : engine::TextureRegion{};
}

// The album as it stands now, so a photo deleted from it stops showing.
std::optional<Record> JournalGuestDecor::album_entry(const std::string& file) const {
    // The album is local to this call, so the matching entry is returned as a copy rather than as
    // a pointer into it.
    const Record album = services_.photo_system().get_photos();
    if (album.is_array())
        for (const Record& photo : album)
            if (photo.is_object() && photo.value("file", std::string()) == file) return photo;
    return std::nullopt;
}

std::optional<Vec2> JournalGuestDecor::picture_px(const std::string& kind,
                                                  const std::string& id) const {
    const engine::TextureRegion pic = picture(kind, id);
    if (!pic.valid()) return std::nullopt;
    return pic.size();
}

std::optional<Vec2> JournalGuestDecor::size_of(const JournalDecorEntry& entry) const {
    // Without a picture there is no size, and gestures_ is told so by nullopt instead of a zero
    // size.
    const std::optional<Vec2> px = picture_px(entry.kind, entry.id);
    if (!px) return std::nullopt;
    return journal::piece_size(entry.kind, *px, entry.scale);
}

journal::MaterialSources JournalGuestDecor::sources() const {
    const GameState& state = services_.game_state();
    const ItemCatalogue& catalogue = state.catalogue();
    journal::MaterialSources s;
    s.keepsakes = state.keepsakes;
    s.owned = state.owned_items;
    // The lambdas hold references to the game state, the catalogue and this page, so the result is
    // meant for use at once, as build_grid does.
    s.is_furniture = [&catalogue](std::string_view id) {
        const Record& r = catalogue.get_furniture_by_id(id);
        return r.is_object() && !r.empty();
    };
    s.decorations = ids_of(catalogue.get_decorations());
    s.furniture = ids_of(catalogue.get_furniture());
    s.drinks = ids_of(catalogue.get_drinks());
    s.food = ids_of(catalogue.get_food());
    s.secret_items = services_.relationship_system().get_unlocked_secret_items();
    s.secret_type = [&state](std::string_view id) -> std::optional<std::string> {
        const Record r = state.get_secret_menu_item_by_id(id);
        // Nullopt stands for an unknown id; a known item without a type gives an empty string
        // instead.
        if (!r.is_object() || r.empty()) return std::nullopt;
        return r.value("type", std::string());
    };
    const Record album = services_.photo_system().get_photos();
    if (album.is_array())
        for (const Record& photo : album)
            if (photo.is_object()) s.photos.push_back(photo.value("file", std::string()));
    // Tests the very picture the slot will show, so a material that passes has something to draw.
    s.has_picture = [this](const journal::JournalMaterial& m) { return slot_picture(m).valid(); };
    return s;
}

void JournalGuestDecor::save() {
    // Without a guest the list would be written under an empty id.
    if (guest_.empty()) return;
    journal::write_decor_list(services_.game_state().journal_decor, guest_, entries_);
}

void JournalGuestDecor::apply(const journal::GestureResult& result) {
    if (result.plop) services_.sfx().play_ui("plop");
    // A resize is stored and redrawn just like a moved piece. Other results leave the saved list
    // alone.
    if (result.redraw || result.resized) {
        save();
        draw_spread();
    }
    // Runs for every result, because a held piece can move or end without the spread itself
    // changing.
    update_preview();
}

// The return value says whether the event was used up. With no guest nothing is, so the spread
// stays inert until someone has been met.
bool JournalGuestDecor::spread_input(const engine::InputEvent& event) {
    if (guest_.empty()) return false;
    const Vec2 p = event.position;
    if (event.type == engine::InputType::PINCH) {
        apply(gestures_.pinch(p, event.pinch_factor));
        return true;
    }
    if (event.type == engine::InputType::WHEEL) {
        // The wheel belongs to the page only while a piece is held; otherwise it is left for
        // others.
        if (!gestures_.held()) return false;
        // Only the direction counts: a wheel value of 3 gives one step up and -0.5 one step down.
        apply(gestures_.wheel(event.wheel.y > 0 ? 1 : event.wheel.y < 0 ? -1 : 0));
        return true;
    }
    if (event.type != engine::InputType::MOUSE_BUTTON) return false;
    if (event.is_button_press(engine::MOUSE_LEFT)) {
        // gestures_ gets the press both in spread units and as the gui's pointer position, the
        // same measure process hands it later on. Without a gui the spread position stands in.
        const Vec2 screen = gui() ? gui()->pointer_position() : p;
        apply(gestures_.left_press(p, screen));
        return true;
    }
    if (event.is_button_release(engine::MOUSE_LEFT)) {
        apply(gestures_.left_release(p));
        return true;
    }
    if (event.is_button_release(engine::MOUSE_RIGHT)) {
        apply(gestures_.right_release(p));
        return true;
    }
    // Other button presses are swallowed here, while their releases pass on.
    return event.pressed;
}

void JournalGuestDecor::process(double dt) {
    // With nothing held there is nothing to follow, so an idle or hidden page costs no lookups or
    // redrawing.
    if (!is_visible_in_tree() || !gestures_.held()) return;
    const Vec2 pointer = gui() ? gui()->pointer_position() : Vec2{};
    apply(gestures_.update(static_cast<float>(dt), pointer));
}

// Rebuilds all pieces from entries_ rather than changing single ones, so it can be called after
// any edit. The hints live in the spread, not among the stickers, and are taken out separately.
void JournalGuestDecor::draw_spread() {
    if (!stickers_ || !spread_) return;
    JournalShared::clear(*stickers_);
    if (engine::Node* hints = spread_->find_child("Hints")) spread_->remove_child(hints);
    // The hints show only on a bare page with empty hands, as they explain how to begin.
    if (entries_.empty() && !gestures_.held()) {
        auto* hints = spread_->make_child<engine::Control>("Hints");
        hints->set_mouse_filter(engine::MouseFilter::IGNORE);
        engine::Label* first = JournalShared::label(
            *hints, "Hint", tr("Drag materials onto the page ♥"), "PinkText", 15);
        // Wrapping first, so that the box keeps its width rather than the line's.
        first->set_autowrap(true);
        first->set_rect({{60, 150}, {260, 120}});
        first->set_align(engine::TextAlign::CENTER);
        engine::Label* second = JournalShared::label(
            *hints, "HowTo", tr("Click to stick · scroll or pinch to resize · hold to remove"),
            "Species", 10);
        second->set_autowrap(true);
        second->set_rect({{40, 260}, {300, 30}});
        second->set_align(engine::TextAlign::CENTER);
    }
    const Vec2 area = journal::SPREAD.size;
    // Later entries are added later and so lie over earlier ones.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const JournalDecorEntry& e = entries_[i];
        const engine::TextureRegion pic = picture(e.kind, e.id);
        // The entry itself stays in the list, so a piece shows again if its picture comes back.
        // Names follow the entry's index, so "Piece3" belongs to entries_[3] even when an earlier
        // one is skipped.
        if (!pic.valid()) continue;
        const Vec2 size = journal::piece_size(e.kind, pic.size(), e.scale);
        auto* piece = stickers_->make_child<engine::TextureRect>("Piece" + std::to_string(i));
        piece->set_texture(pic);
        piece->set_expand(true);
        piece->set_stretch_mode(engine::StretchMode::SCALE);
        piece->set_mouse_filter(engine::MouseFilter::IGNORE);
        // x and y are fractions of the spread and mark the piece's middle. With 0.5 and 0.25 the
        // middle is at (382, 114.5), and a piece of 100 × 60 starts at (332, 84.5).
        const Vec2 centre{static_cast<float>(e.x) * area.x, static_cast<float>(e.y) * area.y};
        piece->set_rect({centre - size / 2, size});
    }
}

void JournalGuestDecor::update_preview() {
    if (!preview_) return;
    const auto& held = gestures_.held();
    if (!held) {
        preview_->set_visible(false);
        return;
    }
    const engine::TextureRegion pic = picture(held->kind, held->id);
    if (!pic.valid()) {
        // The picture can vanish while held, for instance when a photo leaves the album. The hold
        // then ends, so the player is not left with an invisible piece.
        gestures_.end_hold();
        preview_->set_visible(false);
        return;
    }
    const Vec2 size = journal::piece_size(held->kind, pic.size(), held->scale);
    preview_->set_texture(pic);
    // Without a pointer to ask, the piece waits in the middle of the spread, at (640, 357).
    Vec2 pointer = journal::SPREAD.position + journal::SPREAD.size / 2;
    if (gui() && spread_)
        pointer = journal::SPREAD.position + spread_->to_local(gui()->pointer_position());
    // The pointer is turned into the spread's units and moved by the spread's corner, which gives
    // page units. Adding grab_offset keeps the piece where it was gripped instead of jumping its
    // middle to the pointer.
    preview_->set_rect({pointer + held->grab_offset - size / 2, size});
    preview_->set_visible(true);
}

void JournalGuestDecor::open_box(bool open) {
    // The sound belongs to the change from closed to open, so opening an open box is silent, and
    // closing is too.
    if (open && !box_.open) services_.sfx().play_ui("page_turn");
    box_.open = open;
    build_box();
}

void JournalGuestDecor::select_tab(const std::string& tab) {
    if (tab == box_.tab) return;
    box_.select_tab(tab);
    build_box();
}

void JournalGuestDecor::select_filter(const std::string& filter) {
    box_.filter = filter;
    build_box();
}

void JournalGuestDecor::take_material(const journal::JournalMaterial& material) {
    // Nothing is saved yet: the material is only in hand until a gesture on the spread changes the
    // list.
    gestures_.take_material(material);
    update_preview();
}

std::optional<std::string> JournalGuestDecor::automation_property(std::string_view name) const {
    auto index_after = [&name](std::string_view prefix) -> std::optional<std::size_t> {
        // A name counts only if all that follows the prefix is a number. "scale:2" gives 2, while
        // "scale:" and "scale:2x" give nothing and fall through to the base class.
        if (!name.starts_with(prefix)) return std::nullopt;
        std::size_t index = 0;
        const std::string_view digits = name.substr(prefix.size());
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), index);
        if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        return index;
    };
    auto number = [](double value) {
        char text[32];
        // Rounds to hundredths and drops trailing zeros: 1.256 becomes "1.26" and 1.50 becomes
        // "1.5".
        std::snprintf(text, sizeof text, "%g", std::round(value * 100) / 100);
        return std::string(text);
    };
    // An empty string answers for a hold, index or piece that does not exist, so a script can tell
    // that from a name the page does not know.
    if (name == "held_scale") return gestures_.held() ? number(gestures_.held()->scale) : "";
    if (const auto i = index_after("scale:"))
        return *i < entries_.size() ? number(entries_[*i].scale) : "";
    if (const auto i = index_after("at:"))
        return *i < entries_.size() ? number(entries_[*i].x) + "," + number(entries_[*i].y) : "";
    if (const auto i = index_after("size:")) {
        // Measured on the drawn node rather than worked out from the entry, so a piece whose
        // picture is missing has no size.
        const auto* piece = stickers_ ? dynamic_cast<const engine::Control*>(
                                            stickers_->find_child("Piece" + std::to_string(*i)))
                                      : nullptr;
        if (!piece) return "";
        return std::to_string(static_cast<int>(std::round(piece->size().x))) + "x" +
               std::to_string(static_cast<int>(std::round(piece->size().y)));
    }
    return JournalPage::automation_property(name);
}

void JournalGuestDecor::build_box() {
    if (!toggle_) return;
    if (materials_) {
        // Let go first: the slots leaving the list resize it and would move the knob.
        engine::Control* old = materials_;
        materials_ = nullptr;
        list_ = nullptr;
        slots_ = nullptr;
        rail_ = nullptr;
        knob_ = nullptr;
        remove_child(old);
    }
    // The pull tab and the box take turns: one is shown exactly when the other is not.
    toggle_->set_visible(!box_.open);
    if (box_.open) build_materials();
    // The held piece shows over the box and the pull tab too, as it leaves its slot.
    if (preview_) move_child(preview_, -1);
}

void JournalGuestDecor::build_materials() {
    materials_ = make_child<engine::Control>("MaterialsBox");
    materials_->set_rect(BOX_DEFAULT);
    auto* panel = materials_->make_child<engine::TextureRect>("Panel");
    // The art holds more than the panel, so the wanted region is cut out before it is stretched
    // over the box.
    panel->set_texture(JournalShared::tex(*this, art("materials_panel.png")).sub(PANEL_ART_REGION));
    panel->set_expand(true);
    panel->set_stretch_mode(engine::StretchMode::SCALE);
    panel->set_rect({{0, 0}, BOX_DEFAULT.size});
    // The panel stops the pointer, so a press between the slots does not reach what lies behind
    // the box.
    panel->set_mouse_filter(engine::MouseFilter::STOP);

    auto* close = materials_->make_child<JournalTap>("Close", services_.touch_scroll(), [this] {
        // Closing removes the box with this button inside it, so the work is handed to after_tap
        // instead of being called directly. Tabs and chips do the same; the pull tab survives the
        // rebuild and needs no such care.
        after_tap(*this, [this] { open_box(false); });
    });
    JournalShared::art(*close, "Picture", art("materials_close.png"), {0, 0});
    close->set_rect({{BOX_DEFAULT.size.x - 26, 12}, {16, 16}});

    engine::Label* title =
        JournalShared::label(*materials_, "Title", tr("MATERIALS"), "SectionLabel", 13);
    title->set_rect({{0, 10}, {BOX_DEFAULT.size.x, 18}});
    title->set_align(engine::TextAlign::CENTER);

    engine::Control* tabs = build_tabs(*materials_);
    // Chips that wrap push the grid down rather than cover its first row.
    const float chips_bottom = build_filters(*materials_);
    // One row of chips ends at 88, which with the gap gives the usual 91. Chips 46 high end at 112
    // and move the grid to 115. A tab without chips reports 0, so the usual place holds.
    build_grid(*materials_, std::max(GRID_DEFAULT.position.y, chips_bottom + GRID_GAP));
    // Follows build_grid because it takes its place from the list's rectangle.
    build_rail(*materials_);
    // Tabs, then chips, go to the end of the children, so the grid and panel do not cover them.
    materials_->move_child(tabs, -1);
    if (engine::Node* filters = materials_->find_child("Filters"))
        materials_->move_child(filters, -1);
}

engine::Control* JournalGuestDecor::build_tabs(engine::Control& box) {
    auto* tabs = box.make_child<engine::Control>("Tabs");
    tabs->set_rect(TABS_DEFAULT);
    tabs->set_mouse_filter(engine::MouseFilter::IGNORE);
    const bool zh = services_.locale().is_zh();
    const auto& tab_list = journal::material_tabs();
    for (std::size_t i = 0; i < tab_list.size(); ++i) {
        const std::string id = tab_list[i].id;
        const bool current = id == box_.tab;
        auto* tab = tabs->make_child<JournalTap>(id, services_.touch_scroll(), [this, id] {
            after_tap(*this, [this, id] { select_tab(id); });
        });
        // The id serves as node name, selection key and part of the file name, so renaming a tab
        // means renaming its art as well.
        const std::string file =
            "material_tab/materials_tab_" + id + (current ? "_selected" : "") + ".png";
        engine::TextureRect* pic = JournalShared::art(*tab, "Picture", art(file), {0, 0});
        // Tabs start 60 units apart, so the third stands at 120. The current one is 6 units higher
        // than the rest.
        tab->set_rect({{60.0f * static_cast<float>(i), current ? 0.0f : 6.0f}, pic->size()});
        const std::string label = tr(tab_list[i].label);
        engine::Label* text =
            JournalShared::label(*tab, "Label", zh ? label : upper(label), "Species", 10, 1);
        // The text begins 20 units in, and the limit of 1 keeps its width positive for a narrow or
        // missing picture.
        text->set_rect({{20, (pic->size().y - 24) / 2}, {std::max(pic->size().x - 20, 1.0f), 24}});
        text->set_font_color_override(FILTER_INK);
    }
    return tabs;
}

// Returns where the chips end, in box units, for build_materials to place the grid below them. 0
// means that no chips were made.
float JournalGuestDecor::build_filters(engine::Control& box) {
    const auto& tab_list = journal::material_tabs();
    const auto tab_it =
        std::find_if(tab_list.begin(), tab_list.end(),
                     [this](const journal::MaterialTab& t) { return box_.tab == t.id; });
    if (tab_it == tab_list.end() || tab_it->filters.empty()) return 0;
    const bool zh = services_.locale().is_zh();
    auto* filters = box.make_child<engine::FlowContainer>("Filters");
    filters->set_mouse_filter(engine::MouseFilter::IGNORE);
    filters->set_centered(true);
    filters->set_h_separation(3);
    filters->set_v_separation(2);
    for (const auto& [id, label] : tab_it->filters) {
        const std::string filter = id;
        // The "all" chip keeps the case of its translation; the others are put in capitals except
        // in Chinese.
        const std::string shown = filter == "all" || zh ? tr(label) : upper(tr(label));
        auto* chip = filters->make_child<engine::Button>(filter, shown);
        // The text was translated above, so the button must not look it up a second time.
        chip->set_auto_translate(false);
        chip->set_theme_type_variation(filter == box_.filter ? "DecorChipOn" : "DecorChip");
        chip->pressed.connect(
            [this, filter] { after_tap(*this, [this, filter] { select_filter(filter); }); });
    }
    // Chips that do not fit in 182 units wrap, and the height grows with them; a single low row
    // still takes the full 22.
    const float height =
        std::max(FILTERS_DEFAULT.size.y, filters->height_at(FILTERS_DEFAULT.size.x));
    filters->set_rect({FILTERS_DEFAULT.position, {FILTERS_DEFAULT.size.x, height}});
    return FILTERS_DEFAULT.position.y + height;
}

void JournalGuestDecor::build_grid(engine::Control& box, float top) {
    // The lower edge stays at 421 whatever the top is, so a grid that starts at 115 is 306 high
    // instead of 330.
    const engine::Rect2 area{{GRID_DEFAULT.position.x, top},
                             {GRID_DEFAULT.size.x, GRID_DEFAULT.end().y - top}};
    const std::vector<journal::JournalMaterial> materials =
        journal::list_materials(box_.tab, box_.filter, sources());
    if (materials.empty()) {
        engine::Label* empty = JournalShared::label(
            box, "Empty",
            tr(box_.tab == "photo" ? "No photos yet — take some in Camera mode!"
                                   : "Nothing here yet."),
            "Species", 10);
        empty->set_autowrap(true);
        empty->set_rect(area);
        // list_ and slots_ stay null here, which tells build_rail to make no rail.
        return;
    }
    list_ = box.make_child<engine::ScrollContainer>("Grid");
    list_->set_theme_type_variation("MaterialsList");
    list_->set_rect({area.position, {area.size.x + LIST_EXTRA_WIDTH, area.size.y}});
    list_->set_horizontal_mode(engine::ScrollMode::DISABLED);
    auto* grid = list_->make_child<engine::GridContainer>("Slots");
    grid->set_columns(3);
    grid->set_h_separation(2);
    grid->set_v_separation(2);
    slots_ = grid;
    int photo_index = 0;
    for (const journal::JournalMaterial& m : materials) {
        // A photo's id is a file path, which no node name may hold.
        const std::string name = m.kind == "photo" ? "Photo" + std::to_string(photo_index++) : m.id;
        // The material is copied into the tap handler, because the list it comes from ends with
        // this function. No after_tap is needed, as taking a material leaves the box standing.
        auto* slot = grid->make_child<JournalTap>(name, services_.touch_scroll(),
                                                  [this, m] { take_material(m); });
        slot->set_custom_minimum_size({SLOT_SIDE, SLOT_SIDE});
        auto* back = slot->make_child<engine::TextureRect>("Slot");
        back->set_texture_path(art("materials_slot.png"));
        back->set_expand(true);
        back->set_stretch_mode(engine::StretchMode::SCALE);
        back->set_rect({{0, 0}, {SLOT_SIDE, SLOT_SIDE}});
        back->set_mouse_filter(engine::MouseFilter::IGNORE);
        auto* thumb = slot->make_child<engine::TextureRect>("Thumb");
        // Takes the same route that has_picture tested when the material was listed.
        thumb->set_texture(slot_picture(m));
        thumb->set_expand(true);
        thumb->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
        thumb->set_rect({{8, 7}, {46, 43}});
        thumb->set_mouse_filter(engine::MouseFilter::IGNORE);
        if (m.kind == "item")
            slot->set_tooltip_text(tr(services_.game_state().get_item_display_name(m.id)));
    }
}

void JournalGuestDecor::build_rail(engine::Control& box) {
    if (!list_) return;
    // The lane is the list's right-hand 19 units. The list is 21 wider than the grid, so 2 units
    // stay free between slots and lane.
    const engine::Rect2 lane{{list_->rect().end().x - RAIL_LANE, list_->rect().position.y},
                             {RAIL_LANE, list_->rect().size.y}};
    rail_ = box.make_child<engine::TextureRect>("Rail");
    rail_->set_texture(JournalShared::tex(*this, art("materials_scroll.png")));
    rail_->set_expand(true);
    rail_->set_slices({0, RAIL_CAP, 0, RAIL_CAP});
    rail_->set_mouse_filter(engine::MouseFilter::IGNORE);
    rail_->set_rect({{lane.position.x + RAIL_INSET, lane.position.y}, {RAIL_WIDTH, lane.size.y}});
    knob_ = JournalShared::art(box, "Knob", art("materials_scroll_handle.png"), lane.position);
    knob_->set_position({lane.position.x + (RAIL_LANE - knob_->size().x) / 2, lane.position.y});
    // Two things can put the knob out of place: scrolling, and a change in the height of the
    // slots. Both lead to the same update, and the call below sets the first position.
    list_->scrolled.connect([this] { update_rail(); });
    slots_->minimum_size_changed.connect([this] { update_rail(); });
    update_rail();
}

void JournalGuestDecor::update_rail() {
    // These are null while build_box takes the old box down, and a signal from the leaving nodes
    // must then do nothing.
    if (!list_ || !slots_ || !rail_ || !knob_) return;
    const float content = slots_->combined_minimum_size().y;
    const float visible = list_->size().y;
    // The half unit keeps a rounding difference from bringing up a rail with nothing to scroll.
    const bool shown = content > visible + 0.5f;
    rail_->set_visible(shown);
    knob_->set_visible(shown);
    if (!shown) return;
    // The knob's travel is the visible height less its own. With 660 of content, 330 visible and a
    // scroll of 165, it is halfway, so a knob 30 high sits 150 below the rail's top. The clamp
    // keeps it on the rail if the list scrolls past an end.
    const float along =
        std::clamp(list_->scroll().y / std::max(content - visible, 0.001f), 0.0f, 1.0f);
    knob_->set_position(
        {knob_->position().x, rail_->position().y + along * (visible - knob_->size().y)});
}

}  // namespace game
