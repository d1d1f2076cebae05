#pragma once
// The magic sense: a seated guest's aura fills once the player knows it well enough,
// and a full aura can be sensed for one empathy charge. A right response is a resonance
// (points, a request event, a storybook memory, and no aura ever again); a wrong one
// guards the guest's next visit. A response that asks for a serve waits for that serve.

#include "engine/core/signal.h"
#include "game/progress/heard_signals.h"
#include "game/progress/magic_sense_def.h"
#include "game/state/global_service.h"
#include "game/state/item_catalogue_record.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Rng;
}

namespace game {

class GameState;
class RosterFacts;
class RelationshipEvents;
class StorybookSystem;

inline constexpr double AURA_FULL = 100.0;
inline constexpr const char* RESONANCE_MEMORY = "resonance";

// MagicSystem::resonance_resolved: (character_id, correct).
using ResonanceResolvedSignal = engine::Signal<const std::string&, bool>;

// What the sense works with; every part must be set before the service starts, except
// the serves, without which a serve resonance is never settled.
struct MagicLinks {
    GameState* state = nullptr;
    RelationshipEvents* relationships = nullptr;
    const RosterFacts* guests = nullptr;
    StorybookSystem* storybook = nullptr;
    // Shuffles the responses.
    engine::Rng* rng = nullptr;
    OrderServedSignal* order_served = nullptr;
};

class MagicSystem : public GlobalService {
  public:
    MagicSystem() : GlobalService("MagicSystem") {}

    // Before the service starts.
    void link(const MagicLinks& links) { links_ = links; }

    // Points needed when the guest's block gives no "unlock_at".
    int aura_relationship_min = 30;
    // Seatings needed before an aura can fill.
    int aura_visit_min = 15;
    double aura_fill_seconds = 4.0;
    int resonance_bonus_points = 18;

    // Every frame, whatever the clock is doing.
    void step_auras(double dt);
    void process(double dt) override { step_auras(dt); }

    void notify_seated(std::string_view character_id);
    void notify_unseated(std::string_view character_id);
    // The aura is full and this visit's sense is not used.
    bool is_sensable(std::string_view character_id) const;
    void begin_sense(std::string_view character_id);
    void decline(std::string_view character_id);
    void resolve(std::string_view character_id, bool correct);
    void begin_serve_resonance(std::string_view character_id, std::string_view item_id);

    // Seatings ever, 0 for a guest never seated.
    int get_visit_count(std::string_view character_id) const;
    // Days between the two latest seatings; -1 on a first visit and, after a load, until
    // the guest sits down again.
    int days_since_last_visit(std::string_view character_id) const;
    double aura(std::string_view character_id) const;
    bool has_resonated(std::string_view character_id) const;
    // The guest's block with this service's default "unlock_at"; every default for a guest
    // the data lacks.
    MagicSenseDef sense_def(std::string_view character_id) const;
    // What the sense dialog offers for the guest, shuffled.
    std::vector<SenseChoice> sense_choices(std::string_view character_id) const;
    bool awaiting_serve(std::string_view character_id) const;

    // MagicSaveData {visits, guarded, resonated, last_visit_day}.
    Record get_save_data() const;
    // Takes the four maps and starts every guest's visit afresh.
    void load_data(const Record& data);

    engine::Signal<const std::string&> aura_full;
    engine::Signal<const std::string&> aura_lost;
    engine::Signal<const std::string&> sense_started;
    // (character_id, item_id).
    engine::Signal<const std::string&, const std::string&> serve_resonance_requested;
    ResonanceResolvedSignal resonance_resolved;

  protected:
    void start() override;

  private:
    using Counts = std::map<std::string, int, std::less<>>;

    bool eligible(const std::string& character_id) const;
    // Empties the aura, announcing a full one as lost.
    void clear_aura(const std::string& character_id);
    // The sense is used up for this visit and the aura goes.
    void use_sense(const std::string& character_id);
    void resonate(const std::string& character_id);
    void on_order_served(const std::string& character_id, int stars);

    MagicLinks links_;
    // Saved.
    Counts visits_;
    Counts guarded_;
    std::map<std::string, bool, std::less<>> resonated_;
    Counts last_visit_day_;
    // This visit's.
    std::map<std::string, double, std::less<>> aura_;
    Counts visit_gap_;
    std::set<std::string, std::less<>> sensed_this_visit_;
    std::set<std::string, std::less<>> guarded_this_visit_;
    std::set<std::string, std::less<>> awaiting_serve_;
};

}  // namespace game
