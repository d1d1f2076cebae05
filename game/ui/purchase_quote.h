#pragma once
// What the purchase popup shows for one catalogue entry: the facts fixed when it opens
// (name, tag, unit price, owned and arrival lines) and the quantity the player picks,
// with the total, the gold left and whether it is affordable. Plain: the popup feeds
// it the state's numbers, tests feed it their own.

#include "engine/core/math.h"
#include "game/state/text_fill.h"

#include <cstdint>
#include <string>

namespace game {

// The facts the popup reads once, when it opens.
struct QuoteFacts {
    std::string item_id;
    std::string name;
    std::string category;
    // One of the shop's tab types: "decoration", "furniture", "ingredient", "seed", "upgrade".
    std::string item_type;
    // The shop price, discounts applied.
    int unit_price = 0;
    int owned = 0;
    int pending = 0;
    int day = 1;
    // Days until a purchase made today arrives (the delivery queue's rule).
    int delivery_wait = 1;
};

class PurchaseQuote {
  public:
    static constexpr int MAX_QTY = 99;
    static constexpr engine::Color VALUE_OK{0.357f, 0.275f, 0.212f};
    static constexpr engine::Color VALUE_BAD{0.8f, 0.3f, 0.3f};

    explicit PurchaseQuote(QuoteFacts facts);

    const QuoteFacts& facts() const { return facts_; }
    // An upgrade is bought once: its quantity stays 1.
    bool one_time() const { return facts_.item_type == "upgrade"; }
    int max_quantity() const { return one_time() ? 1 : MAX_QTY; }

    int quantity() const { return quantity_; }
    // Clamped to 1 and the maximum.
    void set_quantity(int quantity);
    void step(int delta) { set_quantity(quantity_ + delta); }

    std::int64_t total() const;
    std::int64_t balance(std::int64_t gold) const { return gold - total(); }
    bool affordable(std::int64_t gold) const { return balance(gold) >= 0; }
    engine::Color balance_color(std::int64_t gold) const;

    // The shown lines, translated by `tr`.
    std::string tag(const Translate& tr) const;
    std::string unit_price_line(const Translate& tr) const;
    std::string owned_line(const Translate& tr) const;
    std::string arrival_line(const Translate& tr) const;
    std::string total_line(const Translate& tr) const;
    std::string balance_line(const Translate& tr, std::int64_t gold) const;
    std::string confirm_caption(const Translate& tr) const;

  private:
    QuoteFacts facts_;
    int quantity_ = 1;
};

}  // namespace game
