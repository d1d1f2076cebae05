#pragma once
// Turns the furniture placed in an area into the area's seats: each chair pairs with the
// nearest free table in reach, and a table left without a chair gets one standing place
// in front of it. Also says which pieces are tables and which are seats.

#include "engine/core/math.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class DecorationSystem;
class DecorVisual;

// One chair handed to `build_seats`.
struct ChairSpot {
    engine::Vec2 position;  // where the guest sits: placed position plus the seat marker
    std::string facing;     // "" leaves the body's own facing
    std::string item_id;
};

// One seat. Its index in the list is its seat number, so the order is part of the deal.
struct SeatDef {
    engine::Vec2 position;
    // The paired table; a chair without one keeps its own position here.
    engine::Vec2 table_pos;
    std::string facing;
    // "" for the standing place in front of a bare table: a guest there does not sit.
    std::string item_id;

    bool operator==(const SeatDef&) const = default;
};

using ItemIds = std::span<const std::string_view>;

class SeatBuilder {
  public:
    static constexpr std::array<std::string_view, 1> CAFE_SEAT_ITEMS = {"cafe_chair"};
    static constexpr std::array<std::string_view, 1> CAFE_TABLE_ITEMS = {"cafe_table"};
    static constexpr std::array<std::string_view, 11> LOUNGE_SEAT_ITEMS = {
        "sofa",          "sofa_set_1",
        "sofa_set_2",    "sofa_set_3",
        "counter_stool", "rocking_chair",
        "piano",         "cosy_beanbag_chair",
        "velvet_chair",  "twiggy_preferred_corner",
        "picnic_blanket"};
    // "picnic_blanket" is a lounge seat as well; a merged list holding it twice is harmless.
    static constexpr std::array<std::string_view, 4> PATIO_CHAIR_ITEMS = {
        "patio_chair_wood", "patio_chair_iron", "garden_bench", "picnic_blanket"};
    static constexpr std::array<std::string_view, 2> PATIO_TABLE_ITEMS = {"patio_table_wood",
                                                                          "patio_table_iron"};
    static constexpr float DEFAULT_CHAIR_RADIUS = 120.0f;

    static bool is_table_item(std::string_view item_id);
    static bool is_seat_item(std::string_view item_id);
    // The first list followed by the second. The ids are views of the given lists.
    static std::vector<std::string_view> merged_ids(ItemIds first, ItemIds second);

    // Positions of the area's placed pieces whose id is listed, in placement order.
    static std::vector<engine::Vec2> placed_positions(const DecorationSystem& decor,
                                                      std::string_view area, ItemIds ids);
    static std::string facing_from_flip(bool flipped);
    // The facing seen in a mirror: "down-left" becomes "down-right", "up" stays "up".
    static std::string mirrored_facing(std::string_view facing);
    // The area's listed seat pieces, in placement order, each at its seat marker and facing
    // the marker's way (both mirrored with a flipped piece), or else the way `unmarked`
    // gives for its flip (the main room turns the other way from the side rooms).
    using FlipFacing = std::string (*)(bool flipped);
    static std::vector<ChairSpot> placed_chair_seats(const DecorationSystem& decor,
                                                     DecorVisual& visuals, std::string_view area,
                                                     ItemIds ids,
                                                     FlipFacing unmarked = facing_from_flip);

    // Chairs' seats in chair order, then a standing seat for every unclaimed table in
    // table order. A chair claims the nearest free table strictly closer than the radius;
    // the earlier table wins a tie.
    static std::vector<SeatDef> build_seats(const std::vector<engine::Vec2>& tables,
                                            const std::vector<ChairSpot>& chairs,
                                            engine::Vec2 sit_offset,
                                            engine::Vec2 table_front_offset,
                                            float chair_radius = DEFAULT_CHAIR_RADIUS);
};

}  // namespace game
