#pragma once
// The decorate spread's rules, free of drawing so the tests can drive them on a fake
// spread: the deco art sets, what the materials box lists for a tab and filter, and how
// presses, releases, the wheel, pinches and a long hold move the pieces of a guest's list.

#include "engine/core/math.h"
#include "game/state/journal_decor_entry.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::journal {

inline constexpr double DECOR_SCALE_MIN = 0.4;
inline constexpr double DECOR_SCALE_MAX = 2.5;
inline constexpr double DECOR_SCALE_STEP = 0.1;
inline constexpr float LONG_PRESS_TIME = 0.6f;
inline constexpr float LONG_PRESS_SLOP = 12.0f;
inline constexpr float ITEM_BASE_PX = 46.0f;
inline constexpr float PHOTO_BASE_PX = 110.0f;

struct DecoSet {
    const char* name;
    std::vector<const char*> art;
};
const std::vector<DecoSet>& deco_sets();

// The set holding an art name, or "" when none does. An older name of a piece is read as
// the piece it names now.
std::string deco_set_of(std::string_view art);
// "materials_content/<set>s/<art>.png" under the page's art folder; "" without a set.
std::string deco_picture_path(std::string_view art);

struct MaterialTab {
    const char* id;
    const char* label;
    std::vector<std::pair<const char*, const char*>> filters;  // id, label
};
const std::vector<MaterialTab>& material_tabs();

struct JournalMaterial {
    std::string kind;
    std::string id;
    bool operator==(const JournalMaterial&) const = default;
};

// Everything the box may list, in the game's own orders.
struct MaterialSources {
    std::vector<std::string> keepsakes;
    std::vector<std::string> owned;
    std::function<bool(std::string_view)> is_furniture;
    std::vector<std::string> decorations;
    std::vector<std::string> furniture;
    std::vector<std::string> drinks;
    std::vector<std::string> food;
    std::vector<std::string> secret_items;
    // A secret item's record type, nullopt for an id without a record.
    std::function<std::optional<std::string>(std::string_view)> secret_type;
    std::vector<std::string> photos;  // album files, newest first
    std::function<bool(const JournalMaterial&)> has_picture;
};

std::vector<JournalMaterial> list_materials(std::string_view tab, std::string_view filter,
                                            const MaterialSources& sources);

// The box's page state: a tab switch starts its filter at "all".
struct MaterialsBoxState {
    bool open = false;
    std::string tab = "item";
    std::string filter = "all";
    void select_tab(std::string_view id);
};

// The guest's list in the saved map, an empty one made on its first reading.
std::vector<JournalDecorEntry> read_decor_list(nlohmann::json& journal_decor,
                                               const std::string& guest_id);
void write_decor_list(nlohmann::json& journal_decor, const std::string& guest_id,
                      const std::vector<JournalDecorEntry>& entries);

// A piece's size on the spread in stage units from its picture's pixels.
engine::Vec2 piece_size(std::string_view kind, engine::Vec2 picture_px, double scale);

struct HeldPiece {
    std::string kind;
    std::string id;
    double scale = 1.0;
    engine::Vec2 grab_offset{};
    // Where a lifted piece came from, so a refresh can put it back.
    std::optional<JournalDecorEntry> lifted;
    std::size_t lifted_index = 0;
};

// What a gesture asks the page to do after it.
struct GestureResult {
    bool redraw = false;
    bool plop = false;
    bool resized = false;  // the held preview or one piece changed size
};

class DecorGestures {
  public:
    // The size of an entry on the spread (stage units), nullopt without a picture.
    using SizeOf = std::function<std::optional<engine::Vec2>(const JournalDecorEntry&)>;

    DecorGestures(std::vector<JournalDecorEntry>& entries, engine::Vec2 spread_size, SizeOf size_of)
        : entries_(entries), spread_(spread_size), size_of_(std::move(size_of)) {}

    // Points are in the spread's own coordinates; `screen` is the pointer in screen pixels.
    GestureResult left_press(engine::Vec2 point, engine::Vec2 screen);
    GestureResult left_release(engine::Vec2 point);
    GestureResult right_release(engine::Vec2 point);
    GestureResult wheel(int notches);
    GestureResult pinch(engine::Vec2 point, double factor);
    GestureResult update(float dt, engine::Vec2 screen);

    // A material from the box: scale 1, no offset, no long press.
    void take_material(const JournalMaterial& material);
    // Ends a hold as a refresh does: a lifted piece returns to its place in the list.
    void drop_hold();
    void end_hold() { held_.reset(); }

    const std::optional<HeldPiece>& held() const { return held_; }
    // The index of the topmost entry with a picture under the point.
    std::optional<std::size_t> topmost_at(engine::Vec2 point) const;

  private:
    std::vector<JournalDecorEntry>& entries_;
    engine::Vec2 spread_;
    SizeOf size_of_;
    std::optional<HeldPiece> held_;
    bool armed_ = false;
    engine::Vec2 press_screen_{};
    float timer_ = 0;
};

double clamp_scale(double scale);

}  // namespace game::journal
