/*
 * Holds the fixed tables of deco art and material tabs, lists what the materials box offers,
 * converts a guest's saved pieces between JSON and entries, and turns pointer gestures into
 * changes of those entries. DecorGestures edits the caller's vector directly, and its order is the
 * stacking order, the last entry lying on top. A piece in the hand is not in that vector:
 * left_press() takes it out, take_material() starts a new one, and left_release() appends it. The
 * GestureResult of each gesture tells the page what to refresh.
 */
#include "game/ui/journal/decor_rules.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace game::journal {

// A set's name also serves as a filter id of the "deco" tab and, with an "s" added, as a picture
// folder, so a change here must be made there too. The table is built on the first call and the
// reference stays valid afterwards.
const std::vector<DecoSet>& deco_sets() {
    static const std::vector<DecoSet> sets = {
        {"pin",
         {"pin_paperclip_pink", "pin_pushpin_blue", "pin_pushpin_green", "pin_pushpin_pink",
          "pin_pushpin_purple", "pin_pushpin_wood", "pin_pushpin_yellow"}},
        {"tape", {"tape_green", "tape_pink", "tape_purple", "tape_tulip_pink", "tape_yellow"}},
        {"paper", {"paper_cream", "paper_frame_pink_tall", "paper_instant_frame"}},
        {"sticker",
         {"sticker_flower_pink", "sticker_heartsx3_pink", "sticker_paw_pink",
          "sticker_sparkles_purple", "sticker_sparkles_yellow", "sticker_speech_bubble_blue",
          "sticker_speech_bubble_pink", "sticker_star_blue", "sticker_star_pink",
          "sticker_star_purple", "sticker_star_yellow", "sticker_tulip_pink"}},
    };
    return sets;
}

namespace {

// The first stories stored the instant frame under a misspelt name.
std::string_view current_art_name(std::string_view art) {
    return art == "paper_polariod_frame" ? std::string_view("paper_instant_frame") : art;
}

}  // namespace

// The stored name is translated first, so "paper_polariod_frame" is found in the "paper" set.
std::string deco_set_of(std::string_view art) {
    art = current_art_name(art);
    for (const DecoSet& set : deco_sets())
        for (const char* name : set.art)
            if (art == name) return set.name;
    return {};
}

// "tape_pink" gives "materials_content/tapes/tape_pink.png". The name is translated again here
// because deco_set_of() changes only its own copy.
std::string deco_picture_path(std::string_view art) {
    const std::string set = deco_set_of(art);
    if (set.empty()) return {};
    return "materials_content/" + set + "s/" + std::string(current_art_name(art)) + ".png";
}

// The filter ids must match what the listing compares them with: the categories list_items()
// passes on, or the deco set names. An id that matches neither would list nothing.
const std::vector<MaterialTab>& material_tabs() {
    static const std::vector<MaterialTab> tabs = {
        {"item",
         "Item",
         {{"all", "All"},
          {"keepsake", "Keepsakes"},
          {"decor", "Decor"},
          {"furniture", "Furniture"},
          {"drink", "Drinks"},
          {"food", "Food"}}},
        {"deco",
         "Deco",
         {{"all", "All"},
          {"pin", "Pin"},
          {"tape", "Tape"},
          {"paper", "Paper"},
          {"sticker", "Sticker"}}},
        {"photo", "Photo", {}},
    };
    return tabs;
}

namespace {

// Keeps a view of the filter and a reference to the output, so it must not outlive the
// list_items() call that makes it.
class ItemList {
  public:
    ItemList(std::string_view filter, std::vector<JournalMaterial>& out)
        : filter_(filter), out_(out) {}
    void add(const std::string& id, std::string_view category) {
        // An id belongs to the first row it shows in, whatever the filter.
        if (!seen_.insert(id).second) return;
        // The id is already marked as seen here. A keepsake that is also in the food list is
        // therefore missing under "food": its first row claims it, and the later add returns
        // early.
        if (filter_ != "all" && filter_ != category) return;
        out_.push_back({"item", id});
    }

  private:
    std::string_view filter_;
    std::vector<JournalMaterial>& out_;
    std::set<std::string> seen_;
};

void list_items(std::string_view filter, const MaterialSources& src,
                std::vector<JournalMaterial>& out) {
    ItemList list(filter, out);
    // The order of these loops decides the category of an id that occurs in several lists, since
    // the first add wins.
    for (const std::string& id : src.keepsakes) list.add(id, "keepsake");
    // Without an is_furniture callback every owned item counts as decor.
    for (const std::string& id : src.owned)
        list.add(id, src.is_furniture && src.is_furniture(id) ? "furniture" : "decor");
    for (const std::string& id : src.decorations) list.add(id, "decor");
    for (const std::string& id : src.furniture) list.add(id, "furniture");
    for (const std::string& id : src.drinks) list.add(id, "drink");
    for (const std::string& id : src.food) list.add(id, "food");
    for (const std::string& id : src.secret_items) {
        // A secret item without a type, or any of them without the callback, is skipped and not
        // marked as seen. Every type other than "food" is listed as a drink.
        const std::optional<std::string> type =
            src.secret_type ? src.secret_type(id) : std::nullopt;
        if (!type) continue;
        list.add(id, *type == "food" ? "food" : "drink");
    }
}

}  // namespace

// An unknown tab gives an empty list, and the photo tab ignores the filter.
std::vector<JournalMaterial> list_materials(std::string_view tab, std::string_view filter,
                                            const MaterialSources& sources) {
    std::vector<JournalMaterial> out;
    if (tab == "deco") {
        for (const DecoSet& set : deco_sets())
            if (filter == "all" || filter == set.name)
                for (const char* art : set.art) out.push_back({"deco", art});
    } else if (tab == "item") {
        list_items(filter, sources, out);
    } else if (tab == "photo") {
        for (const std::string& file : sources.photos) out.push_back({"photo", file});
    }
    // The picture check runs last over all kinds; an unset callback keeps everything.
    if (sources.has_picture)
        std::erase_if(out, [&](const JournalMaterial& m) { return !sources.has_picture(m); });
    return out;
}

// The filter is reset because the tabs do not share their filters: "pin" kept on the "item" tab
// would match no category.
void MaterialsBoxState::select_tab(std::string_view id) {
    tab = std::string(id);
    filter = "all";
}

// Reading can change the saved map: anything but an object is replaced by an empty one, and a
// guest's missing or malformed list becomes an empty array.
std::vector<JournalDecorEntry> read_decor_list(nlohmann::json& journal_decor,
                                               const std::string& guest_id) {
    if (!journal_decor.is_object()) journal_decor = nlohmann::json::object();
    nlohmann::json& list = journal_decor[guest_id];
    if (!list.is_array()) list = nlohmann::json::array();
    std::vector<JournalDecorEntry> entries;
    for (const nlohmann::json& j : list) entries.push_back(JournalDecorEntry::from_json(j));
    return entries;
}

// Replaces the guest's whole list. journal_decor must be an object or null, as indexing any other
// JSON type by key throws; read_decor_list() leaves it an object.
void write_decor_list(nlohmann::json& journal_decor, const std::string& guest_id,
                      const std::vector<JournalDecorEntry>& entries) {
    nlohmann::json list = nlohmann::json::array();
    for (const JournalDecorEntry& e : entries) list.push_back(e.to_json());
    journal_decor[guest_id] = std::move(list);
}

// Deco art is shown at half its pixels, while items and photos are fitted by their longer side. A
// photo of 1000 by 500 becomes 110 by 55, and 220 by 110 at scale 2. The floor of 1 avoids a
// division by zero for an empty picture.
engine::Vec2 piece_size(std::string_view kind, engine::Vec2 picture_px, double scale) {
    engine::Vec2 base = picture_px * 0.5f;
    if (kind == "item" || kind == "photo") {
        const float longer = std::max({picture_px.x, picture_px.y, 1.0f});
        base = picture_px * ((kind == "item" ? ITEM_BASE_PX : PHOTO_BASE_PX) / longer);
    }
    return base * static_cast<float>(scale);
}

double clamp_scale(double scale) {
    return std::clamp(scale, DECOR_SCALE_MIN, DECOR_SCALE_MAX);
}

std::optional<std::size_t> DecorGestures::topmost_at(engine::Vec2 point) const {
    // Runs from the end so that the topmost piece wins; testing before the decrement keeps the
    // unsigned index from wrapping on an empty list.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        const JournalDecorEntry& e = entries_[i];
        const std::optional<engine::Vec2> size = size_of_(e);
        if (!size) continue;
        // Entries store their centre as a fraction of the spread: x 0.25 on a width of 800 is 200,
        // and a piece 40 wide is hit from 180 to 220, edges included.
        const engine::Vec2 centre{static_cast<float>(e.x) * spread_.x,
                                  static_cast<float>(e.y) * spread_.y};
        if (std::abs(point.x - centre.x) <= size->x / 2 &&
            std::abs(point.y - centre.y) <= size->y / 2)
            return i;
    }
    return std::nullopt;
}

GestureResult DecorGestures::left_press(engine::Vec2 point, engine::Vec2 screen) {
    // A press during a hold changes nothing, so a material taken from the box stays in the hand
    // until the release places it.
    if (held_) return {};
    const std::optional<std::size_t> hit = topmost_at(point);
    if (!hit) return {};
    // Copied before the erase destroys the original; the hold keeps this copy and its index for
    // drop_hold().
    const JournalDecorEntry e = entries_[*hit];
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(*hit));
    const engine::Vec2 centre{static_cast<float>(e.x) * spread_.x,
                              static_cast<float>(e.y) * spread_.y};
    // The offset stops the piece from jumping to the pointer: pressed at 190 with its centre at
    // 200, it keeps 10, and a release at 300 puts the centre at 310.
    held_ = HeldPiece{e.kind, e.id, e.scale, centre - point, e, *hit};
    armed_ = true;
    press_screen_ = screen;
    timer_ = 0;
    return {.redraw = true};
}

GestureResult DecorGestures::left_release(engine::Vec2 point) {
    armed_ = false;
    if (!held_) return {};
    const engine::Vec2 centre = point + held_->grab_offset;
    // The centre is kept on the spread, though the edges may stick out: -20 on a width of 800 is
    // -0.025 and becomes 0.
    JournalDecorEntry placed{
        held_->kind, held_->id, std::clamp(static_cast<double>(centre.x / spread_.x), 0.0, 1.0),
        std::clamp(static_cast<double>(centre.y / spread_.y), 0.0, 1.0), held_->scale};
    // Appending puts the placed piece on top, wherever it lay before.
    entries_.push_back(std::move(placed));
    held_.reset();
    return {.redraw = true, .plop = true};
}

GestureResult DecorGestures::right_release(engine::Vec2 point) {
    if (held_) {
        // A lifted piece has already left the list, so dropping the hold removes it for good,
        // unlike drop_hold().
        held_.reset();
        armed_ = false;
        return {.redraw = true};
    }
    const std::optional<std::size_t> hit = topmost_at(point);
    if (!hit) return {};
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(*hit));
    return {.redraw = true, .plop = true};
}

GestureResult DecorGestures::wheel(int notches) {
    if (!held_ || notches == 0) return {};
    // Each notch adds 0.1, so three notches take 1.0 to 1.3, and 2.45 stops at 2.5.
    held_->scale = clamp_scale(held_->scale + DECOR_SCALE_STEP * notches);
    return {.resized = true};
}

// Multiplies the scale instead of adding to it: 2.2 by 1.25 would be 2.75 and stops at 2.5. A held
// piece goes first; otherwise the piece under the point is resized where it lies and keeps its
// place in the stack.
GestureResult DecorGestures::pinch(engine::Vec2 point, double factor) {
    if (held_) {
        held_->scale = clamp_scale(held_->scale * factor);
        return {.resized = true};
    }
    const std::optional<std::size_t> hit = topmost_at(point);
    if (!hit) return {};
    entries_[*hit].scale = clamp_scale(entries_[*hit].scale * factor);
    return {.resized = true};
}

GestureResult DecorGestures::update(float dt, engine::Vec2 screen) {
    if (!held_ || !armed_) return {};
    const engine::Vec2 moved = screen - press_screen_;
    // Movement is checked before time, and going past 12 pixels ends the long press for the rest
    // of this hold: 6 and 8 give 10 and still count, 9 and 9 give about 12.7 and do not.
    if (std::hypot(moved.x, moved.y) > LONG_PRESS_SLOP) {
        armed_ = false;
        return {};
    }
    timer_ += dt;
    if (timer_ < LONG_PRESS_TIME) return {};
    armed_ = false;
    // The piece is already out of the list, so this deletes it, and the release that follows finds
    // nothing to place.
    held_.reset();
    return {.redraw = true, .plop = true};
}

void DecorGestures::take_material(const JournalMaterial& material) {
    // Any lifted piece goes back first, as overwriting the hold would lose it.
    drop_hold();
    held_ = HeldPiece{material.kind, material.id, 1.0, {}, std::nullopt, 0};
    armed_ = false;
}

void DecorGestures::drop_hold() {
    if (held_ && held_->lifted) {
        // The list may have become shorter since the lift, and inserting past its end is invalid,
        // so the index is capped. The entry returns as it was lifted, without any resizing done in
        // the hand.
        const std::size_t at = std::min(held_->lifted_index, entries_.size());
        entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), *held_->lifted);
    }
    held_.reset();
    armed_ = false;
}

}  // namespace game::journal
