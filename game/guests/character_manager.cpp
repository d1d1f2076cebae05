/*
 * Holds the roster and what changes around it: which batches are open, who is seated, how
 * comfortable they are and how placed decor shifts the guests' weights. start reads the characters
 * file and passes it to load_roster, which resets all of that and so has to come before the
 * seating. Every change of seating or decor ends in recalculate_comfort, which announces the
 * differences. The batch flags match the roster's batches by index, so the two must be replaced
 * together.
 */
#include "game/guests/character_manager.h"

#include "engine/core/log.h"
#include "engine/io/content.h"
#include "engine/io/json_util.h"
#include "game/guests/guest_picture.h"
#include "game/progress/relationship_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* LOG = "CharacterManager";
constexpr const char* AMBIENCE_EFFECT = "ambience";

}  // namespace

void CharacterManager::start() {
    const engine::Content* content = services().content();
    if (content == nullptr) return;
    // A missing file and an unreadable one end in the same error below, and the roster stays as it
    // was.
    const std::optional<std::string> text =
        content->exists(CHARACTERS_FILE) ? content->read_text(CHARACTERS_FILE) : std::nullopt;
    if (!text) {
        engine::log_error(LOG, std::string("failed to open ") + CHARACTERS_FILE);
        return;
    }
    const std::optional<Record> data = engine::parse_ordered_json(*text);
    if (!data || !data->is_object()) {
        engine::log_error(LOG, std::string(CHARACTERS_FILE) + " is not a JSON object");
        return;
    }
    load_roster(*data);
}

void CharacterManager::load_roster(const Record& data) {
    roster_.load(data);
    // One flag for each batch, at the same index; the loops below rely on the equal length. Only
    // the first batch starts open, and check_batch_unlock opens the rest.
    batch_open_.assign(roster_.batches().size(), false);
    if (!batch_open_.empty()) batch_open_.front() = true;
    // Seats and comfort are dropped without a comfort_changed signal, so a reload is silent for
    // listeners.
    seated_.clear();
    comfort_.clear();
    boosts_ = decor_boosts(roster_, services().game_state().placed_decor);
    warn_about_gifts();
}

// Only reports: a gift that neither the seeds nor the ingredients know stays in the roster.
void CharacterManager::warn_about_gifts() const {
    const ItemCatalogue& catalogue = services().game_state().catalogue();
    for (const std::string& id : roster_.all_ids()) {
        for (const Record& gift : record_list(roster_.character(id), "conversation_gifts")) {
            const std::string item = record_text(gift, "item_id");
            if (!catalogue.get_seed_by_id(item).empty() ||
                !catalogue.get_ingredient_by_id(item).empty())
                continue;
            engine::log_warn(LOG, id + "'s conversation gift '" + item +
                                      "' is not a seed or ingredient in "
                                      "seeds.json/ingredients.json");
        }
    }
}

const Record& CharacterManager::get_character_data(std::string_view character_id) const {
    return roster_.character(character_id);
}

const Record& CharacterManager::get_secret_menu_item(std::string_view item_id) const {
    return roster_.secret_item(item_id);
}

// Eligibility and weights.

std::vector<std::string> CharacterManager::get_eligible_character_ids() const {
    // A guest needs both an open batch and an open decor gate. The order follows the batches and
    // the ids within them.
    std::vector<std::string> ids;
    const std::vector<CharacterBatch>& batches = roster_.batches();
    for (size_t i = 0; i < batches.size(); ++i) {
        if (!batch_open_[i]) continue;
        for (const std::string& id : batches[i].character_ids) {
            if (is_decor_gate_open(id)) ids.push_back(id);
        }
    }
    return ids;
}

// Goes through the eligible list, so a guest that belongs to no batch cannot visit, even with its
// decor placed.
bool CharacterManager::can_visit(std::string_view character_id) const {
    const std::vector<std::string> eligible = get_eligible_character_ids();
    return std::find(eligible.begin(), eligible.end(), character_id) != eligible.end();
}

// A guest without a row in the table has no gate. The gate follows what is placed now, so putting
// the piece away closes it again.
bool CharacterManager::is_decor_gate_open(std::string_view character_id) const {
    for (const auto& [guest, item] : DECOR_GATED_CHARACTERS) {
        if (guest == character_id) return is_item_placed(item);
    }
    return true;
}

bool CharacterManager::is_item_placed(std::string_view item_id) const {
    const auto& placed = services().game_state().placed_decor;
    return std::any_of(placed.begin(), placed.end(),
                       [item_id](const PlacedDecor& piece) { return piece.item_id == item_id; });
}

// The boost multiplies the rarity's base: a base of 0.5 with a boost of 2 would give 1.0. A guest
// without a boost keeps its base.
double CharacterManager::get_weight(std::string_view character_id) const {
    const double base = rarity_weight(record_text(get_character_data(character_id), "rarity"));
    const auto boost = boosts_.find(character_id);
    return boost != boosts_.end() ? base * boost->second : base;
}

// `placed` feeds the boosts only. Comfort reads the decor from the game state, so the state must
// already hold the new layout when this is called.
void CharacterManager::recalculate_weights(const std::vector<PlacedDecor>& placed) {
    boosts_ = decor_boosts(roster_, placed);
    recalculate_comfort();
}

// Presence and comfort.

void CharacterManager::seat_character(std::string_view character_id) {
    if (character_id.empty()) return;
    // Seating a guest twice keeps one entry, but comfort is still worked out again.
    if (std::find(seated_.begin(), seated_.end(), character_id) == seated_.end())
        seated_.emplace_back(character_id);
    recalculate_comfort();
}

void CharacterManager::unseat_character(std::string_view character_id) {
    // The leaving guest is gone from the list before the recalculation, so comfort_changed is sent
    // for those who stay and not for the one who left.
    std::erase(seated_, character_id);
    recalculate_comfort();
}

// Only seated guests have an entry; others read as a neutral 0.
double CharacterManager::get_comfort(std::string_view character_id) const {
    const auto it = comfort_.find(character_id);
    return it != comfort_.end() ? it->second : 0.0;
}

int CharacterManager::ambience_pieces() const {
    const GameState& state = services().game_state();
    // Counts pieces, not kinds, so two copies of the same ambience item count as two.
    return static_cast<int>(std::count_if(
        state.placed_decor.begin(), state.placed_decor.end(), [&state](const PlacedDecor& piece) {
            return record_text(state.get_item_by_id(piece.item_id), "effect") == AMBIENCE_EFFECT;
        }));
}

void CharacterManager::recalculate_comfort() {
    // The old values are set aside because the new map is built from nothing, and the loop below
    // compares the two. Until the assignment, comfort_ must not be read.
    const ComfortMap previous = std::move(comfort_);
    comfort_ = compute_comfort(
        roster_, seated_, [this](std::string_view item) { return is_item_placed(item); },
        ambience_comfort(ambience_pieces()));
    // Copied first: a listener may seat or unseat guests while it hears the news.
    const std::vector<std::string> seated = seated_;
    const ComfortMap current = comfort_;
    for (const std::string& id : seated) {
        const auto old_it = previous.find(id);
        // A guest just seated is compared with 0, so one whose comfort comes out at 0 is not
        // announced.
        const double old_comfort = old_it != previous.end() ? old_it->second : 0.0;
        // at throws on a missing id, so compute_comfort has to give an entry for every seated
        // guest, neutral ones included.
        const double new_comfort = current.at(id);
        if (!comfort_equal(new_comfort, old_comfort))
            comfort_changed.emit(id, new_comfort, old_comfort);
    }
}

// Shy observers and batches.

bool CharacterManager::is_shy_observer(std::string_view character_id) const {
    // With observer_visits 3, a guest is shy at 0, 1 and 2 recorded interactions and no longer at
    // 3. Reaching SHY_OBSERVER_POINTS ends it earlier, and a guest without the field is never shy.
    const long long visits = record_int(get_character_data(character_id), "observer_visits");
    if (visits <= 0) return false;
    if (services().relationship_system().get_points(character_id) >= SHY_OBSERVER_POINTS)
        return false;
    const auto& counts = services().game_state().observer_interactions;
    // Looked up with find, so that merely asking adds no entry to the game state.
    const auto it = counts.find(std::string(character_id));
    return (it != counts.end() ? it->second : 0) < visits;
}

void CharacterManager::record_observer_interaction(std::string_view character_id) {
    if (character_id.empty()) return;
    // A first interaction creates the entry at 0 and raises it to 1. The count lives in the game
    // state, so load_roster does not reset it.
    ++services().game_state().observer_interactions[std::string(character_id)];
}

// The batch must have members, because their number is the divisor; check_batch_unlock skips empty
// ones first. The division drops the fraction: points of 10, 10 and 9 average 9, which does not
// yet meet a threshold of 10.
int CharacterManager::batch_average_points(const CharacterBatch& batch) const {
    const RelationshipSystem& relationships = services().relationship_system();
    long long total = 0;
    for (const std::string& id : batch.character_ids) total += relationships.get_points(id);
    return static_cast<int>(total / static_cast<long long>(batch.character_ids.size()));
}

// Walks upwards and sees the flags it has just set, so one call can open several batches in a row:
// if the first two both reach the average, the second and the third open together. The answer
// holds only those opened by this call.
std::vector<std::string> CharacterManager::check_batch_unlock() {
    std::vector<std::string> opened;
    const std::vector<CharacterBatch>& batches = roster_.batches();
    // Written as i + 1 because size() - 1 would wrap around to a huge number for a roster without
    // batches.
    for (size_t i = 0; i + 1 < batches.size(); ++i) {
        if (!batch_open_[i] || batch_open_[i + 1]) continue;
        if (batches[i].character_ids.empty()) continue;
        if (batch_average_points(batches[i]) < BATCH_UNLOCK_AVERAGE) continue;
        batch_open_[i + 1] = true;
        opened.push_back(batches[i + 1].id);
        engine::log_info(LOG, "opened batch " + batches[i + 1].id);
    }
    return opened;
}

// An id the roster does not know counts as closed.
bool CharacterManager::is_batch_open(std::string_view batch_id) const {
    const std::vector<CharacterBatch>& batches = roster_.batches();
    for (size_t i = 0; i < batches.size(); ++i) {
        if (batches[i].id == batch_id) return batch_open_[i];
    }
    return false;
}

std::vector<std::string> CharacterManager::get_open_batch_ids() const {
    std::vector<std::string> ids;
    const std::vector<CharacterBatch>& batches = roster_.batches();
    for (size_t i = 0; i < batches.size(); ++i) {
        if (batch_open_[i]) ids.push_back(batches[i].id);
    }
    return ids;
}

// Pictures.

bool CharacterManager::content_exists(const std::string& rel_path) const {
    const engine::Content* content = services().content();
    return content != nullptr && !rel_path.empty() && content->exists(rel_path);
}

// A picture named after the id wins over the record's own path. That second path is returned
// unchecked and may be empty, so get_display_texture tests it again.
std::string CharacterManager::get_portrait_path(std::string_view character_id) const {
    if (!character_id.empty()) {
        const std::string by_id = PORTRAIT_DIR + std::string(character_id) + ".png";
        if (content_exists(by_id)) return by_id;
    }
    return record_text(get_character_data(character_id), "portrait");
}

// Tries the portrait first and then a frame from the guest's sprite set. An empty result means
// that there is neither, or that the set cannot be read.
std::string CharacterManager::get_display_texture(std::string_view character_id) const {
    std::string portrait = get_portrait_path(character_id);
    if (content_exists(portrait)) return portrait;
    const std::string set_path = record_text(get_character_data(character_id), "sprite_frames");
    const engine::Content* content = services().content();
    // Doubles as the null check: content_exists is false without content, so the pointer can be
    // used on the next line.
    if (!content_exists(set_path)) return {};
    const std::optional<std::string> text = content->read_text(set_path);
    const std::optional<Record> set = text ? engine::parse_ordered_json(*text) : std::nullopt;
    if (!set) return {};
    return display_frame(*set, [this](const std::string& rel) { return content_exists(rel); });
}

}  // namespace game
