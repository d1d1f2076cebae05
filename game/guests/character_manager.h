#pragma once
// game/guests: the guests themselves, their roster and records, their choices of order
// and seat, their comfort and their arrivals.
//
// The guest roster: every guest's record, who may visit and how likely each is,
// the guests present in every room and how comfortable each of them is.

#include "engine/core/signal.h"
#include "game/guests/character_roster.h"
#include "game/guests/guest_comfort.h"
#include "game/guests/guest_weights.h"
#include "game/progress/roster_facts.h"
#include "game/state/global_service.h"
#include "game/state/placed_decor.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

inline constexpr const char* CHARACTERS_FILE = "data/characters.json";
inline constexpr const char* PORTRAIT_DIR = "assets/sprites/portraits/";
inline constexpr std::string_view DUO_CHARACTER_ID = "pip_dot";
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 2>
    DECOR_GATED_CHARACTERS = {{{"duck", "pond"}, {"swan", "pond"}}};
// A batch opens once its predecessor's guests average this many points.
inline constexpr int BATCH_UNLOCK_AVERAGE = 80;
inline constexpr int SHY_OBSERVER_POINTS = 10;

class CharacterManager : public GlobalService, public RosterFacts {
  public:
    explicit CharacterManager(Services& services) : GlobalService(services, "CharacterManager") {}

    // Takes the guests of the guest data (start-up, and tests with their own roster):
    // opens the first batch only and forgets who is seated.
    void load_roster(const Record& data);

    // An empty record for an unknown id.
    const Record& get_character_data(std::string_view character_id) const override;
    const Record& get_secret_menu_item(std::string_view item_id) const override;
    // Every guest, locked batches included, in file order.
    const std::vector<std::string>& get_all_character_ids() const override {
        return roster_.all_ids();
    }
    // Guests of open batches in file order, without decor-gated guests whose item is not placed.
    std::vector<std::string> get_eligible_character_ids() const;
    bool can_visit(std::string_view character_id) const override;
    double get_weight(std::string_view character_id) const;
    // The guest data's gift chances; an empty record when it has none.
    const Record& get_gift_config() const override { return roster_.gift_config(); }

    // Rebuilds the decor boosts from the placed list, then comfort; the decoration
    // service calls it after every change of the list.
    void recalculate_weights(const std::vector<PlacedDecor>& placed);
    void seat_character(std::string_view character_id);
    void unseat_character(std::string_view character_id);
    // Guests present in any room, in seating order.
    const std::vector<std::string>& get_seated_ids() const override { return seated_; }
    // 0 for a guest that is not present.
    double get_comfort(std::string_view character_id) const;

    bool is_duo(std::string_view character_id) const { return character_id == DUO_CHARACTER_ID; }
    bool is_shy_observer(std::string_view character_id) const;
    void record_observer_interaction(std::string_view character_id);

    // Opens every batch whose predecessor has earned it, in one pass; answers the ids
    // of the batches it opened. Sleeping calls it, and so may a loader after a story loads.
    std::vector<std::string> check_batch_unlock();
    bool is_batch_open(std::string_view batch_id) const;
    std::vector<std::string> get_open_batch_ids() const;

    // The by-id portrait when it exists, else the record's `portrait`, else "".
    std::string get_portrait_path(std::string_view character_id) const;
    // The content path of the guest's picture for panels; "" for none.
    std::string get_display_texture(std::string_view character_id) const;

    // (character_id, new_comfort, old_comfort).
    engine::Signal<const std::string&, double, double> comfort_changed;

  protected:
    // Reads the guest data file.
    void start() override;

  private:
    bool is_decor_gate_open(std::string_view character_id) const;
    bool is_item_placed(std::string_view item_id) const;
    int ambience_pieces() const;
    int batch_average_points(const CharacterBatch& batch) const;
    void recalculate_comfort();
    void warn_about_gifts() const;
    bool content_exists(const std::string& rel_path) const;

    CharacterRoster roster_;
    std::vector<bool> batch_open_;
    DecorBoosts boosts_;
    std::vector<std::string> seated_;
    ComfortMap comfort_;
};

}  // namespace game
