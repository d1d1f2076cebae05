#pragma once
// The guided tutorial's step machine: the first days' hints, one at a time, each shown
// while its condition holds and over once done or dismissed. It reads a snapshot of the
// story and says what changed; the display applies that to the story and the hint bar.

#include "game/state/placed_decor.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

inline constexpr const char* GIFT_HINT_ID = "onboarding_gift_hint_%d";
inline constexpr const char* GIFT_HINT_TEXT =
    "A gift for the café: %s! Open Decorate when the café is not busy and place it — it's "
    "waiting in the tray.";
inline constexpr const char* SHOP_BUNDLE_TOAST =
    "🧺 A pantry bundle arrived — new drinks to tick on the menu board!";
inline constexpr const char* SHOP_STEP = "shop_restock";
inline constexpr const char* REST_STEP = "rest";
inline constexpr const char* DEFAULT_HINT_ICON = "💡";

// One of the day gifts as the tutorial reads it.
struct TutorialGift {
    int day = 0;
    // Already translated; it goes into the hint's text.
    std::string item_name;
    // A gift that comes at an hour comes during service, when the clock must run.
    bool has_hour = false;
    bool claimed = false;
    bool placed = false;
};

// What the tutorial's conditions read, taken afresh every frame.
struct TutorialSnapshot {
    int day = 1;
    double hour = 10.0;
    std::string phase = "morning";
    bool coffee_machine_ready = false;
    bool stove_ready = false;
    bool cafe_open = false;
    bool edit_mode = false;
    bool plant_watered = false;
    bool garden_tended_today = false;
    bool patience_started = false;
    bool dish_waiting = false;
    bool dish_collected = false;
    bool pilot_mode = false;
    bool pilot_available = false;
    bool interaction_active = false;
    bool shop_pending = false;
    bool table_and_seat_placed = false;
    // Any guest in any area: the main room refuses edit mode then.
    bool guests_active = false;
    int tickets = 0;
    std::vector<std::string> seen;
    std::vector<TutorialGift> gifts;
};

// Whether the pieces hold a table and a seat, in any area.
bool table_and_seat_placed(const std::vector<PlacedDecor>& placed);

// What the game told the tutorial during this run; never saved.
struct TutorialFlags {
    bool recipes_opened = false;
    bool journal_opened = false;
    bool shop_guide_armed = false;
    bool story_recorded = false;
    bool aura_lit = false;
    bool sense_started = false;
    bool gift_received = false;
};

// The hint as the bar shows it: the text is a source text, translated by the display,
// with `text_value` in its "%s" when there is one.
struct TutorialHint {
    std::string id;
    std::string icon;
    std::string text;
    std::string text_value;
};

enum class HintBarChange { NONE, SHOW, HIDE };

struct TutorialChange {
    // To append to `tutorial_seen`, in order.
    std::vector<std::string> marks;
    HintBarChange bar = HintBarChange::NONE;
    bool set_gift_pending = false;
    bool set_shop_pending = false;
    // The pantry bundle is due (the story gives it once; its toast only when it came).
    bool claim_shop_bundle = false;
};

class GuidedTutorial {
  public:
    GuidedTutorial();
    // The steps' conditions read this machine's own flags.
    GuidedTutorial(const GuidedTutorial&) = delete;
    GuidedTutorial& operator=(const GuidedTutorial&) = delete;

    // One frame's walk over the steps.
    TutorialChange update(const TutorialSnapshot& snapshot);
    // The close button: the step on screen is over.
    TutorialChange dismiss();
    // The step on screen put away unmarked, as a panel does.
    TutorialChange hide_quietly();
    // Rest on any evening counts as the rest step; shown, it stays until the evening ends.
    TutorialChange rest_pressed(const std::vector<std::string>& seen);

    TutorialFlags& flags() { return flags_; }
    const TutorialFlags& flags() const { return flags_; }
    const std::optional<TutorialHint>& on_screen() const { return on_screen_; }
    // The lock tags of the step on screen; empty when none locks.
    const std::vector<std::string>& lock() const { return lock_; }
    // The step ids in their order, gift hints last.
    std::vector<std::string> step_ids() const;

  private:
    struct Step {
        std::string id;
        std::string icon;
        std::string text;
        std::function<bool(const TutorialSnapshot&)> show;
        // Absent: the step stays until dismissed.
        std::function<bool(const TutorialSnapshot&)> done;
        std::function<std::vector<std::string>(const TutorialSnapshot&)> lock;
        // The gift whose name the text takes, or -1.
        int gift = -1;
    };

    void build_steps();
    void add_gift_hints();
    const Step* find(const std::string& id) const;
    void show(const Step& step, const TutorialSnapshot& snapshot, TutorialChange& change);
    void hide(TutorialChange& change);
    void mark(const std::string& id, std::vector<std::string>& seen, TutorialChange& change);

    std::vector<Step> steps_;
    TutorialFlags flags_;
    std::optional<TutorialHint> on_screen_;
    std::vector<std::string> lock_;
};

}  // namespace game
