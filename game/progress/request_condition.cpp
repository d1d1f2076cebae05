/*
 * Decides whether one game event meets one milestone condition. The condition is parsed from a
 * record, its type picks a predicate from a table, and request_holds applies the crowd bounds
 * before running that predicate. The same table answers is_request_type, so a type can be met only
 * if it has an entry there. State of the game beyond the event is read through RequestWorld.
 */
#include "game/progress/request_condition.h"

#include "engine/io/json_util.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>

namespace game {

namespace {

// No value means no bound, which differs from 0: an others_max of 0 demands that nobody else is
// seated.
std::optional<int> optional_int(const Record& j, std::string_view key) {
    const Record* value = engine::find_member(j, key);
    if (value == nullptr) return std::nullopt;
    const auto n = engine::as_int64(*value);
    if (!n) return std::nullopt;
    // Clamped before narrowing, so 3,000,000,000 becomes the largest int instead of wrapping to a
    // negative bound.
    return static_cast<int>(std::clamp<std::int64_t>(*n, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

bool contains(const std::vector<std::string>& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// What each type asks of an event that got past the crowd test.
struct Check {
    // References and a view, so a Check must not outlive the request_holds call that builds it.
    const RequestCondition& condition;
    const RequestEvent& event;
    std::string_view character_id;
    const RequestWorld& world;

    // A serve with 0 stars fails here, which lets it break a streak of the serve types.
    bool served() const { return event.event == "serve" && event.stars >= 1; }
    bool perfect() const { return event.event == "serve" && event.stars >= 3; }
    bool item() const { return event.item_id == condition.item_id; }
    bool weather() const { return world.weather() == condition.weather; }
};

using Rule = std::function<bool(const Check&)>;

const std::map<std::string_view, Rule>& rules() {
    // Built on the first call. The keys are views of string literals, so they stay valid as long
    // as the table.
    static const std::map<std::string_view, Rule> table = {
        {"serve_any", [](const Check& c) { return c.served(); }},
        {"serve_perfect", [](const Check& c) { return c.perfect(); }},
        {"serve_item", [](const Check& c) { return c.served() && c.item(); }},
        {"serve_item_perfect", [](const Check& c) { return c.perfect() && c.item(); }},
        {"serve_on_weather", [](const Check& c) { return c.served() && c.weather(); }},
        {"serve_item_on_weather",
         [](const Check& c) { return c.served() && c.item() && c.weather(); }},
        {"serve_item_on_season",
         [](const Check& c) {
             return c.served() && c.item() && c.world.season() == c.condition.season;
         }},
        {"serve_seasonal",
         [](const Check& c) {
             return c.served() && contains(c.world.seasonal_item_ids(), c.event.item_id);
         }},
        {"serve_new",
         [](const Check& c) {
             if (!c.served()) return false;
             const std::string newest = c.world.newest_secret_item();
             // With no newest secret item to ask for, a serve of anything counts.
             return newest.empty() || newest == c.event.item_id;
         }},
        {"serve_ingredient",
         [](const Check& c) {
             if (!c.served()) return false;
             const std::vector<std::string> used = c.world.item_ingredients(c.event.item_id);
             // One shared ingredient is enough: milk and honey used against a list of honey
             // passes. An empty list in the condition matches nothing.
             return std::any_of(used.begin(), used.end(), [&](const std::string& id) {
                 return contains(c.condition.ingredients, id);
             });
         }},
        {"magic", [](const Check& c) { return c.event.event == "magic"; }},
        {"dialogue", [](const Check& c) { return c.event.event == "dialogue"; }},
        {"questions", [](const Check& c) { return c.event.event == "questions"; }},
        {"place_decor",
         [](const Check& c) {
             return c.event.event == "decor" && c.event.item_id == c.condition.decor_id;
         }},
        {"plant_any",
         [](const Check& c) {
             return c.event.event == "plant" && contains(c.condition.seeds, c.event.seed_id);
         }},
        {"order_before_seated",
         [](const Check& c) { return c.event.event == "order" && c.event.before_seated; }},
        {"show_item",
         [](const Check& c) { return c.served() && c.world.has_lore_item(c.condition.item_id); }},
        {"storybook",
         [](const Check& c) {
             return c.event.event == "storybook" && c.world.storybook_filled(c.character_id);
         }},
    };
    return table;
}

}  // namespace

RequestCondition RequestCondition::from_json(const Record& j) {
    RequestCondition c;
    c.type = record_text(j, "type", c.type);
    // A negative count becomes 0, which completes on the first match just as 1 does.
    c.count = static_cast<int>(std::clamp<long long>(record_int(j, "count", 1), 0, 1'000'000));
    c.streak = record_bool(j, "streak");
    c.others_max = optional_int(j, "others_max");
    c.others_min = optional_int(j, "others_min");
    c.item_id = record_text(j, "item_id");
    c.weather = record_text(j, "weather");
    c.season = record_text(j, "season");
    c.ingredients = record_texts(j, "ingredients");
    c.decor_id = record_text(j, "decor_id");
    c.seeds = record_texts(j, "seeds");
    // Anything but an array leaves the default empty array, so readers of questions can rely on
    // getting an array.
    if (const Record* questions = engine::find_member(j, "questions");
        questions != nullptr && questions->is_array())
        c.questions = *questions;
    c.per_visit = record_bool(j, "per_visit");
    return c;
}

bool RequestCondition::crowd_allows(int others_seated) const {
    // Both bounds are inclusive: a minimum of 2 with a maximum of 3 accepts 2 or 3 others. An
    // unset bound restricts nothing.
    return !(others_max && others_seated > *others_max) &&
           !(others_min && others_seated < *others_min);
}

std::string_view RequestCondition::break_event() const {
    // Matched by prefix, so a new type whose name starts with "serve" gets this break kind without
    // an edit here.
    if (type.starts_with("serve")) return "serve";
    if (type == "order_before_seated") return "order";
    return {};
}

bool is_request_type(std::string_view type) {
    return rules().contains(type);
}

bool request_holds(const RequestCondition& condition, const RequestEvent& event,
                   std::string_view character_id, const RequestWorld& world) {
    // A crowd out of bounds fails the event whatever it is: with others_max 1 and two others
    // seated, even a perfect serve returns false, and so breaks a serve streak.
    if (condition.has_crowd_bounds() && !condition.crowd_allows(world.others_seated(character_id)))
        return false;
    const auto rule = rules().find(condition.type);
    // "locked" has no entry in the table, so the lookup ends here with false.
    return rule != rules().end() && rule->second(Check{condition, event, character_id, world});
}

}  // namespace game
