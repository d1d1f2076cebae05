/*
 * Builds toast texts in two layers: ServiceToastFacts looks names up in the game's services, and
 * HudToasts puts them into translated patterns. Names are looked up when a text is asked for, so
 * they follow the state and language of that moment. A missing quest or favour travels up as an
 * empty optional, and the display then raises no toast.
 */
#include "game/ui/hud_toasts.h"

#include "game/guests/character_manager.h"
#include "game/progress/favour_system.h"
#include "game/progress/quest_system.h"
#include "game/state/cafe_areas.h"
#include "game/state/game_state.h"
#include "game/state/item_catalogue_record.h"
#include "game/state/locale.h"
#include "game/state/services.h"

namespace game {

// Only a reference is kept, so the services must outlive this object.
ServiceToastFacts::ServiceToastFacts(const Services& services) : services_(services) {}

std::string ServiceToastFacts::guest_name(std::string_view guest_id) const {
    const Record& data = services_.character_manager().get_character_data(guest_id);
    // The name in the record is a source text and is translated here; a record without one gives
    // the guest's id to the translation instead.
    return services_.locale().t(record_text(data, "name", guest_id));
}

std::string ServiceToastFacts::area_name(std::string_view area_id) const {
    return services_.game_state().area_display_name(area_id);
}

std::string ServiceToastFacts::item_name(std::string_view item_id) const {
    return services_.locale().t(services_.game_state().get_item_display_name(item_id));
}

std::string ServiceToastFacts::secret_item_name(std::string_view item_id) const {
    // Secret items have a lookup of their own, apart from the one item_name uses.
    const Record item = services_.game_state().get_secret_menu_item_by_id(item_id);
    return services_.locale().t(record_text(item, "name", item_id));
}

std::optional<std::string> ServiceToastFacts::quest_label(std::string_view quest_id) const {
    const QuestSystem& quests = services_.quest_system();
    // Takes the first quest with this id; running off the end of the list means it is not there.
    for (const DailyQuest& quest : quests.get_quests())
        if (quest.id == quest_id) return quests.quest_label(quest);
    return std::nullopt;
}

std::optional<std::string> ServiceToastFacts::favour_label(std::string_view guest_id) const {
    const FavourSystem& favours = services_.favour_system();
    const FavourRecord favour = favours.favour_for(guest_id);
    // An empty record stands for no favour and has to be caught before a label is made from it.
    if (favour.empty()) return std::nullopt;
    return favours.label(favour);
}

std::string HudToasts::said(const char* pattern, std::initializer_list<std::string> values) const {
    // The pattern is translated before it is filled, so the lookup sees the constant with its
    // placeholders and not a text that already holds names.
    return fill(tr_(pattern), values);
}

std::string HudToasts::exhausted() const {
    return tr_(EXHAUSTED_TOAST);
}

std::string HudToasts::milestone_reached(std::string_view guest_id, int threshold) const {
    return said(MILESTONE_TOAST, {facts_.guest_name(guest_id), std::to_string(threshold)});
}

std::string HudToasts::secret_item_unlocked(std::string_view item_id) const {
    return said(SECRET_RECIPE_TOAST, {facts_.secret_item_name(item_id)});
}

std::optional<std::string> HudToasts::quest_completed(std::string_view quest_id) const {
    std::optional<std::string> label = facts_.quest_label(quest_id);
    if (!label) return std::nullopt;
    return said(QUEST_DONE_TOAST, {*label});
}

std::string HudToasts::quest_claimed(int reward) const {
    return said(QUEST_REWARD_TOAST, {std::to_string(reward)});
}

std::optional<std::string> HudToasts::favour_accepted(std::string_view guest_id) const {
    std::optional<std::string> label = facts_.favour_label(guest_id);
    if (!label) return std::nullopt;
    return said(FAVOUR_ASKED_TOAST, {facts_.guest_name(guest_id), *label});
}

std::string HudToasts::favour_ready(std::string_view guest_id) const {
    return said(FAVOUR_READY_TOAST, {facts_.guest_name(guest_id)});
}

std::string HudToasts::favour_completed(std::string_view guest_id, int gold, int points) const {
    return said(FAVOUR_THANKS_TOAST,
                {facts_.guest_name(guest_id), std::to_string(gold), std::to_string(points)});
}

std::string HudToasts::favour_expired(std::string_view guest_id) const {
    return said(FAVOUR_EXPIRED_TOAST, {facts_.guest_name(guest_id)});
}

std::string HudToasts::tip_awarded(std::string_view area_id, std::string_view guest_id,
                                   int amount) const {
    // Values go in the order of the pattern's placeholders: guest, amount, area. Numbers are made
    // into text first because the list holds strings only.
    return said(TIP_TOAST,
                {facts_.guest_name(guest_id), std::to_string(amount), facts_.area_name(area_id)});
}

std::string HudToasts::tip_skipped(std::string_view area_id, std::string_view guest_id) const {
    // Every area other than the terrace gets the bookshelf text, so a new side room would need a
    // case of its own here.
    const bool terrace = area_id == TERRACE_AREA;
    return said(terrace ? TIP_SKIPPED_TERRACE_TOAST : TIP_SKIPPED_NOOK_TOAST,
                {facts_.guest_name(guest_id)});
}

std::string HudToasts::onboarding_gift_granted(std::string_view item_id) const {
    return said(ONBOARDING_GIFT_TOAST, {facts_.item_name(item_id)});
}

}  // namespace game
