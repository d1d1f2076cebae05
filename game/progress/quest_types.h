#pragma once
// The kinds of daily quest: what each is called on the board, its icon, and the area it
// needs unlocked before it can be drawn. The quest service, its board and the content
// check all read this one table.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct QuestType {
    std::string_view id;
    // "%d" stands for the target; a label without one shows no count.
    std::string_view label;
    std::string_view icon;
    // Empty for a type that is always available.
    std::string_view needs_area;
};

inline constexpr std::array<QuestType, 14> QUEST_TYPES = {{
    {"tend", "Tend the garden", "🌱", ""},
    {"serve", "Serve %d customers", "☕", ""},
    {"serve_perfect", "Serve %d perfect orders", "⭐", ""},
    {"handmade", "Make %d orders yourself", "🥄", ""},
    {"handmade_no_recipe", "Make %d orders yourself without checking the recipe", "🧠", ""},
    {"harvest", "Harvest %d crops", "🧺", ""},
    {"place", "Place %d items around the café", "🪴", ""},
    {"chat", "Chat with %d customers", "💬", ""},
    {"comfort", "Make %d customers fully comfortable", "💗", ""},
    {"magic", "Use the magic sense %d times", "✨", ""},
    {"gift", "Receive %d gifts from customers", "🎁", ""},
    {"milestone", "Reach %d relationship milestones", "🏅", ""},
    {"cocktail", "Serve %d cocktails on the moonlit terrace", "🍸", "moonlit_terrace"},
    {"book", "Shelve %d loose books in the reading nook", "📚", "reading_nook"},
}};
inline constexpr std::string_view UNKNOWN_QUEST_ICON = "📜";

// The tiers of the day's five draws, in order.
inline constexpr std::array<std::string_view, 5> DAILY_SET = {"easy", "easy", "medium", "medium",
                                                              "hard"};

// Null for a type the table does not hold.
inline const QuestType* find_quest_type(std::string_view id) {
    for (const QuestType& type : QUEST_TYPES) {
        if (type.id == id) return &type;
    }
    return nullptr;
}

// Every type may be drawn except one whose room is still locked.
inline bool quest_type_available(std::string_view type,
                                 const std::vector<std::string>& unlocked_areas) {
    const QuestType* known = find_quest_type(type);
    if (!known || known->needs_area.empty()) return true;
    for (const std::string& area : unlocked_areas) {
        if (area == known->needs_area) return true;
    }
    return false;
}

}  // namespace game
