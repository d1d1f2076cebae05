#pragma once
// One run of the game from its command line: the app, the first screen, an
// optional automation script, and the screenshot asked for on quit.

#include "engine/platform/command_line.h"

namespace game {

// The process's exit code.
int launch(const engine::CommandLine& options);

}  // namespace game
