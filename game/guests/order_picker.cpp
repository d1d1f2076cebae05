/*
 * Chooses one menu item for a guest. A request that settles on an item in the pool wins outright
 * and uses no random number; otherwise the pool is scored and one item is drawn in proportion. The
 * helpers pass pointers into the caller's pool, and pick returns a copy. The weights are held by
 * reference, so they must outlive the picker.
 */
#include "game/guests/order_picker.h"

#include <algorithm>

namespace game {

namespace {

template <class List>
bool contains(const List& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool shares_any(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return std::any_of(a.begin(), a.end(), [&](const std::string& x) { return contains(b, x); });
}

const Record* first_with_id(const std::vector<Record>& pool, std::string_view id) {
    // Without this an empty id would match an item whose own id reads as empty.
    if (id.empty()) return nullptr;
    for (const Record& item : pool) {
        if (record_text(item, "id") == id) return &item;
    }
    return nullptr;
}

}  // namespace

// Rain and storms suit hot items and sun suits iced ones; in any other weather nothing fits, so
// the score gets no weather bonus.
bool OrderPicker::fits_weather(const Record& item) const {
    const std::string serving = record_text(item, "serving", "hot");
    if (facts_.weather == "rainy" || facts_.weather == "stormy") return serving == "hot";
    return facts_.weather == "sunny" && serving == "iced";
}

bool OrderPicker::is_seasonal(const Record& item) const {
    return contains(facts_.seasonal_item_ids, record_text(item, "id"));
}

double OrderPicker::score(const Record& item) const {
    const std::string id = record_text(item, "id");
    const std::vector<std::string> ingredients = record_texts(item, "ingredients");
    double total = 1.0;
    // The bonus counts once, however many ingredients are liked.
    if (shares_any(ingredients, facts_.liked_items)) total += weights_.order_liked_ingredient;
    if (fits_weather(item)) {
        total += weights_.order_weather;
        if (facts_.profile.weather_sensitive) total += weights_.order_weather_sensitive;
    }
    if (is_seasonal(item)) {
        total += weights_.order_seasonal;
        if (facts_.profile.seasonal_seeker) total += weights_.order_seasonal_seeker;
    }
    // The signature bonus grows with the relationship: 50 points give half of it, 100 or more give
    // all.
    if (!id.empty() && contains(facts_.signature_items, id))
        total +=
            weights_.order_signature * std::clamp(facts_.relationship_points / 100.0, 0.0, 1.0);
    // The repeat term changes sign at a variety of 0.5: a variety of 0.2 multiplies order_repeat
    // by 0.3, one of 0.8 by -0.3.
    if (!id.empty() && contains(facts_.recent_orders, id))
        total += (0.5 - facts_.profile.variety) * weights_.order_repeat;
    // A request for ingredients only tilts the draw, since requested never settles on an item for
    // this type.
    if (record_text(facts_.request, "type") == "serve_ingredient" &&
        shares_any(ingredients, record_texts(facts_.request, "ingredients")))
        total += weights_.order_milestone_request;
    return std::max(0.0, total);
}

// Null sends pick on to the weighted draw, so a request for an item that the pool lacks still ends
// in an order.
const Record* OrderPicker::requested(const std::vector<Record>& pool) const {
    const std::string type = record_text(facts_.request, "type");
    if (contains(ITEM_REQUEST_TYPES, type))
        return first_with_id(pool, record_text(facts_.request, "item_id"));
    if (type == "serve_seasonal") {
        for (const Record& item : pool) {
            if (is_seasonal(item)) return &item;
        }
        return nullptr;
    }
    if (type == "serve_new") return first_with_id(pool, facts_.newest_secret_item);
    return nullptr;
}

const Record* OrderPicker::weighted_draw(const std::vector<Record>& pool, engine::Rng& rng) const {
    std::vector<double> weights;
    weights.reserve(pool.size());
    double sum = 0.0;
    for (const Record& item : pool) {
        // Low scores are raised to order_base_weight, so while that is above 0 even an item
        // scoring 0 keeps a chance.
        weights.push_back(std::max(weights_.order_base_weight, score(item)));
        sum += weights.back();
    }
    const double r = rng.randf_range(0.0, sum);
    double running = 0.0;
    for (size_t i = 0; i < pool.size(); ++i) {
        running += weights[i];
        if (running >= r) return &pool[i];
    }
    // Covers an r above the final running total. back() needs a pool with items, which pick checks
    // before it calls this.
    return &pool.back();
}

Record OrderPicker::pick(const std::vector<Record>& pool, engine::Rng& rng) const {
    if (pool.empty()) return Record::object();
    if (const Record* item = requested(pool)) return *item;
    return *weighted_draw(pool, rng);
}

}  // namespace game
