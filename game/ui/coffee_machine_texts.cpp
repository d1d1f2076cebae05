// The title, prompt and hint the coffee machine announces on entering each step. Source
// texts: the board shows them through translation.

#include "game/ui/coffee_machine.h"

#include <array>

namespace game {

namespace {
using T = CoffeeMachine::StepTexts;
// Rows are looked up by the step's numeric value, so their order must match CoffeeStep exactly:
// COUNTDOWN is 9 and reads the tenth row. A new step needs a row at the same position here and in
// STEP_NAMES. A surplus row fails to compile, but a missing one compiles and leaves blank texts at
// the end. The %d in the COUNTDOWN hint is stored raw, to be filled in by whoever shows it.
constexpr std::array<T, 30> STEP_TEXTS = {{
    {"", "", ""},
    {"Temperature", "The beans go into the grinder…", "warming up"},
    {"Temperature", "Click the grinder to grind the beans.", "grind the beans"},
    {"Temperature", "Grinding…", "bzzzz"},
    {"Temperature", "Click the ground coffee to fill the handle.", "fill the handle"},
    {"Temperature", "Tamping it down…", "tamp tamp"},
    {"Temperature", "Click the handle to lock it into the machine.", "lock it in"},
    {"Temperature", "Locking the handle in…", "click"},
    {"Temperature", "Ready — pull the shot.", "aim for the hot band"},
    {"Temperature", "Get ready…", "get ready… %d"},
    {"Temperature", "Stop the gauge in the hot band!", "click or press Space to stop"},
    {"Temperature", "The machine pulls the shot…", "psshhh"},
    {"Temperature", "There's the coffee.", "fresh from the machine"},
    {"Stir-in", "Tap 🧺 Ingredients and pick the extras.", "what else goes in?"},
    {"Stir-in", "In they go…", "plop plop"},
    {"Stir-in", "Ready — stir it all together.", "start the stir"},
    {"Stir-in", "Stir it in — scrub side to side at a steady pace.", "hold the green band"},
    {"Temperature", "Into the cup it goes…", "pouring"},
    {"Milk", "Click the milk carton to choose the milk.", "which milk?"},
    {"Milk", "The milk goes into the jug…", "glug glug"},
    {"Steam", "Steam the milk — stop it in the band.", "aim for the band"},
    {"Steam", "Stop it before it scalds!", "click or press Space to stop"},
    {"Steam", "Silky microfoam…", "velvet"},
    {"Pour", "Press and drag the jug over the cup — draw the pattern.",
     "leaf: ↑↓←  ·  heart: ↑↓←→←"},
    {"Pour", "Keep pouring — the pattern is how you move.", "the milk flows until it's gone"},
    {"Milk", "Cold milk, straight in.", "no steam for an iced one"},
    {"Ice", "Click the ice box — the ice goes in last.", "add the ice"},
    {"Ice", "In goes the ice…", "clink"},
    {"Quality", "There it is.", "done"},
    {"", "", ""},
}};
// Same order as CoffeeStep again. The stage hands these strings to automation as its "step"
// property, so changing a spelling changes what scripts compare against.
constexpr std::array<std::string_view, 30> STEP_NAMES = {
    "IDLE",          "BEANS_IN",  "GRIND_WAIT", "GRINDING",  "DOSE_WAIT", "DOSING",
    "LOCK_WAIT",     "LOCKING",   "PULL_WAIT",  "COUNTDOWN", "PULL",      "MACHINE",
    "CONTAINER_OUT", "MIX_WAIT",  "MIX_ADD",    "STIR_WAIT", "STIR",      "CUP_POUR",
    "MILK_WAIT",     "MILK_IN",   "STEAM_WAIT", "STEAM",     "FOAM",      "ART_WAIT",
    "ART",           "MILK_COLD", "ICE_WAIT",   "ICE_DROP",  "FINISH",    "DONE"};
}  // namespace

// The cast is not range-checked, so the step must be one of the enumerators, IDLE (0) to DONE
// (29).
std::string_view CoffeeMachine::step_name(Step step) {
    return STEP_NAMES[static_cast<size_t>(step)];
}

// Returns three views by value. They point at string literals, so they stay valid for the whole
// run, and IDLE and DONE give empty ones.
CoffeeMachine::StepTexts CoffeeMachine::texts(Step step) {
    return STEP_TEXTS[static_cast<size_t>(step)];
}

}  // namespace game
