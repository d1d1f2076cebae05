#pragma once
// Daily quests that pay gold. Until the quest rules land no quest is drawn; the saved
// quests are kept and handed back.

#include "engine/core/signal.h"
#include "game/state/global_service.h"
#include "game/state/item_catalogue_record.h"

#include <string>
#include <string_view>

namespace game {

class QuestSystem : public GlobalService {
  public:
    explicit QuestSystem(Services& services) : GlobalService(services, "QuestSystem") {}

    // Draws today's quests unless they were already drawn for the current day.
    void roll_daily();
    int rolled_day() const { return rolled_day_; }
    // The DailyQuest list.
    const Record& get_quests() const { return quests_; }
    bool has_claimable() const;
    std::string quest_label(const Record& quest) const { return record_text(quest, "id"); }
    void notify_tend() {}
    void notify_books_shelved(int count) { (void)count; }
    void notify_cocktail_served(std::string_view cocktail_id) { (void)cocktail_id; }

    // {rolled_day, quests}.
    Record get_save_data() const {
        return Record{{"rolled_day", rolled_day_}, {"quests", quests_}};
    }
    void load_data(const Record& data);

    engine::Signal<const std::string&> quest_completed;

  private:
    int rolled_day_ = 0;
    Record quests_ = Record::array();
};

}  // namespace game
