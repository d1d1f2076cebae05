/*
 * Works in two stages. First the placed pieces of an area are filtered by item id into table
 * positions and chair spots, with the seat marker and the flip already applied to each chair. Then
 * `build_seats` pairs the two lists using geometry alone, knowing nothing of the decoration
 * system. Both stages keep the order of their input, because a seat's number is its index in the
 * result.
 */
#include "game/world/seat_builder.h"

#include "game/decor/decoration_system.h"
#include "game/world/decor_visual.h"

#include <algorithm>
#include <optional>

namespace game {

namespace {

bool listed(ItemIds ids, std::string_view item_id) {
    return std::find(ids.begin(), ids.end(), item_id) != ids.end();
}

}  // namespace

bool SeatBuilder::is_table_item(std::string_view item_id) {
    return listed(CAFE_TABLE_ITEMS, item_id) || listed(PATIO_TABLE_ITEMS, item_id);
}

bool SeatBuilder::is_seat_item(std::string_view item_id) {
    return listed(CAFE_SEAT_ITEMS, item_id) || listed(LOUNGE_SEAT_ITEMS, item_id) ||
           listed(PATIO_CHAIR_ITEMS, item_id);
}

std::vector<std::string_view> SeatBuilder::merged_ids(ItemIds first, ItemIds second) {
    std::vector<std::string_view> ids(first.begin(), first.end());
    ids.insert(ids.end(), second.begin(), second.end());
    return ids;
}

std::vector<engine::Vec2> SeatBuilder::placed_positions(const DecorationSystem& decor,
                                                        std::string_view area, ItemIds ids) {
    std::vector<engine::Vec2> positions;
    // Walks the pieces rather than the ids, so an id listed twice still yields each piece once.
    for (const PlacedDecor& piece : decor.get_placed_in(area))
        if (listed(ids, piece.item_id)) positions.push_back(piece.position());
    return positions;
}

std::string SeatBuilder::mirrored_facing(std::string_view facing) {
    // A flipped piece turns its seat with its picture: left and right trade places.
    std::string out(facing);
    // Returning straight after the first swap matters: if both tests ran, a "left" just turned
    // into "right" would be turned back.
    if (auto at = out.find("left"); at != std::string::npos) return out.replace(at, 4, "right");
    if (auto at = out.find("right"); at != std::string::npos) return out.replace(at, 5, "left");
    return out;
}

std::string SeatBuilder::facing_from_flip(bool flipped) {
    return flipped ? "down-left" : "down-right";
}

std::vector<ChairSpot> SeatBuilder::placed_chair_seats(const DecorationSystem& decor,
                                                       DecorVisual& visuals, std::string_view area,
                                                       ItemIds ids, FlipFacing unmarked) {
    std::vector<ChairSpot> chairs;
    for (const PlacedDecor& piece : decor.get_placed_in(area)) {
        if (!listed(ids, piece.item_id)) continue;
        const SeatMarker& marker = visuals.seat_marker(piece.item_id);
        // Copied before mirroring, since the marker is a const reference. A marker offset of (10,
        // -5) on a flipped piece at (200, 300) puts the guest at (190, 295).
        engine::Vec2 offset = marker.offset;
        if (piece.flipped) offset.x = -offset.x;
        // `unmarked` is given the flip and allows for it itself, so its answer is not mirrored
        // again; only a facing read from the marker is.
        std::string facing = marker.facing.empty() ? unmarked(piece.flipped)
                             : piece.flipped       ? mirrored_facing(marker.facing)
                                                   : marker.facing;
        chairs.push_back({piece.position() + offset, std::move(facing), piece.item_id});
    }
    return chairs;
}

std::vector<SeatDef> SeatBuilder::build_seats(const std::vector<engine::Vec2>& tables,
                                              const std::vector<ChairSpot>& chairs,
                                              engine::Vec2 sit_offset,
                                              engine::Vec2 table_front_offset, float chair_radius) {
    // Runs parallel to `tables`. A table is claimed at most once, so two chairs never share one.
    std::vector<bool> claimed(tables.size(), false);
    std::vector<SeatDef> seats;
    seats.reserve(chairs.size() + tables.size());
    // Distances are compared squared, which needs no square root. A radius of 120 gives 14400, so
    // a table 100 away (10000) is in reach.
    const float reach = chair_radius * chair_radius;
    // Chairs choose in list order and keep their choice. An earlier chair can take a table that a
    // later chair stands closer to, so reordering the chairs can change the pairs.
    for (const ChairSpot& chair : chairs) {
        std::optional<std::size_t> nearest;
        float best = reach;
        for (std::size_t i = 0; i < tables.size(); ++i) {
            if (claimed[i]) continue;
            float d = (tables[i] - chair.position).length_squared();
            // Strictly closer, so a table at exactly the radius stays out of reach and
            // the earlier of two equally near tables keeps the chair.
            if (d < best) {
                best = d;
                nearest = i;
            }
        }
        engine::Vec2 table_pos = chair.position;
        if (nearest) {
            claimed[*nearest] = true;
            table_pos = tables[*nearest];
        }
        seats.push_back({chair.position + sit_offset, table_pos, chair.facing, chair.item_id});
    }
    // Runs after all chairs have chosen, or a table could get a standing place and then a chair
    // too. With two tables and one chair beside the first, index 0 is the chair and index 1 the
    // standing place at the second table.
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (claimed[i]) continue;
        seats.push_back({tables[i] + table_front_offset + sit_offset, tables[i], "", ""});
    }
    return seats;
}

}  // namespace game
