#include "game/systems/locale.h"

namespace game {

std::string Locale::t(std::string_view source) const {
    return std::string(source);
}

}  // namespace game
