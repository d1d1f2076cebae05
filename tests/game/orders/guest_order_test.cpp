/*
 * Checks that a guest's order survives being written to a record and read back, and that poor
 * records still give a usable order. Two sample orders fill different sets of fields, and a
 * default one covers the bare case. Reading takes each field on its own, so one bad value does not
 * spoil its neighbours.
 */
#include "game/orders/guest_order.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

GuestOrder ordinary() {
    GuestOrder o;
    o.item_id = "oat_latte";
    o.name = "Oat Latte";
    o.ingredients = {"coffee_beans", "oat_milk"};
    o.description = "Mochi ordered: Oat Latte";
    o.requires_milk = true;
    o.required_milk = "milk";
    o.required_milk_name = "Milk";
    o.serving = "iced";
    o.wanted_sold_out = "Honey Tea";
    o.milk_sold_out = "Oat Milk";
    // Set, but to false: it must still be written, since an absent field means something different
    // from a false one.
    o.tutorial = false;
    o.brew_lo = 40.0;
    o.brew_hi = 60.0;
    o.brew_speed = 1.25;
    return o;
}

// Leaves the tutorial and brew fields unset, so the record must not contain them.
GuestOrder golden() {
    GuestOrder o;
    o.item_id = "toast";
    o.name = "Toast";
    o.description = "Mochi — a quiet, knowing order";
    o.required_milk = "milk";
    o.is_food = true;
    o.golden = true;
    return o;
}

TEST(GuestOrder, BothKindsComeBackFromTheirRecordsAndWriteOnlyTheirOwnFields) {
    // The default order checks that an order with nothing filled in also comes back equal.
    for (const GuestOrder& order : {ordinary(), golden(), GuestOrder{}}) {
        SCOPED_TRACE(order.item_id);
        const Record record = order.to_json();
        EXPECT_EQ(GuestOrder::from_json(record), order);
        EXPECT_EQ(record.contains("tutorial"), order.tutorial.has_value());
        EXPECT_EQ(record.contains("golden"), order.golden);
        EXPECT_EQ(record.contains("brew_lo"), order.brew_lo.has_value());
    }
    EXPECT_EQ(golden().to_json().value("golden", false), true);
    EXPECT_EQ(ordinary().to_json()["brew_speed"], 1.25);
}

TEST(GuestOrder, MissingOrMistypedFieldsReadAsTheirDefaults) {
    const GuestOrder empty = GuestOrder::from_json(Record::object());
    EXPECT_EQ(empty, GuestOrder{});
    EXPECT_EQ(empty.serving, "hot");
    EXPECT_FALSE(empty.tutorial.has_value());
    EXPECT_FALSE(empty.brew_lo.has_value());

    // Text or a number does not pass for a flag, and entries that are not text drop out of the
    // ingredient list. The whole number 55 is accepted as a decimal, although its partner brew_lo
    // is unreadable and stays unset.
    const GuestOrder odd = GuestOrder::from_json(Record::parse(R"({
        "item_id": 7, "name": "Latte", "ingredients": ["milk", 3, null, "coffee_beans"],
        "requires_milk": "yes", "is_food": 1, "tutorial": "true", "golden": null,
        "brew_lo": "low", "brew_hi": 55, "extra": {"kept": false}})"));
    EXPECT_EQ(odd.item_id, "");
    EXPECT_EQ(odd.name, "Latte");
    EXPECT_EQ(odd.ingredients, (std::vector<std::string>{"milk", "coffee_beans"}));
    EXPECT_FALSE(odd.requires_milk);
    EXPECT_FALSE(odd.is_food);
    EXPECT_FALSE(odd.tutorial.has_value());
    EXPECT_FALSE(odd.golden);
    EXPECT_FALSE(odd.brew_lo.has_value());
    EXPECT_EQ(odd.brew_hi, 55.0);
    // Unknown keys are not carried along, so a read and write cycle loses them.
    EXPECT_FALSE(odd.to_json().contains("extra"));

    // Null, plain text and a list have no fields to read, and each gives the default order.
    for (const Record& other : {Record(), Record("latte"), Record::array()})
        EXPECT_EQ(GuestOrder::from_json(other), GuestOrder{}) << other.dump();
}

}  // namespace
}  // namespace game::test
