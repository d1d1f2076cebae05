/*
 * Holds the shop's rules without any controls: what is for sale, how it is grouped, what each card
 * says and what a purchase does to the game state. Listing starts from for_sale(), which feeds
 * both the ordinary groups and the recommended restock. Stock, unlocks and guidance are read from
 * the state on each call, so answers follow a purchase as soon as they are asked for again. Both
 * ways of buying take the gold first and hand over goods only once that succeeded.
 */
#include "game/ui/shop_model.h"

#include "game/state/game_state.h"
#include "game/ui/guided_tutorial.h"

#include <algorithm>
#include <set>

namespace game {

namespace {

// Text for the card of an upgrade that opens the named area; areas not in the table get
// OTHER_AREA_HINT.
struct AreaHint {
    std::string_view area;
    std::string_view hint;
};

constexpr std::array<AreaHint, 2> AREA_HINTS = {{
    {"reading_nook", "🪙 Guests tip here · 📚 New mini-game: tidy the loose books"},
    {"moonlit_terrace", "🪙 Guests tip here · 🍸 New mini-game: mix cocktails at the bar"},
}};
constexpr const char* OTHER_AREA_HINT = "🪙 Guests here leave small tips";

// A price of 0 still counts as a price. A missing or non-numeric one marks the entry as "Soon" and
// keeps it out of the restock.
bool has_price(const Record& entry) {
    return entry.is_object() && entry.contains("price") && entry["price"].is_number();
}

bool contains(const std::vector<std::string>& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Falls back to the id, so an entry without a name still has something to show.
std::string entry_name(const Record& entry) {
    std::string name = record_text(entry, "name");
    return name.empty() ? record_text(entry, "id") : name;
}

}  // namespace

ShopModel::ShopModel(GameState& state, Translate tr, AreaOpener& areas)
    : state_(state), tr_(std::move(tr)), areas_(areas) {}

// The result points into the tab table and is null for an unknown name, so names from outside need
// a test before use.
const ShopTabDef* ShopModel::find_tab(std::string_view name) {
    for (const ShopTabDef& tab : SHOP_TABS)
        if (tab.name == name) return &tab;
    return nullptr;
}

std::vector<Record> ShopModel::for_sale(const ShopTabDef& tab) const {
    const ItemCatalogue& catalogue = state_.catalogue();
    // The last branch takes every type not named above it, so a new tab type needs its own branch
    // or it would list upgrades.
    const Record& list = tab.type == "decoration"   ? catalogue.get_decorations()
                         : tab.type == "furniture"  ? catalogue.get_furniture()
                         : tab.type == "ingredient" ? catalogue.get_ingredients()
                         : tab.type == "seed"       ? catalogue.get_seeds()
                                                    : catalogue.get_upgrades();
    std::vector<Record> out;
    for (const Record& entry : list) {
        if (!entry.is_object()) continue;
        // Skill nodes are learned, not bought.
        if (tab.type == "upgrade" && entry.contains("skill")) continue;
        // Entries are buyable unless their record says otherwise.
        if (!record_bool(entry, "buyable", true)) continue;
        if (!state_.item_art_exists(record_text(entry, "id"))) continue;
        out.push_back(entry);
    }
    return out;
}

// Seeds are grouped by habitat alone, whatever their category. For the rest a category wins;
// without one, furniture uses its effect and a decoration the first of its area hints, and "other"
// catches what is left.
std::string ShopModel::group_key(std::string_view type, const Record& entry) {
    if (type == "seed") {
        const std::string habitat = record_text(entry, "habitat");
        if (habitat == "water") return "water_seeds";
        if (habitat == "mushroom") return "mushroom_spores";
        if (habitat == "tree") return "tree_seeds";
        return "garden_seeds";
    }
    if (std::string category = record_text(entry, "category"); !category.empty()) return category;
    if (type == "furniture") return record_text(entry, "effect", "other");
    if (type == "decoration") {
        const std::vector<std::string> areas = record_texts(entry, "area_hint");
        return areas.empty() ? "other" : areas.front();
    }
    return "other";
}

// A key without a label in the table is titled from its own words, so a new category shows up
// without a table entry.
std::string ShopModel::group_label(std::string_view type, std::string_view key) const {
    for (const ShopGroupLabel& label : SHOP_GROUP_LABELS)
        if (label.type == type && label.key == key) return tr_(label.title);
    return tr_(capitalised_words(key));
}

std::vector<Record> ShopModel::recommended() const {
    // A set, so an ingredient shared by several dishes on the menu is recommended once.
    std::set<std::string, std::less<>> wanted;
    for (const std::string& menu_id : state_.active_menu)
        for (const std::string& id :
             record_texts(state_.get_menu_item_by_id(menu_id), "ingredients"))
            wanted.insert(id);
    std::vector<Record> out;
    const ShopTabDef& ingredients = *find_tab(GUIDED_TAB);
    // Walking the goods for sale rather than the wanted ids drops ingredients the shop does not
    // offer and keeps catalogue order.
    for (Record& entry : for_sale(ingredients))
        if (wanted.count(record_text(entry, "id"))) out.push_back(std::move(entry));
    const Pantry& pantry = state_.pantry();
    auto on_hand = [&pantry](const Record& entry) {
        const std::string id = record_text(entry, "id");
        return pantry.get_owned_count(id, "ingredient") + pantry.get_pending_count(id);
    };
    // Scarcest first, with deliveries on the way counted as stock. The sort is stable: counts of
    // 3, 0, 3, 1 become 0, 1, 3, 3 and the two threes keep their catalogue order.
    std::stable_sort(out.begin(), out.end(), [&on_hand](const Record& a, const Record& b) {
        return on_hand(a) < on_hand(b);
    });
    return out;
}

std::vector<ShopSection> ShopModel::sections(const ShopTabDef& tab) const {
    std::vector<ShopSection> out;
    const std::vector<Record> entries = for_sale(tab);
    if (entries.empty()) return out;
    if (tab.type == "ingredient") {
        std::vector<Record> rec = recommended();
        if (!rec.empty())
            out.push_back({std::string(RECOMMENDED_KEY), tr_(RECOMMENDED_TITLE), rec});
    }
    // The search for a group starts after the recommended section, so no entry is filed into it by
    // key. A recommended ingredient therefore appears twice, there and in its own group. An index
    // is kept because push_back can invalidate iterators.
    const std::size_t first_group = out.size();
    for (const Record& entry : entries) {
        const std::string key = group_key(tab.type, entry);
        auto it = std::find_if(out.begin() + static_cast<std::ptrdiff_t>(first_group), out.end(),
                               [&key](const ShopSection& s) { return s.key == key; });
        if (it == out.end()) {
            out.push_back({key, group_label(tab.type, key), {}});
            // push_back may have moved the sections, so the iterator is taken afresh.
            it = out.end() - 1;
        }
        it->items.push_back(entry);
    }
    return out;
}

// Counts pending deliveries, so pressing buy-all twice does not order the same goods again. If the
// target were 10, 4 owned and 3 pending would leave 3 to buy, and 12 owned would leave 0.
int ShopModel::shortfall(std::string_view id) const {
    const Pantry& pantry = state_.pantry();
    return std::max(0, REC_TARGET_STOCK - (pantry.get_owned_count(id, "ingredient") +
                                           pantry.get_pending_count(id)));
}

// The total is price times shortfall summed over the recommended goods: 2 missing at 5 and 4
// missing at 3 make 22. A total of 0 shows the fully stocked caption and disables the button;
// guidance disables it too but leaves the price in the caption.
ShopBuyAll ShopModel::buy_all() const {
    ShopBuyAll bar;
    for (const Record& entry : recommended()) {
        // An entry without a price is not for sale yet, so it never joins the restock.
        if (!has_price(entry)) continue;
        bar.total += state_.shop_price(static_cast<int>(record_int(entry, "price"))) *
                     shortfall(record_text(entry, "id"));
    }
    bar.caption =
        bar.total > 0 ? fill(tr_(BUY_ALL_FORMAT), {std::to_string(bar.total)}) : tr_(FULLY_STOCKED);
    bar.disabled = bar.total <= 0 || guided();
    return bar;
}

// Area upgrades are judged by the list of open areas, not by owned upgrades, matching
// apply_upgrade(), which opens the area and grants nothing else.
bool ShopModel::upgrade_unlocked(const Record& upgrade) const {
    if (record_text(upgrade, "effect") == "unlock_area")
        return contains(state_.unlocked_areas, record_text(upgrade, "area"));
    return state_.has_upgrade(record_text(upgrade, "id"));
}

std::vector<std::string> ShopModel::missing_requirements(const Record& upgrade) const {
    std::vector<std::string> missing;
    for (const std::string& id : record_texts(upgrade, "requirements")) {
        const Record& needed = state_.catalogue().get_upgrade_by_id(id);
        // A requirement id the catalogue does not know is skipped, so it never blocks the upgrade.
        if (needed.empty() || upgrade_unlocked(needed)) continue;
        missing.push_back(entry_name(needed));
    }
    return missing;
}

// Guidance ends when either the pending flag is cleared, as confirm() does, or the shop step's
// marker is set.
bool ShopModel::guided() const {
    return state_.tutorial_shop_pending && !state_.has_marker(SHOP_STEP);
}

bool ShopModel::tab_enabled(const ShopTabDef& tab) const {
    return !guided() || tab.name == GUIDED_TAB;
}

std::string ShopModel::shown_price(const Record& entry) const {
    const int price = state_.shop_price(static_cast<int>(record_int(entry, "price")));
    return fill(tr_(PRICE_FORMAT), {std::to_string(price)});
}

// Pending goods are mentioned even when none are in hand: 0 owned and 3 pending read "Owned 0 (+3
// soon)".
std::string ShopModel::ownership(const Record& entry, const ShopTabDef& tab) const {
    if (tab.type == "upgrade")
        return tr_(upgrade_unlocked(entry) ? "Unlocked" : "Not unlocked yet");
    const std::string id = record_text(entry, "id");
    const int owned = state_.pantry().get_owned_count(id, tab.type);
    const int pending = state_.pantry().get_pending_count(id);
    if (pending > 0)
        return fill(tr_("Owned %d (+%d soon)"), {std::to_string(owned), std::to_string(pending)});
    if (owned > 0) return fill(tr_("Owned %d"), {std::to_string(owned)});
    return tr_("Not owned yet");
}

// The first matching case wins, so an upgrade without a price reads "Soon" even if it is unlocked
// or lacks a requirement.
ShopBuyButton ShopModel::buy_button(const Record& entry, const ShopTabDef& tab) const {
    ShopBuyButton button;
    const bool upgrade = tab.type == "upgrade";
    if (!has_price(entry)) {
        button = {BuyLook::Soon, tr_("Soon"), true, false};
    } else if (upgrade && upgrade_unlocked(entry)) {
        button = {BuyLook::Unlocked, tr_("Unlocked"), true, false};
    } else if (upgrade && !missing_requirements(entry).empty()) {
        button = {BuyLook::Locked, "🔒 " + shown_price(entry), true, false};
    } else {
        button = {BuyLook::Price, shown_price(entry), false, false};
    }
    // Guidance is laid over the finished button: it can disable one but never enables one, and the
    // look and caption stay. The guided item pulses only if it can really be bought.
    if (guided()) {
        const bool guided_item = record_text(entry, "id") == GUIDED_ITEM;
        button.pulses = guided_item && !button.disabled;
        if (!guided_item) button.disabled = true;
    }
    return button;
}

ShopCard ShopModel::card(const Record& entry, const ShopTabDef& tab) const {
    ShopCard card;
    card.id = record_text(entry, "id");
    card.name = tr_(entry_name(entry));
    // The tab's own tag stands in only when the category field is absent; a category that is
    // present but empty gives a card without a tag.
    const std::string tag =
        entry.contains("category") ? record_text(entry, "category") : std::string(tab.tag);
    if (!tag.empty()) card.tag = tr_(capitalised_words(tag));
    card.ownership = ownership(entry, tab);
    if (tab.type == "upgrade") {
        const bool unlocked = upgrade_unlocked(entry);
        card.ownership_pink = unlocked;
        if (!unlocked) {
            const std::vector<std::string> missing = missing_requirements(entry);
            // Only the first missing requirement is named, so after it is met the card may name
            // the next.
            if (!missing.empty()) card.needs = fill(tr_("Needs %s first"), {tr_(missing.front())});
        }
    } else {
        card.ownership_pink = state_.pantry().get_owned_count(card.id, tab.type) > 0 ||
                              state_.pantry().get_pending_count(card.id) > 0;
    }
    if (record_text(entry, "effect") == "unlock_area") {
        const std::string area = record_text(entry, "area");
        card.hint = tr_(OTHER_AREA_HINT);
        for (const AreaHint& hint : AREA_HINTS)
            if (hint.area == area) card.hint = tr_(hint.hint);
    }
    card.buy = buy_button(entry, tab);
    return card;
}

// Asks the same function that draws the button, so a purchase opens exactly when its button would
// be enabled.
bool ShopModel::can_open_purchase(const Record& entry, const ShopTabDef& tab) const {
    return !buy_button(entry, tab).disabled;
}

// Called after the gold is spent. An area goes through the opener, which returns the texts raised
// on the way; each is added on its own line under the unlock message.
void ShopModel::apply_upgrade(const Record& upgrade, PurchaseOutcome& outcome) {
    std::vector<std::string> raised;
    if (record_text(upgrade, "effect") == "unlock_area")
        raised = areas_.open_area(record_text(upgrade, "area"));
    else
        state_.grant_upgrade(record_text(upgrade, "id"));
    // The toast line holds one text, so what the unlock raised stays beneath it.
    outcome.toast = fill(tr_(UNLOCKED_TOAST), {tr_(entry_name(upgrade))});
    for (const std::string& line : raised) outcome.toast += "\n" + line;
}

// Refused upgrades return the untouched outcome before any gold moves. Everything else is charged
// first, so too little gold leaves stock and upgrades as they were.
PurchaseOutcome ShopModel::confirm(const ShopPurchase& purchase) {
    PurchaseOutcome outcome;
    const Record* upgrade = nullptr;
    if (purchase.item_type == "upgrade") {
        upgrade = &state_.catalogue().get_upgrade_by_id(purchase.item_id);
        // Charging for an upgrade that is unknown, already in hand or still locked buys nothing.
        if (upgrade->empty() || upgrade_unlocked(*upgrade) ||
            !missing_requirements(*upgrade).empty())
            return outcome;
    }
    // Widened before multiplying, since 50000 times 50000 would overflow an int. A negative
    // quantity counts as 0 and so cannot pay gold back.
    const std::int64_t total =
        static_cast<std::int64_t>(purchase.unit_price) * std::max(0, purchase.quantity);
    if (!state_.spend_gold(total)) {
        outcome.status = PurchaseStatus::TooLittleGold;
        return outcome;
    }
    outcome.status = PurchaseStatus::Bought;
    if (upgrade)
        apply_upgrade(*upgrade, outcome);
    else
        state_.pantry().queue_delivery(purchase.item_id, purchase.quantity, purchase.item_type);
    // Buying the guided item is what ends the guidance; any other purchase leaves it on.
    if (guided() && purchase.item_id == GUIDED_ITEM) {
        state_.tutorial_shop_pending = false;
        outcome.guidance_ended = true;
    }
    return outcome;
}

PurchaseOutcome ShopModel::buy_all_now() {
    PurchaseOutcome outcome;
    // The bar is worked out again at the press, so the charge follows the current stock rather
    // than the caption on the board.
    const ShopBuyAll bar = buy_all();
    if (bar.disabled) return outcome;
    if (!state_.spend_gold(bar.total)) {
        outcome.status = PurchaseStatus::TooLittleGold;
        return outcome;
    }
    outcome.status = PurchaseStatus::Bought;
    // Spending gold does not touch the stock, so the shortfalls read here are those the total was
    // summed from. The price test repeats the one in buy_all(), which keeps unpriced goods from
    // being delivered without charge.
    for (const Record& entry : recommended()) {
        const std::string id = record_text(entry, "id");
        const int missing = shortfall(id);
        if (missing > 0 && has_price(entry))
            state_.pantry().queue_delivery(id, missing, "ingredient");
    }
    outcome.toast = fill(tr_(RESTOCKED_TOAST), {std::to_string(REC_TARGET_STOCK)});
    return outcome;
}

}  // namespace game
