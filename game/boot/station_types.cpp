/*
 * Registers the scene types of the cooking and prep stages and the station prop, giving their
 * tunable fields to scenes as named properties. The cook stage's numbers come from tables that
 * pair a property name with a CookTuning member; the rows of one table share one range check, and
 * add_tuning turns a row into a setter and a getter on the stage's tuning. A setter that returns
 * false has left the field as it was. The prep stage's tool grips are built from a list of names
 * in a similar way, while StationProp hands over its own setters.
 */
#include "game/boot/station_types.h"

#include "engine/scene/type_registry.h"
#include "game/ui/cook_stage.h"
#include "game/ui/prep_stage.h"
#include "game/ui/station_prop.h"

#include <cmath>
#include <string>
#include <utility>

namespace game {
namespace {

// A property name and the CookTuning member it sets. V is the member's type, so doubles and ints
// need separate tables.
template <class V>
using TuningField = std::pair<const char*, V CookTuning::*>;

// Seconds, 0 or more.
constexpr TuningField<double> TIMES[] = {
    {"drop_stagger", &CookTuning::drop_stagger},
    {"toss_stagger", &CookTuning::toss_stagger},
    {"splash_seconds", &CookTuning::splash_seconds},
    {"cook_seconds", &CookTuning::cook_seconds},
    {"puff_life", &CookTuning::puff_life},
    {"dish_pop_seconds", &CookTuning::dish_pop_seconds},
    {"ice_drop_seconds", &CookTuning::ice_drop_seconds},
    {"word_seconds", &CookTuning::word_seconds},
    {"steam_interval", &CookTuning::steam_interval},
};
// Seconds a progress is measured over or a loop steps by: more than 0.
constexpr TuningField<double> LENGTHS[] = {
    {"drop_flight", &CookTuning::drop_flight},
    {"toss_flight", &CookTuning::toss_flight},
    {"puff_interval", &CookTuning::puff_interval},
};
// Whole numbers, 0 or more.
constexpr TuningField<int> COUNTS[] = {
    {"max_puffs", &CookTuning::max_puffs},
    {"steam_count", &CookTuning::steam_count},
};

template <class V>
void add_tuning(engine::TypeBuilder<CookStage>& type, const TuningField<V>& field,
                bool (*acceptable)(V)) {
    // Init-captures: clang 14 (the web build's) cannot capture a structured binding.
    auto [name, member] = field;
    // The member pointer is held by value and applied to whichever stage is passed in, so one pair
    // of lambdas serves any stage.
    type.prop(
        name,
        [m = member, acceptable](CookStage& stage, V value) {
            if (!acceptable(value)) return false;
            stage.tuning().*m = value;
            return true;
        },
        [m = member](const CookStage& stage) { return stage.tuning().*m; });
}

}  // namespace

void register_station_types(engine::TypeRegistry& types) {
    auto stage = types.add<CookStage>("CookStage", "Control");
    // The template argument is spelled out so that the lambda can convert to add_tuning's function
    // pointer, which deduction would not allow. The finite check is needed beside the bound, since
    // infinity passes v >= 0.
    for (const auto& field : TIMES)
        add_tuning<double>(stage, field, [](double v) { return std::isfinite(v) && v >= 0.0; });
    for (const auto& field : LENGTHS)
        add_tuning<double>(stage, field, [](double v) { return std::isfinite(v) && v > 0.0; });
    for (const auto& field : COUNTS) add_tuning<int>(stage, field, [](int v) { return v >= 0; });
    // Past the whole flight an ingredient would never land.
    add_tuning<double>(stage, {"land_fraction", &CookTuning::land_fraction},
                       [](double v) { return v >= 0.0 && v <= 1.0; });
    stage.prop(
        "entry_style",
        [](CookStage& s, const std::string& style) {
            // Checked before the assignment, so a misspelt style leaves the earlier one in place.
            if (style != CookTuning::DROP && style != CookTuning::TOSS) return false;
            s.tuning().entry_style = style;
            return true;
        },
        [](const CookStage& s) { return s.tuning().entry_style; });

    // Each tool's tip and lean, which the art generator writes beside the pictures.
    auto prep = types.add<PrepStage>("PrepStage", "Control");
    // The braced list deduces one pair type, so a new tool needs a grip member of the same type as
    // the others. The row "knife" yields the properties "knife_tip" and "knife_lean".
    for (const auto& [name, grip] :
         {std::pair{"knife", &PrepStage::knife_grip}, std::pair{"whisk", &PrepStage::whisk_grip},
          std::pair{"matcha_whisk", &PrepStage::matcha_whisk_grip},
          std::pair{"pin", &PrepStage::pin_grip}}) {
        prep.prop(
            std::string(name) + "_tip",
            [g = grip](PrepStage& stage, engine::Vec2 tip) { (stage.*g).tip = tip; },
            [g = grip](const PrepStage& stage) { return (stage.*g).tip; });
        prep.prop(
            std::string(name) + "_lean",
            [g = grip](PrepStage& stage, double lean) {
                // A lean may be negative; NaN and the infinities are refused.
                if (!std::isfinite(lean)) return false;
                (stage.*g).lean = static_cast<float>(lean);
                return true;
            },
            [g = grip](const PrepStage& stage) { return static_cast<double>((stage.*g).lean); });
    }
    types.add<StationProp>("StationProp", "Control")
        .prop("texture_path", &StationProp::set_texture_path,
              [](const StationProp& p) { return p.texture_path(); })
        .prop("placeholder", &StationProp::set_placeholder,
              [](const StationProp& p) { return p.placeholder(); });
}

}  // namespace game
