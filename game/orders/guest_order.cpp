/*
 * Converts an order to and from its record form. Reading starts from a default order and
 * overwrites field by field, so gaps in the record keep their defaults. Writing puts the plain
 * fields out in full and adds the optional ones only when they hold something, which lets a reader
 * tell an absent value from a false or zero one.
 */
#include "game/orders/guest_order.h"

namespace game {

namespace {

// Absent and wrongly typed both give nullopt, so a text "true" is not taken for a boolean.
std::optional<bool> optional_bool(const Record& record, const char* key) {
    const auto it = record.is_object() ? record.find(key) : record.end();
    if (it == record.end() || !it->is_boolean()) return std::nullopt;
    return it->get<bool>();
}

std::optional<double> optional_real(const Record& record, const char* key) {
    const auto it = record.is_object() ? record.find(key) : record.end();
    // Whole numbers pass as well: 40 reads as 40.0.
    if (it == record.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

}  // namespace

GuestOrder GuestOrder::from_json(const Record& record) {
    GuestOrder o;
    o.item_id = record_text(record, "item_id");
    o.name = record_text(record, "name");
    o.ingredients = record_texts(record, "ingredients");
    o.description = record_text(record, "description");
    o.requires_milk = record_bool(record, "requires_milk");
    o.required_milk = record_text(record, "required_milk");
    o.required_milk_name = record_text(record, "required_milk_name");
    o.is_food = record_bool(record, "is_food");
    // The member's initial value is the default, so a record without a serving stays hot.
    o.serving = record_text(record, "serving", o.serving);
    o.wanted_sold_out = record_text(record, "wanted_sold_out");
    o.milk_sold_out = record_text(record, "milk_sold_out");
    o.tutorial = optional_bool(record, "tutorial");
    o.golden = record_bool(record, "golden");
    o.brew_lo = optional_real(record, "brew_lo");
    o.brew_hi = optional_real(record, "brew_hi");
    o.brew_speed = optional_real(record, "brew_speed");
    return o;
}

Record GuestOrder::to_json() const {
    Record out{{"item_id", item_id},
               {"name", name},
               {"ingredients", ingredients},
               {"description", description},
               {"requires_milk", requires_milk},
               {"required_milk", required_milk},
               {"required_milk_name", required_milk_name},
               {"is_food", is_food},
               {"serving", serving},
               {"wanted_sold_out", wanted_sold_out},
               {"milk_sold_out", milk_sold_out}};
    // Tests whether a value is held, not what it is: a held false is still written.
    if (tutorial) out["tutorial"] = *tutorial;
    // False is left out because from_json reads a missing golden as false, so nothing is lost on
    // the way back.
    if (golden) out["golden"] = true;
    if (brew_lo) out["brew_lo"] = *brew_lo;
    if (brew_hi) out["brew_hi"] = *brew_hi;
    if (brew_speed) out["brew_speed"] = *brew_speed;
    return out;
}

}  // namespace game
