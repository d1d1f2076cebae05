/*
 * Answers the chat menu's favour questions by handing each to the FavourSystem, which must outlive
 * this object, and reduces the results to text or a plain yes or no.
 */
#include "game/ui/chat_favours.h"

#include "game/progress/favour_system.h"

namespace game {

bool FavourServiceChat::has_ready_favour(std::string_view character_id) const {
    return favours_.has_ready_favour(character_id);
}

// The label belongs to the favour, so the guest's favour is looked up first.
std::string FavourServiceChat::hand_in_label(std::string_view character_id) const {
    return favours_.hand_in_label(favours_.favour_for(character_id));
}

std::string FavourServiceChat::thanks_line(std::string_view character_id) const {
    return favours_.thanks_line(favours_.favour_for(character_id));
}

bool FavourServiceChat::complete(std::string_view character_id) {
    return favours_.complete(character_id).has_value();
}

// An empty offer means there is none; asking may roll the day's offer.
bool FavourServiceChat::has_offer(std::string_view character_id) {
    return !favours_.pending_offer(character_id).empty();
}

std::string FavourServiceChat::request_line(std::string_view character_id) {
    return favours_.request_line(favours_.pending_offer(character_id));
}

bool FavourServiceChat::accept(std::string_view character_id) {
    return !favours_.accept(character_id).empty();
}

}  // namespace game
