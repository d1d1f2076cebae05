#include "game/systems/sfx.h"

namespace game {

void Sfx::play_ui(std::string_view, double) {}
void Sfx::play_voice(std::string_view) {}
void Sfx::play_notes(std::string_view, int) {}
void Sfx::play_step() {}
void Sfx::play_babble(std::string_view) {}

}  // namespace game
