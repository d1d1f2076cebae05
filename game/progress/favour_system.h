#pragma once
// Favours guests ask of the player: at most one offer a day per guest who knows the
// player well enough, an accepted favour with a three-day deadline, its readiness, the
// reward when it is handed in, and its expiry.

#include "engine/core/signal.h"
#include "game/progress/favour_record.h"
#include "game/progress/heard_signals.h"
#include "game/state/global_service.h"
#include "game/state/item_catalogue_record.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Rng;
}

namespace game {

class GameState;
class RosterFacts;
class Locale;
class RelationshipEvents;

// What the favours work with; all but the placed pieces must be set before the service
// starts. Without the placed pieces a "place_decor" favour is never ready.
struct FavourLinks {
    GameState* state = nullptr;
    const Locale* locale = nullptr;
    RelationshipEvents* relationships = nullptr;
    const RosterFacts* guests = nullptr;
    engine::Rng* rng = nullptr;
    DecorPlacedSignal* decor_placed = nullptr;
    std::function<bool(std::string_view)> is_item_placed;
};

struct FavourKindReward {
    const char* kind;
    FavourReward reward;
};

class FavourSystem : public GlobalService {
  public:
    static constexpr double FAVOUR_CHANCE = 0.25;
    static constexpr int MIN_RELATIONSHIP = 15;
    static constexpr int MAX_ACTIVE = 3;
    static constexpr int FAVOUR_DAYS = 3;
    static constexpr std::array<FavourKindReward, 3> REWARDS = {{
        {"bring_item", {60, 6}},
        {"place_decor", {45, 5}},
        {"talk_to", {45, 5}},
    }};

    FavourSystem() : GlobalService("FavourSystem") {}

    // Before the service starts.
    void link(const FavourLinks& links) { links_ = links; }

    // Today's offer of the guest, rolled once a day; empty below MIN_RELATIONSHIP points,
    // while the guest has a favour, or while MAX_ACTIVE are active.
    FavourOffer pending_offer(std::string_view character_id);
    // Turns today's offer into an active favour; empty when there is no offer.
    FavourRecord accept(std::string_view character_id);
    bool is_ready(const FavourRecord& favour) const;
    // Pays a ready favour and drops it; nothing when the guest has none or it is not ready.
    std::optional<FavourReward> complete(std::string_view character_id);
    // Drops the favours past their last day; the main room calls it as a new day begins.
    void expire_stale();
    // Readiness refreshed first.
    const std::vector<FavourRecord>& get_active();
    // The guest's active favour, or an empty record.
    FavourRecord favour_for(std::string_view character_id) const;
    bool has_ready_favour(std::string_view character_id) const;
    // Days left before the favour runs out, at least 0.
    int days_left(const FavourRecord& favour) const;
    static FavourReward reward_for(std::string_view kind);

    // The texts of a favour or offer, translated.
    std::string request_line(const FavourOffer& favour) const;
    std::string thanks_line(const FavourOffer& favour) const;
    std::string hand_in_label(const FavourOffer& favour) const;
    std::string label(const FavourRecord& favour) const;
    std::string progress_text(const FavourRecord& favour) const;
    static std::string icon(const FavourOffer& favour);
    // The guest's name for "talk_to", else the item's name and " ×" with a count above 1.
    std::string target_text(const FavourOffer& favour) const;

    // FavourSaveData {active: [FavourRecord]}.
    Record get_save_data() const;
    // Drops favours that ask to place a wall or floor skin and forgets today's offers.
    void load_data(const Record& data);

    engine::Signal<const std::string&> favour_accepted;
    engine::Signal<const std::string&> favour_ready;
    // (character_id, gold, points).
    engine::Signal<const std::string&, int, int> favour_completed;
    engine::Signal<const std::string&> favour_expired;

  protected:
    void start() override;

  private:
    struct DailyOffer {
        int day = 0;
        FavourOffer offer;
    };

    void refresh_readiness();
    void on_conversation_logged(const std::string& character_id);
    std::vector<FavourRecord>::iterator find_active(std::string_view character_id);
    std::string tr(std::string_view source) const;
    std::string guest_name(std::string_view character_id) const;

    FavourLinks links_;
    std::vector<FavourRecord> active_;
    std::map<std::string, DailyOffer, std::less<>> offers_;
};

}  // namespace game
