/*
 * Registers types by name with a parent name and fields, then creates nodes and reads or writes
 * their properties through the registry alone. Values go in as Json and come back as PropValue,
 * and each refusal has its own SetResult. The local Base and Crate give a small chain with an
 * abstract middle, while the last test puts the engine's own types through the same calls.
 */
#include "engine/scene/type_registry.h"

#include <gtest/gtest.h>

#include "engine/core/node_2d.h"
#include "engine/scene/scene_types.h"

namespace engine {
namespace {

// Stays abstract through kind(), so the registry must accept a type it can't construct: its fields
// serve derived types, but create() gives null.
class Base : public Node {
  public:
    virtual int kind() const = 0;
    int weight = 1;
};

class Crate : public Base {
  public:
    int kind() const override { return 7; }
    // Eight bits wide on purpose: 300 is above the maximum of 255 and must be refused, not wrapped
    // to 44.
    std::uint8_t slots = 4;
};

TEST(TypeRegistry, PropertiesComeThroughTheBaseChain) {
    TypeRegistry types;
    types.add<Node>("Node");
    types.add<Base>("Base", "Node").field("weight", &Base::weight);
    types.add<Crate>("Crate", "Base").field("slots", &Crate::slots);

    EXPECT_FALSE(types.create("Base")) << "an abstract type lends props but is never made";
    auto node = types.create("Crate");
    ASSERT_TRUE(node);
    EXPECT_TRUE(types.is_a("Crate", "Node"));
    EXPECT_FALSE(types.is_a("Base", "Crate"));
    // A type's own properties come first, then those of its base.
    EXPECT_EQ(types.prop_names("Crate"), (std::vector<std::string>{"slots", "weight"}));

    EXPECT_EQ(types.set(*node, "Crate", "weight", Json(5)), SetResult::OK);
    EXPECT_EQ(types.set(*node, "Crate", "slots", Json(300)), SetResult::OUT_OF_RANGE);
    EXPECT_EQ(types.set(*node, "Crate", "slots", Json("many")), SetResult::WRONG_TYPE);
    EXPECT_EQ(types.set(*node, "Crate", "colour", Json(1)), SetResult::UNKNOWN_PROPERTY);
    EXPECT_EQ(static_cast<Crate&>(*node).weight, 5);
    // Still the initial 4: neither the out-of-range nor the wrong-type write may touch the field.
    EXPECT_EQ(static_cast<Crate&>(*node).slots, 4);
    EXPECT_EQ(types.get(*node, "Crate", "weight"), PropValue{std::int64_t{5}});

    // A node of another class under the registered name is refused, not miscast.
    Node plain;
    EXPECT_EQ(types.set(plain, "Crate", "weight", Json(2)), SetResult::WRONG_CLASS);
    EXPECT_FALSE(types.get(plain, "Crate", "weight"));
}

TEST(TypeRegistry, ARealClassTakesOverANameAndBaseLoopsEnd) {
    TypeRegistry types;
    types.add<Base>("Piece").field("weight", &Base::weight);
    EXPECT_FALSE(types.create("Piece"));
    // Adding a name again replaces the whole entry. The new one names no base, so "weight" is gone
    // and only "slots" is left.
    types.add<Crate>("Piece").field("slots", &Crate::slots);
    EXPECT_TRUE(dynamic_cast<Crate*>(types.create("Piece").get()));
    EXPECT_EQ(types.prop_names("Piece"), (std::vector<std::string>{"slots"}));

    // A and B name each other as base. Looking for something that neither has must still come to
    // an end with a plain "no".
    types.add<Node>("A", "B");
    types.add<Node>("B", "A");
    EXPECT_FALSE(types.is_a("A", "C"));
    EXPECT_FALSE(types.find_prop("A", "x"));
}

TEST(TypeRegistry, ATypeMadeByItsFactoryGetsWhatTheFactoryHolds) {
    TypeRegistry types;
    types.add<Base>("Base").field("weight", &Base::weight);
    int made = 0;
    types.add<Crate>("Crate", "Base", [&made] {
        auto crate = std::make_unique<Crate>();
        // Runs once per create(), so the first crate gets 10 slots and the second 20. The lambda
        // holds `made` by reference, so that variable must outlive the create() calls.
        crate->slots = static_cast<std::uint8_t>(++made * 10);
        return crate;
    });
    auto first = types.create("Crate");
    auto second = types.create("Crate");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(static_cast<Crate&>(*second).slots, 20);
    EXPECT_EQ(types.set(*first, "Crate", "weight", Json(3)), SetResult::OK);
}

TEST(SceneTypes, EngineTypesWithTheirProperties) {
    TypeRegistry types;
    register_scene_types(types);
    for (const char* name : {"Node", "CanvasItem", "Node2D", "CanvasLayer", "Marker2D"})
        EXPECT_TRUE(types.create(name)) << name;
    EXPECT_TRUE(types.is_a("Marker2D", "CanvasItem"));
    auto node = types.create("Node2D");
    auto& n2 = static_cast<Node2D&>(*node);
    EXPECT_EQ(types.set(n2, "Node2D", "position", Json::parse("[3, 4]")), SetResult::OK);
    // The last two hex digits are alpha: 0x80 is the 128 expected from modulate() below.
    EXPECT_EQ(types.set(n2, "Node2D", "modulate", Json("#ff000080")), SetResult::OK);
    EXPECT_EQ(types.set(n2, "Node2D", "light_mask", Json(-1)), SetResult::OUT_OF_RANGE);
    EXPECT_EQ(types.set(n2, "Node2D", "process_mode", Json("always")), SetResult::OK);
    EXPECT_EQ(types.set(n2, "Node2D", "process_mode", Json("sometimes")), SetResult::BAD_VALUE);
    EXPECT_EQ(n2.position(), (Vec2{3, 4}));
    EXPECT_EQ(n2.modulate(), Color::rgba8(255, 0, 0, 128));
    EXPECT_EQ(n2.process_mode(), ProcessMode::ALWAYS);
    EXPECT_EQ(types.get(n2, "Node2D", "process_mode"), PropValue{std::string("always")});
}

}  // namespace
}  // namespace engine
