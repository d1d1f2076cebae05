/*
 * Creates every service as a child of one root node and then connects them, in two passes. The
 * constructor makes them in start order; link() runs after the last one exists, so services can be
 * given pointers to each other in both directions. Two small adapters, for the relationships and
 * for the day's guests, are owned by the root itself, and the services borrow them.
 */
#include "game/boot/service_root.h"

#include "game/boot/relationship_link.h"

#include "game/day/day_loop.h"
#include "game/day/roster_day_guests.h"
#include "game/day/season_system.h"
#include "game/decor/decoration_system.h"
#include "game/garden/garden_system.h"
#include "game/guests/behavior.h"
#include "game/guests/character_manager.h"
#include "game/guests/guest_comfort.h"
#include "game/orders/order_system.h"
#include "game/progress/favour_system.h"
#include "game/progress/magic_system.h"
#include "game/progress/photo_system.h"
#include "game/progress/quest_system.h"
#include "game/progress/relationship_system.h"
#include "game/progress/skill_system.h"
#include "game/progress/storybook_system.h"
#include "game/save/save_system.h"
#include "game/save/story_photos.h"
#include "game/sound/sfx.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/ui/touch_scroll.h"

#include <memory>

namespace game {

template <class T>
T* ServiceRoot::add_service() {
    // Hands the service this root while the root's constructor is still running, so a service's
    // own constructor must not reach for one that is added after it.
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
    // Takes no services here, like the favours, quests and magic below; what these four need comes
    // through link().
    day_loop_ = make_child<DayLoop>();
    character_manager_ = add_service<CharacterManager>();
    behavior_ = add_service<Behavior>();
    order_system_ = add_service<OrderSystem>();
    relationship_system_ = add_service<RelationshipSystem>();
    favour_system_ = make_child<FavourSystem>();
    quest_system_ = make_child<QuestSystem>();
    magic_system_ = make_child<MagicSystem>();
    storybook_system_ = add_service<StorybookSystem>();
    photo_system_ = add_service<PhotoSystem>();
    link();
}

// Every service exists by now, and none has started.
void ServiceRoot::link() {
    game_state_->link({content(), context().fonts, save_system_, character_manager_,
                       relationship_system_, locale_});
    // Passes the addresses of signals, which works because the services that own them already
    // exist.
    skill_system_->hear(
        {&order_system_->order_served, &garden_system_->plant_harvested, &day_loop_->day_ended});
    link_friendships();
    // Captures a copy of the pointer and not this, and asks the saves anew for each file.
    photo_system_->set_other_albums([saves = save_system_](const std::string& file) {
        return another_story_lists_photo(*saves, file);
    });
    behavior_->set_season_facts(season_system_);
    relationship_system_->link({character_manager_, season_system_});
    // Built before the day loop is linked, because the loop receives a bare pointer to it.
    day_guests_ = std::make_unique<RosterDayGuests>(*character_manager_, *season_system_,
                                                    *relationship_system_, *magic_system_);
    day_loop_->link({game_state_, &rng(), day_guests_.get(), &order_system_->order_served});
}

// Favours, quests and the magic sense hear the relationships through a narrow link and
// read the guests as the roster's facts, and the services above them through their signals.
void ServiceRoot::link_friendships() {
    // Made first: the favours, the magic sense and the quests all borrow this one link below.
    relationships_ = std::make_unique<RelationshipLink>(*relationship_system_);
    DecorationSystem* decor = decoration_system_;
    favour_system_->link({game_state_, locale_, relationships_.get(), character_manager_, &rng(),
                          &decor->decor_placed,
                          [decor](std::string_view id) { return decor->is_item_placed(id); }});
    magic_system_->link({game_state_, relationships_.get(), character_manager_, storybook_system_,
                         &rng(), &order_system_->order_served});
    OrderSystem* orders = order_system_;
    QuestWork work{
        &orders->order_served,
        [orders] {
            return ServeFlags{orders->last_serve_by_hand, orders->last_serve_recipe_used};
        },
        &garden_system_->plant_harvested,
        &decor->decor_placed,
        &character_manager_->comfort_changed,
        COMFORT_MAX};
    // Comes after the work is filled in, since the move hands its callbacks over and leaves
    // nothing to use here.
    quest_system_->link({game_state_, locale_, content(), &rng(), relationships_.get(),
                         &magic_system_->resonance_resolved, std::move(work)});
}

// Defined here, where both adapters are complete types, which unique_ptr needs to delete them.
ServiceRoot::~ServiceRoot() = default;

}  // namespace game
