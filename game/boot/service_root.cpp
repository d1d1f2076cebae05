#include "game/boot/service_root.h"

#include "game/day/day_loop.h"
#include "game/day/roster_day_guests.h"
#include "game/day/season_system.h"
#include "game/decor/decoration_system.h"
#include "game/garden/garden_system.h"
#include "game/guests/behavior.h"
#include "game/guests/character_manager.h"
#include "game/orders/order_system.h"
#include "game/progress/favour_system.h"
#include "game/progress/magic_system.h"
#include "game/progress/photo_system.h"
#include "game/progress/quest_system.h"
#include "game/progress/relationship_system.h"
#include "game/progress/skill_system.h"
#include "game/progress/storybook_system.h"
#include "game/save/save_system.h"
#include "game/sound/sfx.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/ui/touch_scroll.h"

#include <memory>

namespace game {

template <class T>
T* ServiceRoot::add_service() {
    return make_child<T>(*this);
}

// Children become ready in the order they were added, so this order is the start order.
ServiceRoot::ServiceRoot(ServiceContext context) : Services(std::move(context)) {
    game_state_ = make_child<GameState>(clock(), rng());
    save_system_ = add_service<SaveSystem>();
    locale_ = add_service<Locale>();
    sfx_ = add_service<Sfx>();
    touch_scroll_ = add_service<TouchScroll>();
    skill_system_ = add_service<SkillSystem>();
    season_system_ = add_service<SeasonSystem>();
    decoration_system_ = add_service<DecorationSystem>();
    garden_system_ = add_service<GardenSystem>();
    day_loop_ = make_child<DayLoop>();
    character_manager_ = add_service<CharacterManager>();
    behavior_ = add_service<Behavior>();
    order_system_ = add_service<OrderSystem>();
    relationship_system_ = add_service<RelationshipSystem>();
    favour_system_ = add_service<FavourSystem>();
    quest_system_ = add_service<QuestSystem>();
    magic_system_ = add_service<MagicSystem>();
    storybook_system_ = add_service<StorybookSystem>();
    photo_system_ = add_service<PhotoSystem>();
    link();
}

// Every service exists by now, and none has started.
void ServiceRoot::link() {
    game_state_->link({content(), context().fonts, save_system_, character_manager_,
                       relationship_system_, locale_});
    skill_system_->hear(
        {&order_system_->order_served, &garden_system_->plant_harvested, &day_loop_->day_ended});
    magic_system_->hear_serves(order_system_->order_served);
    behavior_->set_season_facts(season_system_);
    relationship_system_->link({character_manager_, season_system_});
    day_guests_ = std::make_unique<RosterDayGuests>(*character_manager_, *season_system_,
                                                    *relationship_system_, *magic_system_);
    day_loop_->link({game_state_, &rng(), day_guests_.get(), &order_system_->order_served});
}

ServiceRoot::~ServiceRoot() = default;

}  // namespace game
