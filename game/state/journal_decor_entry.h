#pragma once
// The journal's records that a save holds: a piece on a guest's decorate spread, and a
// keepsake sticker of the older scrapbook that such pieces were first made from.

#include <nlohmann/json.hpp>

#include <string>

namespace game {

inline constexpr double JOURNAL_DEFAULT_XY = 0.5;
inline constexpr double JOURNAL_DEFAULT_SCALE = 1.0;
inline constexpr const char* JOURNAL_KIND_ITEM = "item";

struct JournalDecorEntry {
    std::string kind;
    std::string id;
    double x = JOURNAL_DEFAULT_XY;
    double y = JOURNAL_DEFAULT_XY;
    double scale = JOURNAL_DEFAULT_SCALE;

    bool operator==(const JournalDecorEntry&) const = default;

    // Exactly these five members; any other is dropped, a missing or mistyped one takes
    // its default. Never throws.
    static JournalDecorEntry from_json(const nlohmann::json& j);
    nlohmann::json to_json() const;
};

struct ScrapbookSpot {
    std::string item_id;
    double x = JOURNAL_DEFAULT_XY;
    double y = JOURNAL_DEFAULT_XY;

    static ScrapbookSpot from_json(const nlohmann::json& j);
    // The spread's piece for this keepsake.
    JournalDecorEntry to_decor_entry() const;
};

}  // namespace game
