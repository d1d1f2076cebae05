/*
 * Checks the conversion between JSON and typed property values in both directions. A table of JSON
 * texts settles which shapes a property type takes, then direct reads check the converted values
 * and the numeric limits of C++ targets. The last test writes values to JSON and reads them back.
 * A refused value shows as an empty result.
 */
#include "engine/scene/prop_value.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct ValueCase {
    const char* json;
    PropType type;
    bool accepted;
};

class PropValueFromJson : public testing::TestWithParam<ValueCase> {};

TEST_P(PropValueFromJson, AcceptsOnlyItsOwnShape) {
    const auto& c = GetParam();
    auto value = prop_from_json(Json::parse(c.json), c.type);
    EXPECT_EQ(value.has_value(), c.accepted) << c.json << " as " << prop_type_name(c.type);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PropValueFromJson,
    testing::Values(
        ValueCase{"true", PropType::Bool, true}, ValueCase{"1", PropType::Bool, false},
        ValueCase{"3", PropType::Int, true}, ValueCase{"3.0", PropType::Int, true},
        ValueCase{"3.5", PropType::Int, false}, ValueCase{"1e30", PropType::Int, false},
        ValueCase{"18446744073709551615", PropType::Int, false},
        ValueCase{"\"3\"", PropType::Int, false}, ValueCase{"false", PropType::Int, false},
        ValueCase{"2", PropType::Float, true}, ValueCase{"true", PropType::Float, false},
        ValueCase{"\"a\"", PropType::String, true}, ValueCase{"null", PropType::String, false},
        ValueCase{"[1, 2]", PropType::Vec2, true}, ValueCase{"[1, 2, 3]", PropType::Vec2, false},
        ValueCase{"[1, \"2\"]", PropType::Vec2, false},
        ValueCase{"[1e300, 0]", PropType::Vec2, false},
        ValueCase{"{\"x\": 1, \"y\": 2}", PropType::Vec2, false},
        ValueCase{"[0, 0, 4, 5]", PropType::Rect2, true},
        ValueCase{"[0, 0, 4]", PropType::Rect2, false},
        ValueCase{"\"#ffeedd\"", PropType::Color, true},
        ValueCase{"\"ffeedd80\"", PropType::Color, true},
        ValueCase{"\"#ffeed\"", PropType::Color, false},
        ValueCase{"\"#ffeedg\"", PropType::Color, false},
        ValueCase{"[1, 0.5, 0]", PropType::Color, true},
        ValueCase{"[1, 0.5, 0, 0.5]", PropType::Color, true},
        ValueCase{"[1, 0.5]", PropType::Color, false},
        ValueCase{"[[0, 0], [1, 0], [1, 1]]", PropType::Vec2Array, true},
        ValueCase{"[]", PropType::Vec2Array, true},
        ValueCase{"[[0, 0], [1]]", PropType::Vec2Array, false},
        ValueCase{"[0, 0, 1, 0]", PropType::Vec2Array, false},
        ValueCase{"[\"a\", \"b\"]", PropType::StringArray, true},
        ValueCase{"[\"a\", 2]", PropType::StringArray, false}));

TEST(PropValue, ReadsTheValuesWritten) {
    EXPECT_EQ(prop_from_json_as<Vec2>(Json::parse("[10, -20.5]")), (Vec2{10, -20.5f}));
    // The last two hex digits are alpha, and 80 is 128. Where alpha is left out, as in the next
    // check, it is 1.
    EXPECT_EQ(prop_from_json_as<Color>(Json::parse("\"#ff000080\"")), Color::rgba8(255, 0, 0, 128));
    EXPECT_EQ(prop_from_json_as<Color>(Json::parse("[1, 0, 0]")), (Color{1, 0, 0, 1}));
    EXPECT_EQ(prop_from_json_as<Rect2>(Json::parse("[1, 2, 3, 4]")), (Rect2{1, 2, 3, 4}));
    EXPECT_EQ(prop_from_json_as<std::vector<Vec2>>(Json::parse("[[1, 2], [3, 4]]")),
              (std::vector<Vec2>{{1, 2}, {3, 4}}));
}

TEST(PropValue, NumbersMustFitTheTargetType) {
    EXPECT_EQ(prop_from_json_as<std::uint8_t>(Json(255)), std::uint8_t{255});
    EXPECT_FALSE(prop_from_json_as<std::uint8_t>(Json(256)));
    // A negative number is refused, not wrapped round to 4294967295.
    EXPECT_FALSE(prop_from_json_as<std::uint32_t>(Json(-1)));
    enum class Side : std::int8_t { Left = 1 };
    EXPECT_EQ(prop_from_json_as<Side>(Json(1)), Side::Left);
    // An enum is held to the range of its underlying type: int8_t ends at 127, so 300 is refused
    // rather than cut down to 44.
    EXPECT_FALSE(prop_from_json_as<Side>(Json(300)));
    // 1e300 is far past float's largest value, about 3.4e38, but fits a double.
    EXPECT_FALSE(prop_from_json_as<float>(Json(1e300)));
    EXPECT_EQ(prop_from_json_as<double>(Json(1e300)), 1e300);
}

TEST(PropValue, JsonRoundTrip) {
    const PropValue values[] = {true,
                                std::int64_t{-7},
                                2.5,
                                std::string("hi"),
                                Vec2{1, 2},
                                Rect2{1, 2, 3, 4},
                                Color{1, 0.5f, 0.25f, 1},
                                std::vector<Vec2>{{0, 0}, {5, 1}},
                                std::vector<std::string>{"a", "b"}};
    for (const auto& v : values) {
        // The variant's index is cast straight to PropType, so the enumerators must keep the order
        // of the variant's alternatives. Moving one on one side alone would read values back as
        // the wrong type.
        auto type = static_cast<PropType>(v.index());
        EXPECT_EQ(prop_from_json(prop_to_json(v), type), v) << prop_type_name(type);
    }
}

}  // namespace
}  // namespace engine
