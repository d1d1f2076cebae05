/*
 * Decides which tutorial hint is on screen and which tags its lock holds meanwhile. The
 * constructor fills `steps_`, whose order is the priority; update() then takes a snapshot of the
 * game, closes the current hint if its `done` holds, and shows the first unseen step whose `show`
 * holds. At most one hint is up at a time. Nothing is saved here: the calls return a
 * TutorialChange, and the caller has to store its marks and pending flags and pass them back in
 * the next snapshot.
 */
#include "game/ui/guided_tutorial.h"

#include "game/state/pantry.h"
#include "game/world/seat_builder.h"

#include <algorithm>

namespace game {

namespace {

using Snapshot = TutorialSnapshot;
using Tags = std::vector<std::string>;

bool both_warm(const Snapshot& s) {
    return s.coffee_machine_ready && s.stove_ready;
}
bool morning(const Snapshot& s) {
    return s.phase == "morning";
}
bool has(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
std::function<Tags(const Snapshot&)> locked_to(Tags tags) {
    return [tags = std::move(tags)](const Snapshot&) { return tags; };
}
// The pointer leads into `s.gifts`, so it is good just as long as the snapshot; null means no gift
// for that day.
const TutorialGift* gift_of(const Snapshot& s, int day) {
    for (const TutorialGift& gift : s.gifts)
        if (gift.day == day) return &gift;
    return nullptr;
}

}  // namespace

bool table_and_seat_placed(const std::vector<PlacedDecor>& placed) {
    const auto any = [&placed](bool (*test)(std::string_view)) {
        return std::any_of(placed.begin(), placed.end(),
                           [test](const PlacedDecor& piece) { return test(piece.item_id); });
    };
    return any(&SeatBuilder::is_table_item) && any(&SeatBuilder::is_seat_item);
}

GuidedTutorial::GuidedTutorial() {
    build_steps();
    // Appended last, so a gift hint waits while any unseen step above it wants to show.
    add_gift_hints();
}

void GuidedTutorial::build_steps() {
    const auto none = locked_to({});
    // Steps that read `flags_` capture `this`, which ties the table to this object's address. The
    // shop step needs `shop_guide_armed` because `shop_pending` may also be false before the hint
    // was ever shown; without it the step could count as done at noon and claim the bundle unseen.
    steps_ = {
        {"warm_machine", "☕",
         "Let's get the cafe ready! Tap the coffee machine to warm it up and the stove to "
         "preheat it.",
         [](const Snapshot& s) { return !both_warm(s) && s.phase != "evening"; }, both_warm,
         locked_to({"machine", "stove"})},
        {"prepare_menu", "📋",
         "Time to set today's menu! Tap the menu board on the wall, tick what you'll serve, then "
         "press Open the Café — customers only come once the doors are open.",
         [](const Snapshot& s) { return both_warm(s) && morning(s); },
         [](const Snapshot& s) { return s.cafe_open; }, locked_to({"menu"})},
        {"decorate", "🪑",
         "Now let's welcome our customers! Use the Decorate mode to place a table and a chair. "
         "The more chairs you put, the more customers you can serve at once.",
         morning, [](const Snapshot& s) { return s.table_and_seat_placed; },
         locked_to({"hud_decorate"})},
        {"exit_decorate", "✅", "Click Done after you're finished decorating.",
         [](const Snapshot& s) { return s.edit_mode; },
         [](const Snapshot& s) { return !s.edit_mode; }, locked_to({"hud_decorate"})},
        {"tend_garden", "🌱",
         "Oh look, we have a garden too! Head out to the patio, plant a seed in a bed, then water "
         "it — tending the garden each morning recharges +1 empathy.",
         morning, [](const Snapshot& s) { return s.plant_watered; }, locked_to({"door"})},
        {"service_opens", "⏰",
         "All set! Customers will start showing up after 9am — Let's go back to the café and "
         "wait for them!",
         [](const Snapshot& s) { return morning(s) && s.garden_tended_today; },
         [](const Snapshot& s) { return !morning(s); }, none},
        {"patience_bar", "⏳",
         "The bar over a customer is their patience — if it empties before they're served, they "
         "leave upset, but don't worry: the bar won't move when you're cooking or chatting with "
         "someone else.",
         [](const Snapshot& s) { return s.patience_started; },
         [](const Snapshot& s) { return s.tickets > 0; }, none},
        {"first_order", "🧾",
         "First order taken! Its ticket sits at the bottom of the screen. Open the Journal up top "
         "— its Drinks and Food pages list every recipe, so you'll never guess ingredients.",
         [](const Snapshot& s) { return s.tickets > 0; },
         [this](const Snapshot&) { return flags_.recipes_opened; }, locked_to({"hud_recipes"})},
        {"first_dish", "🍽",
         "Customers leave dirty dishes behind — click them to collect (you can carry several), "
         "then wash up at the sink. The seat stays blocked until it's cleared!",
         [](const Snapshot& s) { return s.dish_waiting; },
         [](const Snapshot& s) { return s.dish_collected; }, none},
        {"first_story", "📖",
         "You've learned something about a visitor — it's been recorded! Open the Journal to "
         "read their storybook page and see what they'd like you to do next.",
         [this](const Snapshot&) { return flags_.story_recorded; },
         [this](const Snapshot&) { return flags_.journal_opened; }, locked_to({"hud_journal"})},
        {"first_gift", "🎁",
         "Served friends linger for a while — click one for a chat! Regulars who like you "
         "sometimes leave a little gift.",
         [](const Snapshot& s) { return has(s.seen, "first_story"); },
         [this](const Snapshot&) { return flags_.gift_received; }, none},
        {"first_aura", "✨",
         "That soft glow means a friend is ready to open up. Click them to Sense what they really "
         "need — it costs one empathy leaf.",
         [this](const Snapshot&) { return flags_.aura_lit; },
         [this](const Snapshot&) { return flags_.sense_started; }, none},
        {SHOP_STEP, "🛒",
         "Time to stock up! Open the Shop, find the Ingredients tab, and order some oat milk — "
         "deliveries arrive the next morning, so always buy ahead.",
         [](const Snapshot& s) { return s.hour >= 12.0; },
         [this](const Snapshot& s) { return flags_.shop_guide_armed && !s.shop_pending; },
         locked_to({"hud_shop"})},
        {"pilot_mode", "🤖",
         "Pilot mode is open from today! Turn it on and orders prep themselves at a rolled "
         "quality — handy when you'd rather chat than brew. Switch it off any time.",
         [](const Snapshot& s) { return s.day >= 2 && s.pilot_available && morning(s); },
         [](const Snapshot& s) { return s.pilot_mode || !morning(s); }, locked_to({"hud_pilot"})},
        {REST_STEP, "🌙",
         "Good job on your first day! Now let's rest up for the night. Click Rest to close up and "
         "start a new day.",
         [](const Snapshot& s) { return s.day == 1 && s.phase == "evening"; },
         [](const Snapshot& s) { return s.phase != "evening"; }, none},
    };
}

// The hourless gift comes with the morning's first tick and stops the clock until it is
// placed; once guests are about it locks nothing, since the main room refuses edit mode
// then and a stopped clock would keep them from ever leaving.
void GuidedTutorial::add_gift_hints() {
    for (const OnboardingGift& gift : ONBOARDING_GIFTS) {
        const int day = gift.day;
        const bool has_hour = gift.hour > 0.0;
        Step step;
        // Day 3 gives "onboarding_gift_hint_3"; the id is what gets recorded as seen, so changing
        // its form would let old hints show again.
        step.id = "onboarding_gift_hint_" + std::to_string(day);
        step.icon = "🎁";
        step.text = GIFT_HINT_TEXT;
        step.gift = day;
        step.show = [day](const Snapshot& s) {
            const TutorialGift* g = gift_of(s, day);
            return g && g->claimed && !s.edit_mode;
        };
        // Entering edit mode is enough to finish the hint. A gift already placed while the hint
        // was waiting makes `show` and `done` both hold, so update() marks it without showing it.
        step.done = [day](const Snapshot& s) {
            const TutorialGift* g = gift_of(s, day);
            return s.edit_mode || (g && g->placed);
        };
        step.lock = [has_hour](const Snapshot& s) {
            if (has_hour || s.guests_active) return Tags{};
            return Tags{"hud_decorate"};
        };
        steps_.push_back(std::move(step));
    }
}

std::vector<std::string> GuidedTutorial::step_ids() const {
    std::vector<std::string> ids;
    for (const Step& step : steps_) ids.push_back(step.id);
    return ids;
}

const GuidedTutorial::Step* GuidedTutorial::find(const std::string& id) const {
    for (const Step& step : steps_)
        if (step.id == id) return &step;
    return nullptr;
}

TutorialChange GuidedTutorial::update(const TutorialSnapshot& snapshot) {
    TutorialChange change;
    // An interaction takes the hint down without marking it, so it can return in a later update
    // once the interaction is over.
    if (snapshot.interaction_active) {
        if (on_screen_) hide(change);
        return change;
    }
    // Marks made during this call go into the copy, so a step finished here isn't picked again by
    // the loop below. The `show` tests still read the snapshot's own list: "first_gift" waits for
    // an update whose snapshot already has "first_story".
    std::vector<std::string> seen = snapshot.seen;
    if (on_screen_) {
        const Step* step = find(on_screen_->id);
        if (step && step->done && step->done(snapshot)) {
            mark(step->id, seen, change);
            hide(change);
        } else {
            // The lock can change while the hint stays up, as when guests arrive during a gift
            // hint, so it is worked out anew with each snapshot.
            if (step) lock_ = step->lock(snapshot);
            return change;
        }
    }
    for (const Step& step : steps_) {
        if (has(seen, step.id) || !step.show(snapshot)) continue;
        // A step whose goal is already met is marked and passed over. With both machines warm in
        // the morning and the doors already open, "prepare_menu" is marked unshown, and "decorate"
        // comes up if no table and seat are placed.
        if (step.done && step.done(snapshot)) {
            mark(step.id, seen, change);
            continue;
        }
        show(step, snapshot, change);
        break;
    }
    return change;
}

TutorialChange GuidedTutorial::dismiss() {
    TutorialChange change;
    if (!on_screen_) return change;
    // An empty list lets mark() record the step whatever was seen before. Dismissing the shop hint
    // claims its bundle too, since mark() decides that.
    std::vector<std::string> seen;
    mark(on_screen_->id, seen, change);
    hide(change);
    return change;
}

TutorialChange GuidedTutorial::hide_quietly() {
    TutorialChange change;
    if (on_screen_) hide(change);
    return change;
}

TutorialChange GuidedTutorial::rest_pressed(const std::vector<std::string>& seen) {
    TutorialChange change;
    std::vector<std::string> known = seen;
    // Marks the rest step even if its hint never showed, so it won't come up later; a second press
    // with the id already in `seen` changes nothing. A hint on screen stays until another call
    // takes it down.
    mark(REST_STEP, known, change);
    return change;
}

void GuidedTutorial::show(const Step& step, const TutorialSnapshot& snapshot,
                          TutorialChange& change) {
    TutorialHint hint{step.id, step.icon.empty() ? DEFAULT_HINT_ICON : step.icon, step.text, {}};
    if (step.gift > 0)
        if (const TutorialGift* gift = gift_of(snapshot, step.gift))
            hint.text_value = gift->item_name;
    on_screen_ = std::move(hint);
    lock_ = step.lock(snapshot);
    if (step.id == "first_gift") change.set_gift_pending = true;
    if (step.id == SHOP_STEP) {
        // From here on the step is done when the snapshot says `shop_pending` is false, so the
        // caller must set it before the next update; otherwise the hint would close at once.
        change.set_shop_pending = true;
        flags_.shop_guide_armed = true;
    }
    // When another hint was hidden earlier in the same update, SHOW replaces its HIDE, so the
    // caller sees just the final state of the bar.
    change.bar = HintBarChange::SHOW;
}

void GuidedTutorial::hide(TutorialChange& change) {
    on_screen_.reset();
    lock_.clear();
    change.bar = HintBarChange::HIDE;
}

void GuidedTutorial::mark(const std::string& id, std::vector<std::string>& seen,
                          TutorialChange& change) {
    // An id already in `seen` stops here, which also keeps the shop bundle from being claimed
    // again.
    if (has(seen, id)) return;
    seen.push_back(id);
    change.marks.push_back(id);
    if (id == SHOP_STEP) change.claim_shop_bundle = true;
}

}  // namespace game
