#pragma once
// A milestone request's condition (the guest data's `request_condition`), the events
// the game reports to it, and the test of one event against one condition.

#include "game/state/item_catalogue_record.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The types whose `item_id` names a menu or secret item to serve.
inline constexpr std::array<std::string_view, 4> MENU_ITEM_REQUEST_TYPES = {
    "serve_item", "serve_item_perfect", "serve_item_on_weather", "serve_item_on_season"};

struct RequestCondition {
    std::string type = "locked";
    // How many matching events complete it; 1 or less completes on the first, silently.
    int count = 1;
    // The matching events must come without a failing event of the type's break kind.
    bool streak = false;
    // Bounds on the other guests seated anywhere.
    std::optional<int> others_max;
    std::optional<int> others_min;
    std::string item_id;
    std::string weather;
    std::string season;
    std::vector<std::string> ingredients;
    std::string decor_id;
    std::vector<std::string> seeds;
    // QuizQuestion records.
    Record questions = Record::array();
    bool per_visit = false;

    // Missing or mistyped fields read as the defaults.
    static RequestCondition from_json(const Record& j);
    bool has_crowd_bounds() const { return others_max.has_value() || others_min.has_value(); }
    bool crowd_allows(int others_seated) const;
    // The event kind whose failing events break a streak of this type; "" for none.
    std::string_view break_event() const;
};

struct RequestEvent {
    // "serve", "decor", "plant", "order", "magic", "dialogue", "questions" or "storybook".
    std::string event{};
    // The served item ("serve") or the placed decoration ("decor").
    std::string item_id{};
    bool magic = false;
    int stars = 0;
    std::string seed_id{};
    bool before_seated = false;
};

// What a condition reads of the game beyond the event.
class RequestWorld {
  public:
    virtual ~RequestWorld() = default;
    // Every guest of the guest data, locked batches too, in file order.
    virtual const std::vector<std::string>& character_ids() const = 0;
    // An empty record for an unknown id.
    virtual const Record& character_data(std::string_view character_id) const = 0;
    // Guests seated in any area, the guest itself left out.
    virtual int others_seated(std::string_view character_id) const = 0;
    virtual std::string weather() const = 0;
    virtual std::string season() const = 0;
    virtual std::vector<std::string> seasonal_item_ids() const = 0;
    // "" when no unlocked secret item can be made now.
    virtual std::string newest_secret_item() const = 0;
    // The ingredients of the menu or secret item.
    virtual std::vector<std::string> item_ingredients(std::string_view item_id) const = 0;
    virtual bool has_lore_item(std::string_view lore_id) const = 0;
    // The guest's storybook holds a favourite food, a story and a memory.
    virtual bool storybook_filled(std::string_view character_id) const = 0;
};

// Whether a request of that type can ever be met; "locked" and unknown types never are.
bool is_request_type(std::string_view type);

// Whether the event meets the condition for that guest, the crowd bounds first.
bool request_holds(const RequestCondition& condition, const RequestEvent& event,
                   std::string_view character_id, const RequestWorld& world);

}  // namespace game
