#pragma once
// Daily quests: up to five small goals drawn each day from the quest data file, advanced
// by what happens in the café and paid in gold when the player claims them on the board.

#include "engine/core/signal.h"
#include "game/progress/daily_quest.h"
#include "game/progress/heard_signals.h"
#include "game/progress/magic_system.h"
#include "game/progress/quest_book.h"
#include "game/state/global_service.h"
#include "game/state/item_catalogue_record.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Content;
class Rng;
}  // namespace engine

namespace game {

class GameState;
class Locale;
class RelationshipEvents;

// How the serve being settled was made: OrderSystem's last_serve_by_hand and
// last_serve_recipe_used, read while order_served is announced.
struct ServeFlags {
    bool by_hand = false;
    bool recipe_used = false;
};

// The work of the services above that advances quests; a part left unset advances nothing.
struct QuestWork {
    OrderServedSignal* order_served = nullptr;
    std::function<ServeFlags()> last_serve;
    PlantHarvestedSignal* plant_harvested = nullptr;
    DecorPlacedSignal* decor_placed = nullptr;
    ComfortChangedSignal* comfort_changed = nullptr;
    // A guest is fully comfortable from this comfort on.
    double comfort_max = 0.0;
};

// What the quests work with; all but the work and the content must be set before the
// service starts. Without content the pool stays empty.
struct QuestLinks {
    GameState* state = nullptr;
    const Locale* locale = nullptr;
    const engine::Content* content = nullptr;
    engine::Rng* rng = nullptr;
    RelationshipEvents* relationships = nullptr;
    ResonanceResolvedSignal* resonance_resolved = nullptr;
    QuestWork work;
};

class QuestSystem : public GlobalService {
  public:
    QuestSystem() : GlobalService("QuestSystem") {}

    // Before the service starts.
    void link(const QuestLinks& links) { links_ = links; }
    // Replaces the pool read from the data file.
    void set_book(QuestBook book) { book_ = std::move(book); }
    const QuestBook& book() const { return book_; }

    // Draws the day's quests unless today's are already drawn.
    void roll_daily();
    int rolled_day() const { return rolled_day_; }
    // The garden patio's first tending of the day.
    void notify_tend();
    void notify_cocktail_served();
    void notify_books_shelved(int count);
    // Pays the first record of that id that is complete and not yet claimed; the gold paid,
    // or 0.
    int claim(std::string_view quest_id);

    // Today's quests in draw order.
    const std::vector<DailyQuest>& get_quests() const { return quests_; }
    bool has_claimable() const;
    bool all_claimed() const;
    static bool is_complete(const DailyQuest& quest) { return quest.complete(); }
    // Translated, with the target in it; the id for a type the game does not know.
    std::string quest_label(const DailyQuest& quest) const;
    static std::string quest_icon(const DailyQuest& quest);

    // QuestSaveData {rolled_day, quests}.
    Record get_save_data() const;
    void load_data(const Record& data);

    // Advanced and not complete.
    engine::Signal<const std::string&> quest_progressed;
    engine::Signal<const std::string&> quest_completed;
    // (quest_id, reward).
    engine::Signal<const std::string&, int> quest_claimed;
    engine::Signal<> quests_rolled;

  protected:
    // Reads the data file, then hears the work that advances quests.
    void start() override;

  private:
    void read_book();
    void hear_work();
    void advance(std::string_view type, int amount);
    void on_order_served(int stars);

    QuestLinks links_;
    QuestBook book_;
    int rolled_day_ = 0;
    std::vector<DailyQuest> quests_;
};

}  // namespace game
