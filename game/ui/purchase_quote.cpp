/*
 * Does the purchase arithmetic and words the lines the popup shows. The facts don't change after
 * construction, so quantity_ is the one moving value: total() multiplies it by the unit price, and
 * the balance and its colour follow from there. Gold is passed in by the caller and not stored.
 */
#include "game/ui/purchase_quote.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// The tag of an entry without a category, by its type; other types show none.
const char* type_tag(std::string_view item_type) {
    if (item_type == "furniture") return "Furniture";
    if (item_type == "decoration") return "Decor";
    if (item_type == "seed") return "Seed";
    return "";
}

std::string gold_text(const Translate& tr, std::int64_t amount) {
    return fill(tr("%dg"), {std::to_string(amount)});
}

}  // namespace

PurchaseQuote::PurchaseQuote(QuoteFacts facts) : facts_(std::move(facts)) {}

void PurchaseQuote::set_quantity(int quantity) {
    quantity_ = std::clamp(quantity, 1, max_quantity());
}

std::int64_t PurchaseQuote::total() const {
    // Widened before multiplying: 50,000,000 times 99 is 4,950,000,000, more than a 32-bit int
    // holds.
    return static_cast<std::int64_t>(facts_.unit_price) * quantity_;
}

engine::Color PurchaseQuote::balance_color(std::int64_t gold) const {
    return affordable(gold) ? VALUE_OK : VALUE_BAD;
}

std::string PurchaseQuote::tag(const Translate& tr) const {
    // A category wins over the type. An ingredient without one gets an empty tag, which is
    // returned untranslated and makes the popup hide its chip.
    if (!facts_.category.empty()) return tr(capitalised_words(facts_.category));
    const std::string tag = type_tag(facts_.item_type);
    return tag.empty() ? tag : tr(tag);
}

std::string PurchaseQuote::unit_price_line(const Translate& tr) const {
    return fill(tr("%dg each"), {std::to_string(facts_.unit_price)});
}

std::string PurchaseQuote::owned_line(const Translate& tr) const {
    if (one_time()) return tr("One-time café expansion");
    if (facts_.pending > 0)
        return fill(tr("You own %d (+%d on the way)"),
                    {std::to_string(facts_.owned), std::to_string(facts_.pending)});
    return fill(tr("You own %d"), {std::to_string(facts_.owned)});
}

std::string PurchaseQuote::arrival_line(const Translate& tr) const {
    if (one_time()) return tr("Opens right away");
    const int wait = facts_.delivery_wait;
    // Bought on day 3, a wait of 1 reads "next morning" and Day 4, a wait of 2 "in 2 days" and Day
    // 5.
    return fill(tr("Arrives %s — Day %d"),
                {tr(wait >= 2 ? "in 2 days" : "next morning"), std::to_string(facts_.day + wait)});
}

std::string PurchaseQuote::total_line(const Translate& tr) const {
    return gold_text(tr, total());
}

std::string PurchaseQuote::balance_line(const Translate& tr, std::int64_t gold) const {
    return gold_text(tr, balance(gold));
}

std::string PurchaseQuote::confirm_caption(const Translate& tr) const {
    return fill(tr("Buy %d"), {std::to_string(quantity_)});
}

}  // namespace game
