#pragma once
// The magic sense: a seated guest's aura, sensing it and the serve resonance that a
// sense can ask for. Until the aura rules land an aura never fills on its own.

#include "engine/core/signal.h"
#include "game/progress/heard_signals.h"
#include "game/state/global_service.h"
#include "game/state/item_catalogue_record.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace game {

inline constexpr double AURA_FULL = 100.0;

class MagicSystem : public GlobalService {
  public:
    explicit MagicSystem(Services& services) : GlobalService(services, "MagicSystem") {}

    int aura_relationship_min = 30;
    int resonance_bonus_points = 18;

    // The serves that settle a resonance; handed over before the service starts.
    void hear_serves(OrderServedSignal& order_served) { order_served_ = &order_served; }

    void notify_seated(std::string_view character_id);
    void notify_unseated(std::string_view character_id);
    bool is_sensable(std::string_view character_id) const;
    void begin_sense(std::string_view character_id);
    void begin_serve_resonance(std::string_view character_id, std::string_view item_id);
    int get_visit_count(std::string_view character_id) const;
    int days_since_last_visit(std::string_view character_id) const;
    double aura(std::string_view character_id) const;

    // MagicSaveData {visits, guarded, resonated, last_visit_day}.
    Record get_save_data() const;
    void load_data(const Record& data);

    engine::Signal<const std::string&> aura_full;
    engine::Signal<const std::string&> aura_lost;
    engine::Signal<const std::string&> sense_started;
    engine::Signal<const std::string&, const std::string&> serve_resonance_requested;
    engine::Signal<const std::string&, bool> resonance_resolved;

  protected:
    void start() override;

  private:
    void on_order_served(const std::string& character_id, int stars);
    void clear_visit(const std::string& character_id);

    std::map<std::string, int, std::less<>> visits_;
    std::map<std::string, int, std::less<>> guarded_;
    std::map<std::string, bool, std::less<>> resonated_;
    std::map<std::string, int, std::less<>> last_visit_day_;
    std::map<std::string, int, std::less<>> days_since_;
    std::map<std::string, double, std::less<>> aura_;
    std::set<std::string, std::less<>> resonated_this_visit_;
    std::set<std::string, std::less<>> held_back_;
    std::set<std::string, std::less<>> awaiting_serve_;
    OrderServedSignal* order_served_ = nullptr;
};

}  // namespace game
