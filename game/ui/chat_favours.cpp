#include "game/ui/chat_favours.h"

#include "game/progress/favour_system.h"

namespace game {

std::string FavourServiceChat::hand_in_label(std::string_view character_id) const {
    return favours_.label(favours_.favour_for(character_id));
}

bool FavourServiceChat::complete(std::string_view character_id) {
    return favours_.complete(character_id);
}

bool FavourServiceChat::accept(std::string_view character_id) {
    return favours_.accept(character_id);
}

}  // namespace game
