#include "game/systems/day_loop.h"

// The day loop's rules (clock, arrivals, catch-up) build on this node; its stand-in
// state lives in the header.
