/*
 * Checks the guest data of characters.json against itself, against the item catalogue and against
 * the guest ids and value lists the game code names, and turns each mismatch into one text line.
 * The content version of check_guests reads and parses the file, then hands the record to the
 * other version, which builds a GuestChecker for a single run. The checker loads a CharacterRoster
 * from the same record, so that batches are examined in the raw data while guests, requests and
 * gifts are resolved by id through the roster and the catalogue. Its checks share one list of
 * lines and one counter, both fed through problem().
 */
#include "game/tools/guest_check.h"

#include "game/guests/ai_profile.h"
#include "game/guests/character_manager.h"
#include "game/guests/character_roster.h"
#include "game/progress/relationship_system.h"
#include "game/progress/request_condition.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

namespace game {

namespace {

// Serves only as the prefix of reported lines; the file that is read comes from CHARACTERS_FILE,
// so a renamed file needs both changed.
constexpr std::string_view FILE_NAME = "characters.json";

// Guests the day loop and the serve rules name by id, besides the roster's own.
constexpr std::array<std::string_view, 3> ROLE_GUESTS = {"mochi", "soren", "briar"};
// Also listed in ROLE_GUESTS, which is where its existence is tested; check_roles uses this name
// for the further test of the batch it belongs to.
constexpr std::string_view DAY_ONE_GUEST = "mochi";

// Matched letter for letter, so "Rare" would be reported. An absent or empty rarity, season,
// weather or seat preference is accepted without looking at these lists.
constexpr std::array<std::string_view, 4> RARITIES = {"very_common", "common", "rare", "very_rare"};
constexpr std::array<std::string_view, 4> SEASONS = {"spring", "summer", "autumn", "winter"};
constexpr std::array<std::string_view, 3> WEATHERS = {"sunny", "rainy", "stormy"};
// The points below a magic request in which its guest's aura may fill.
constexpr long long MAGIC_BAND = 10;
constexpr std::array<std::string_view, 4> SEAT_PREFS = {"social", "quiet_corner", "window",
                                                        "central"};

// The value has a type of its own so that a std::string can be looked up in a list of string_views
// without a conversion at each call.
template <class T, std::size_t N, class V>
bool one_of(const std::array<T, N>& values, const V& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Looks at each character alone and not at its position, so "soren_2" passes and so does an id
// with a leading digit or underscore; a capital, a space, a hyphen or an empty id fails.
bool snake_case(const std::string& id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Keeps references to the record, the catalogue and the caller's lines, so all three must outlive
// the checker. It is meant for one run, because count_ is never set back to zero.
class GuestChecker {
  public:
    GuestChecker(const Record& data, const ItemCatalogue& catalogue,
                 std::vector<std::string>& lines)
        : data_(data), catalogue_(catalogue), lines_(lines) {
        // Has to happen before run(), whose checks look guests up by id in the roster. It receives
        // the record before run() has tested that it is an object.
        roster_.load(data);
    }

    int run() {
        if (!data_.is_object()) {
            // With no object there is nothing to look into, so this single line replaces the many
            // that would follow, such as one for each role guest.
            problem("*", "is not a JSON object");
            return count_;
        }
        // Reads the raw batches, because a lookup by id answers one record and so cannot show that
        // two guests share an id.
        check_batches();
        for (const std::string& id : roster_.all_ids()) check_guest(id, roster_.character(id));
        check_roles();
        check_lore_givers();
        check_decor_fans();
        return count_;
    }

  private:
    // The one place in the class that adds a line, which keeps count_ equal to the number of lines
    // this checker added. An id of "*" marks a problem of the file as a whole or of an entry that
    // has no id to name.
    void problem(std::string_view id, const std::string& text) {
        lines_.push_back(std::string(FILE_NAME) + ": " + std::string(id) + ": " + text);
        ++count_;
    }

    bool is_guest(const std::string& id) const { return roster_.has_character(id); }
    // An empty record from the catalogue means the id is unknown; the other lookups here read the
    // answer the same way.
    bool is_ingredient(const std::string& id) const {
        return !catalogue_.get_ingredient_by_id(id).empty();
    }
    bool is_seed(const std::string& id) const { return !catalogue_.get_seed_by_id(id).empty(); }
    bool is_lore(const std::string& id) const {
        return !catalogue_.get_lore_item_by_id(id).empty();
    }
    // Drinks, foods and secret items count as one set of ids. The roster is asked for the secret
    // item without naming a guest, so one guest's request may name another guest's secret item.
    bool is_menu_item(const std::string& id) const {
        return !catalogue_.get_drink_by_id(id).empty() || !catalogue_.get_food_by_id(id).empty() ||
               !roster_.secret_item(id).empty();
    }
    // The decoration or furniture record of the id; empty for anything else.
    const Record& decor_record(const std::string& id) const {
        // A decoration is preferred if a piece of furniture has the same id, so check_guest then
        // compares against the decoration's affects_characters alone.
        const Record& decoration = catalogue_.get_decoration_by_id(id);
        return decoration.empty() ? catalogue_.get_furniture_by_id(id) : decoration;
    }
    static bool lists(const Record& record, std::string_view key, const std::string& value) {
        const std::vector<std::string> values = record_texts(record, key);
        return std::find(values.begin(), values.end(), value) != values.end();
    }
    // Wider than decor_record: a lore item marked placeable is accepted too, although decor_record
    // answers an empty record for it.
    bool is_decor(const std::string& id) const {
        return !catalogue_.get_decoration_by_id(id).empty() ||
               !catalogue_.get_furniture_by_id(id).empty() ||
               record_bool(catalogue_.get_lore_item_by_id(id), "placeable");
    }

    void check_batches() {
        const Record& batches = record_list(data_, "batches");
        if (batches.empty()) problem("*", "has no batches");
        std::set<std::string> batch_ids;
        // Lives outside the batch loop, so a guest repeated in a later batch is found as well. The
        // first use of an id is silent and each further one gives a line: an id used three times
        // is reported twice.
        std::set<std::string> guest_ids;
        for (const Record& batch : batches) {
            const std::string batch_id = record_text(batch, "id");
            if (batch_id.empty())
                problem("*", "a batch has no id");
            else if (!batch_ids.insert(batch_id).second)
                problem(batch_id, "batch id used twice");
            for (const Record& guest : record_list(batch, "characters")) {
                const std::string id = record_text(guest, "id");
                // At most one line for each entry. A badly spelt id that is used twice gets the
                // spelling line at its first use and the duplicate line at its second.
                if (id.empty())
                    problem("*", "a guest of batch '" + batch_id + "' has no id");
                else if (!guest_ids.insert(id).second)
                    problem(id, "guest id used twice");
                else if (!snake_case(id))
                    problem(id, "guest id is not lower-case snake case");
            }
        }
    }

    void check_guest(const std::string& id, const Record& guest) {
        check_profile(id, guest);
        check_company(id, guest);
        for (const std::string& item : record_texts(guest, "liked_items")) {
            if (!is_ingredient(item)) problem(id, "liked item '" + item + "' is not an ingredient");
        }
        // This covers the direction from guest to piece; check_decor_fans covers the one from
        // piece to guest. A favourite named on one side alone therefore gives one line, not two. A
        // placeable lore item has an empty decor record, so it is not asked for
        // affects_characters.
        for (const std::string& item : record_texts(guest, "appearance_boost_items")) {
            if (!is_decor(item))
                problem(id, "favourite decor '" + item + "' is not a placeable item");
            else if (const Record& piece = decor_record(item);
                     !piece.empty() && !lists(piece, "affects_characters", id))
                problem(id, "favourite decor '" + item + "' does not name this guest in its " +
                                "affects_characters");
        }
        for (const Record& item : record_list(guest, "secret_menu_items")) check_secret(id, item);
        // The threshold is looked at only once the item is known. A gift without unlock_threshold
        // is judged by UNEARNED_GIFT_THRESHOLD, and a threshold equal to RELATIONSHIP_MAX is still
        // accepted.
        for (const Record& gift : record_list(guest, "conversation_gifts")) {
            const std::string item = record_text(gift, "item_id");
            if (!is_seed(item) && !is_ingredient(item))
                problem(id, "conversation gift '" + item + "' is not a seed or ingredient");
            else if (record_int(gift, "unlock_threshold", UNEARNED_GIFT_THRESHOLD) >
                     RELATIONSHIP_MAX)
                problem(id, "conversation gift '" + item + "' needs more than " +
                                std::to_string(RELATIONSHIP_MAX) + " points, so it is never given");
        }
        check_milestones(id, guest);
        check_magic_sense(id, guest);
    }

    // All of these fields are optional. The text fields are skipped when empty, and the defaults
    // of 3 for patience and 1 for order_count lie inside the accepted ranges, so a guest that
    // leaves them out gets no line.
    void check_profile(const std::string& id, const Record& guest) {
        const std::string trait = record_text(guest, "trait");
        if (!trait.empty() && find_trait_defaults(trait) == nullptr)
            problem(id, "trait '" + trait + "' has no decision profile");
        const std::string rarity = record_text(guest, "rarity");
        if (!rarity.empty() && !one_of(RARITIES, rarity))
            problem(id, "rarity '" + rarity + "' is not a known rarity");
        const std::string season = record_text(guest, "season");
        if (!season.empty() && !one_of(SEASONS, season))
            problem(id, "season '" + season + "' is not a season");
        const std::string weather = record_text(guest, "weather_requirement");
        if (!weather.empty() && !one_of(WEATHERS, weather))
            problem(id, "weather '" + weather + "' is not a weather");
        const long long patience = record_int(guest, "patience", 3);
        if (patience < 1 || patience > 5) problem(id, "patience is not from 1 to 5");
        if (record_int(guest, "order_count", 1) < 1) problem(id, "order_count is below 1");
        const auto ai = guest.find("ai");
        // The preference sits inside the nested "ai" object, which a guest may lack; the test
        // against end() must come before the iterator is used.
        const std::string seat = ai != guest.end() ? record_text(*ai, "seat_pref") : "";
        if (!seat.empty() && !one_of(SEAT_PREFS, seat))
            problem(id, "seat preference '" + seat + "' is not a known kind");
    }

    void check_company(const std::string& id, const Record& guest) {
        for (const char* key : {"liked_characters", "disliked_characters"}) {
            for (const std::string& other : record_texts(guest, key)) {
                // Tested first because the guest is in the roster itself, so the is_guest test
                // below would let a guest that lists itself pass.
                if (other == id)
                    problem(id, std::string(key) + " lists the guest itself");
                else if (!is_guest(other))
                    problem(id, std::string(key) + " names '" + other + "', who is no guest");
            }
        }
    }

    void check_secret(const std::string& id, const Record& item) {
        const std::string item_id = record_text(item, "id");
        if (item_id.empty()) {
            problem(id, "a secret menu item has no id");
            // The lines below name the item by its id, so without one they would say nothing
            // useful.
            return;
        }
        // Requests name drinks, foods and secret items by bare id, as is_menu_item resolves them,
        // so a shared id would not tell which item is meant.
        if (!catalogue_.get_drink_by_id(item_id).empty() ||
            !catalogue_.get_food_by_id(item_id).empty())
            problem(id, "secret item '" + item_id + "' shares its id with a menu item");
        for (const char* key : {"name", "icon", "serving"}) {
            if (record_text(item, key).empty())
                problem(id, "secret item '" + item_id + "' has no " + key);
        }
        const std::vector<std::string> ingredients = record_texts(item, "ingredients");
        if (ingredients.empty()) problem(id, "secret item '" + item_id + "' has no ingredients");
        for (const std::string& ingredient : ingredients) {
            if (!is_ingredient(ingredient))
                problem(id, "secret item '" + item_id + "' needs unknown ingredient '" +
                                ingredient + "'");
        }
    }

    // Goes through the milestones once, collecting the valid levels, and afterwards reports the
    // levels that were never collected. The secret items' ids are gathered first, since a
    // milestone may unlock only an item of its own guest.
    void check_milestones(const std::string& id, const Record& guest) {
        std::vector<std::string> own;
        for (const Record& item : record_list(guest, "secret_menu_items"))
            own.push_back(record_text(item, "id"));
        check_secret_unlocks(id, guest);
        std::set<long long> thresholds;
        for (const Record& milestone : record_list(guest, "milestones")) {
            // A milestone without a threshold reads as -1, which is no valid level, so it is
            // reported as "milestone -1".
            const long long threshold = record_int(milestone, "threshold", -1);
            const std::string at = "milestone " + std::to_string(threshold);
            // Only a valid level reaches the set. A 45 written in place of 50 therefore gives two
            // lines: 45 is not a level, and further down 50 is missing, so points stop at 49.
            if (!one_of(MILESTONES, static_cast<int>(threshold)))
                problem(id, at + " is not one of the levels 10, 20, ... 100");
            else if (!thresholds.insert(threshold).second)
                problem(id, at + " is listed twice");
            const std::string unlocked = record_text(milestone, "unlocked_item");
            if (!unlocked.empty() && std::find(own.begin(), own.end(), unlocked) == own.end())
                problem(id, at + " unlocks '" + unlocked + "', which is not its secret item");
            if (record_text(milestone, "request").empty()) problem(id, at + " has no request text");
            const std::string story = record_text(milestone, "dialogue_key");
            // The expected name joins the id and the level, as in "mochi_30" for mochi's milestone
            // at 30. A milestone without a dialogue_key is accepted here.
            const std::string own_story = id + "_" + std::to_string(threshold);
            if (!story.empty() && story != own_story)
                problem(id, at + " story '" + story + "' is not named '" + own_story + "'");
            check_gift(id, at, milestone);
            check_request(id, at, milestone);
        }
        // Needs all milestones of the guest together, so it stands outside the loop that takes
        // them one at a time.
        check_magic_band(id, guest);
        // Points stop one below a milestone the data lacks, for good.
        for (int threshold : MILESTONES) {
            if (!thresholds.contains(threshold))
                problem(id, "milestone " + std::to_string(threshold) +
                                " is missing, so points stop at " + std::to_string(threshold - 1));
        }
    }

    // A secret item becomes orderable only through a milestone, and the journal shows
    // `unlocks_at` as the level that brings it.
    void check_secret_unlocks(const std::string& id, const Record& guest) {
        for (const Record& item : record_list(guest, "secret_menu_items")) {
            const std::string item_id = record_text(item, "id");
            // check_secret has already reported this item. Going on would also match it with any
            // milestone that unlocks nothing, because both texts are empty.
            if (item_id.empty()) continue;
            const Record* unlocking = nullptr;
            for (const Record& milestone : record_list(guest, "milestones")) {
                // The search does not stop at the first match, so if several milestones unlock the
                // item, the last one listed is compared. With unlocks_at 40 and an unlocking
                // milestone at 50, the line says 40 is shown but 50 unlocks it.
                if (record_text(milestone, "unlocked_item") == item_id) unlocking = &milestone;
            }
            if (unlocking == nullptr) {
                problem(id, "secret item '" + item_id + "' is unlocked by no milestone");
            } else if (record_int(*unlocking, "threshold", -1) != record_int(item, "unlocks_at")) {
                problem(id, "secret item '" + item_id + "' shows unlocks_at " +
                                std::to_string(record_int(item, "unlocks_at")) +
                                " but unlocks at milestone " +
                                std::to_string(record_int(*unlocking, "threshold", -1)));
            }
        }
    }

    void check_gift(const std::string& id, const std::string& at, const Record& milestone) {
        const auto gift_it = milestone.find("gift_item");
        // A milestone need not give anything: a missing gift_item, or one that is not an object,
        // ends the check without a line.
        if (gift_it == milestone.end() || !gift_it->is_object()) return;
        const std::string type = record_text(*gift_it, "type", "none");
        const std::string item = record_text(*gift_it, "id");
        if (!one_of(MILESTONE_GIFT_TYPES, type))
            problem(id, at + " gift type '" + type + "' is unknown");
        // Each type is looked up in its own list only, so a real ingredient given as type "seed"
        // is still reported, unless a seed has the same id.
        const bool known = (type == "lore" && is_lore(item)) ||
                           (type == "ingredient" && is_ingredient(item)) ||
                           (type == "seed" && is_seed(item));
        // An unknown type has its own line above, and the second test here keeps it from being
        // reported again as an unknown item. Type "none" needs no id.
        if (type != "none" && one_of(MILESTONE_GIFT_TYPES, type) && !known)
            problem(id, at + " gift '" + item + "' is not a " + type + " item");
    }

    void check_request(const std::string& id, const std::string& at, const Record& milestone) {
        const auto cond_it = milestone.find("request_condition");
        // A milestone without a condition is treated as an empty object, whose type then falls
        // back to "locked" and goes through is_request_type like any other.
        const Record condition = cond_it != milestone.end() ? *cond_it : Record::object();
        const std::string type = record_text(condition, "type", "locked");
        if (!is_request_type(type)) {
            problem(id, at + " request kind '" + type + "' can never be met");
            // The fields below are judged by the kind of request, so an unknown kind leaves
            // nothing to compare them with.
            return;
        }
        const std::string item = record_text(condition, "item_id");
        // From here on each test applies to its own kinds only; a field that belongs to another
        // kind, such as a decor_id on a show_item request, is ignored.
        if (one_of(MENU_ITEM_REQUEST_TYPES, type) && !is_menu_item(item))
            problem(id, at + " request names '" + item + "', which is not on any menu");
        if (type == "show_item" && !is_lore(item))
            problem(id, at + " request shows '" + item + "', which is not a lore item");
        const std::string decor = record_text(condition, "decor_id");
        if (type == "place_decor" && !is_decor(decor))
            problem(id, at + " request places '" + decor + "', which is not a placeable item");
        check_id_list(id, at, condition, "seeds", type == "plant_any", &GuestChecker::is_seed);
        check_id_list(id, at, condition, "ingredients", type == "serve_ingredient",
                      &GuestChecker::is_ingredient);
        const std::size_t questions = record_list(condition, "questions").size();
        if (type == "questions" && questions == 0) problem(id, at + " request asks no questions");
        // The quiz asks one question a visit and ends after the last; only the count
        // completes the request.
        const long long count = record_int(condition, "count", 1);
        // With three questions the count must be 3: a count of 5 could not be reached, as the quiz
        // ends after the third. A missing count reads as 1, so a three-question test without one
        // is reported too. Requests that are not per visit may have a count that differs from the
        // number of questions.
        if (type == "questions" && record_bool(condition, "per_visit") &&
            count != static_cast<long long>(questions))
            problem(id, at + " per-visit test has count " + std::to_string(count) + " but " +
                            std::to_string(questions) + " questions");
    }

    // A resonance counts for the magic request only while it is active, and ends the
    // guest's auras for good; so the aura may first fill in the ten points below the
    // magic request, and only one magic request can ever be met.
    void check_magic_band(const std::string& id, const Record& guest) {
        std::vector<long long> magic;
        for (const Record& milestone : record_list(guest, "milestones")) {
            const auto cond = milestone.find("request_condition");
            if (cond != milestone.end() && record_text(*cond, "type") == "magic")
                magic.push_back(record_int(milestone, "threshold", -1));
        }
        // Without a magic request there is no level to measure from, so the guest's unlock_at is
        // left unchecked.
        if (magic.empty()) return;
        if (magic.size() > 1)
            problem(id, "has " + std::to_string(magic.size()) +
                            " magic requests, but a guest resonates only once");
        // The first magic request listed sets the level, even when a second one was just reported.
        // For a request at 60 the result is 60 - 10 = 50, and unlock_at must be exactly 50; both
        // 40 and 55 are reported.
        const long long band = magic.front() - MAGIC_BAND;
        const auto sense = guest.find("magic_sense");
        // Tells a field that is absent from one that holds a number, so the line can say "unset"
        // instead of showing the stand-by value -1.
        const bool given =
            sense != guest.end() && sense->is_object() && sense->contains("unlock_at");
        const long long unlock_at = given ? record_int(*sense, "unlock_at", -1) : -1;
        if (unlock_at != band)
            problem(id, "magic_sense unlock_at is " +
                            (given ? std::to_string(unlock_at) : "unset") +
                            ", but the magic request at " + std::to_string(magic.front()) +
                            " needs " + std::to_string(band));
    }

    // Shared by the request kinds that carry a list of ids. The caller passes the kind test as
    // `needed` and the matching lookup as a member function pointer; `key` is both the field that
    // is read and the word shown in the line.
    void check_id_list(const std::string& id, const std::string& at, const Record& condition,
                       const char* key, bool needed,
                       bool (GuestChecker::*known)(const std::string&) const) {
        if (!needed) return;
        const std::vector<std::string> ids = record_texts(condition, key);
        // An empty list needs its own line, because the loop below would find nothing to complain
        // about.
        if (ids.empty()) problem(id, at + " request lists no " + key);
        for (const std::string& other : ids) {
            if (!(this->*known)(other))
                problem(id, at + " request names unknown " + key + " entry '" + other + "'");
        }
    }

    void check_magic_sense(const std::string& id, const Record& guest) {
        const auto sense = guest.find("magic_sense");
        if (sense == guest.end() || !sense->is_object()) return;
        // A magic_sense without an action counts as "resolve", which needs no item; only "serve"
        // goes on to the menu lookup, where a missing serve_item is looked up as an empty id.
        const std::string action = record_text(*sense, "correct_action", "resolve");
        if (action != "resolve" && action != "serve")
            problem(id, "magic sense action '" + action + "' is neither resolve nor serve");
        if (action != "serve") return;
        const std::string item = record_text(*sense, "serve_item");
        if (!is_menu_item(item))
            problem(id, "magic sense asks for '" + item + "', which is not on any menu");
    }

    // Compares the ids written into the game code with the data, so renaming or removing such a
    // guest in the data shows up here. The decor that gates a guest is tested even when the guest
    // itself is missing.
    void check_roles() {
        std::vector<std::string_view> roles(ROLE_GUESTS.begin(), ROLE_GUESTS.end());
        roles.push_back(DUO_CHARACTER_ID);
        for (const auto& [guest, item] : DECOR_GATED_CHARACTERS) {
            roles.push_back(guest);
            if (!is_decor(std::string(item)))
                problem(guest, "comes only while '" + std::string(item) +
                                   "' is placed, which is no placeable item");
        }
        for (std::string_view role : roles) {
            if (!is_guest(std::string(role)))
                problem(role, "the game gives this guest a role, but the data has no such guest");
        }
        const std::vector<CharacterBatch>& batches = roster_.batches();
        // The order of the batches matters: the guest must be in the first one, and being in a
        // later batch is not enough. Testing for an empty list first keeps front() from being
        // called on it.
        const bool first =
            !batches.empty() &&
            std::find(batches.front().character_ids.begin(), batches.front().character_ids.end(),
                      DAY_ONE_GUEST) != batches.front().character_ids.end();
        // A missing guest was already reported in the role loop, so the batch is only questioned
        // for one that exists.
        if (is_guest(std::string(DAY_ONE_GUEST)) && !first)
            problem(DAY_ONE_GUEST, "the day-one guest is not in the first batch");
    }

    void check_lore_givers() {
        for (const Record& lore : catalogue_.get_lore_items()) {
            // A lore item with no giver is accepted. A wrong giver is reported under the giver's
            // id, with the item named in the text, so the line appears beside others about that
            // guest.
            const std::string giver = record_text(lore, "gifted_by");
            if (!giver.empty() && !is_guest(giver))
                problem(giver, "lore item '" + record_text(lore, "id") +
                                   "' names this guest as its giver, but there is no such guest");
        }
    }

    // The item card names a piece's fans from its own record, so it must agree with the guests.
    void check_decor_fans() {
        // Pointers let one loop go over both lists without copying them. Placeable lore items are
        // not part of either list, which fits check_guest asking no affects_characters of them.
        for (const Record* list : {&catalogue_.get_decorations(), &catalogue_.get_furniture()}) {
            for (const Record& piece : *list) {
                const std::string item = record_text(piece, "id");
                for (const std::string& fan : record_texts(piece, "affects_characters")) {
                    // The fan must be known before its record is searched. For example, a lamp
                    // that names soren is reported here if soren's appearance_boost_items lacks
                    // the lamp.
                    if (!is_guest(fan))
                        problem(fan, "'" + item +
                                         "' names this guest in affects_characters, but there "
                                         "is no such guest");
                    else if (!lists(roster_.character(fan), "appearance_boost_items", item))
                        problem(fan, "'" + item +
                                         "' names this guest in affects_characters, but it is "
                                         "not among the guest's appearance_boost_items");
                }
            }
        }
    }

    const Record& data_;
    const ItemCatalogue& catalogue_;
    // The caller's list, which is added to and never cleared. It may already hold lines from
    // elsewhere, so its size cannot stand in for count_.
    std::vector<std::string>& lines_;
    CharacterRoster roster_;
    int count_ = 0;
};

}  // namespace

int check_guests(const Record& characters, const ItemCatalogue& catalogue,
                 std::vector<std::string>& lines) {
    // The checker is a temporary that lives until run() has answered, so its references to the
    // arguments stay valid throughout.
    return GuestChecker(characters, catalogue, lines).run();
}

int check_guests(const ContentAccess& content, const ItemCatalogue& catalogue,
                 std::vector<std::string>& lines) {
    // An unset read_text function is handled like a file that could not be read, since calling an
    // empty std::function would throw.
    const std::optional<std::string> text =
        content.read_text ? content.read_text(CHARACTERS_FILE) : std::nullopt;
    if (!text) {
        lines.push_back(std::string(FILE_NAME) + ": *: is missing");
        // Matches the single line just added by hand, as no checker exists yet to count it.
        return 1;
    }
    // The text is not tested here: if what parse_record answers is not an object, run() reports
    // it.
    return check_guests(parse_record(*text), catalogue, lines);
}

}  // namespace game
