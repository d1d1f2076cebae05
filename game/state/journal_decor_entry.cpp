/*
 * Converts journal pieces and older scrapbook stickers to and from JSON, and turns a sticker into
 * a piece.
 */
#include "game/state/journal_decor_entry.h"

#include "engine/io/json_util.h"

namespace game {

JournalDecorEntry JournalDecorEntry::from_json(const nlohmann::json& j) {
    // The values fill the struct by position, so they must follow the declared order kind, id, x,
    // y, scale; swapping two doubles would still compile.
    return {engine::get_string(j, "kind"), engine::get_string(j, "id"),
            engine::get_double(j, "x", JOURNAL_DEFAULT_XY),
            engine::get_double(j, "y", JOURNAL_DEFAULT_XY),
            engine::get_double(j, "scale", JOURNAL_DEFAULT_SCALE)};
}

nlohmann::json JournalDecorEntry::to_json() const {
    return {{"kind", kind}, {"id", id}, {"x", x}, {"y", y}, {"scale", scale}};
}

ScrapbookSpot ScrapbookSpot::from_json(const nlohmann::json& j) {
    return {engine::get_string(j, "item_id"), engine::get_double(j, "x", JOURNAL_DEFAULT_XY),
            engine::get_double(j, "y", JOURNAL_DEFAULT_XY)};
}

JournalDecorEntry ScrapbookSpot::to_decor_entry() const {
    // A sticker stores no scale, so the piece gets 1.0.
    return {JOURNAL_KIND_ITEM, item_id, x, y, JOURNAL_DEFAULT_SCALE};
}

}  // namespace game
