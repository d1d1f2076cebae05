/*
 * Takes a drink from order to serve as a small state machine: open fills the queue, next_order
 * loads a drink into MIX, and presses carry it through TECHNIQUE and GLASS to RESULT. Outside IDLE
 * cocktail_ is set, so code that has tested the phase uses it without a null check. Slips and the
 * meter's reading are only recorded on the way; serve turns them into stars and gold. A port left
 * empty falls back to a default. The feedback goes into line_, which is read beside the button and
 * checklist queries.
 */
#include "game/ui/bar_session.h"

#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "game/state/text_fill.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

namespace {

constexpr const char* LOG = "BartenderPanel";
constexpr double WOBBLE_TIME = 0.28;
// Indexed by the value of Tier, so the order must follow that enum.
constexpr double PENALTY[] = {1.25, 0.5, 0.0};  // by tier: rough, good, perfect
const engine::Color EMPTY_MIX{0.8f, 0.8f, 0.8f};

}  // namespace

// The data is held by reference and must outlive the session.
BarSession::BarSession(const CocktailData& data, BarPorts ports)
    : data_(data), ports_(std::move(ports)) {}

// A bonus of 10 gives 54 to 90; from 14 up the perfect band covers the whole good band.
BarBand BarSession::perfect_band(double bonus) {
    return {std::max(GOOD_BAND.low, PERFECT_BAND.low - bonus),
            std::min(GOOD_BAND.high, PERFECT_BAND.high + bonus)};
}

// Both ends belong to a band: without a bonus 80 is PERFECT, 80.1 is GOOD and 90.1 is ROUGH. The
// perfect band lies inside the good one, so it has to be tested first.
BarSession::Tier BarSession::tier_of(double power, double bonus) {
    const BarBand perfect = perfect_band(bonus);
    if (power >= perfect.low && power <= perfect.high) return Tier::PERFECT;
    if (power >= GOOD_BAND.low && power <= GOOD_BAND.high) return Tier::GOOD;
    return Tier::ROUGH;
}

// Starts at 3 and loses at most 1 for spills, 1.25 for the tier and 1 for wrong steps, so a third
// spill costs nothing more. GOOD with one spill gives 3 - 0.5 - 0.5 = 2.
double BarSession::quality(Tier tier, int spills, int wrong_steps) {
    return 3.0 - std::min(1.0, 0.5 * spills) - PENALTY[static_cast<int>(tier)] -
           std::min(1.0, 0.5 * wrong_steps);
}

// Halves round up here, so 2.5 still earns 3 stars, while a ROUGH drink without slips has 1.75 and
// earns 2. The clamp lifts the worst case, -0.25, to 1; serve needs the 1 to 3 range to pick its
// verdict.
int BarSession::stars_of(double quality) {
    return static_cast<int>(std::clamp(std::lround(quality), 1L, 3L));
}

void BarSession::play(std::string_view sound, double pitch) const {
    if (ports_.play) ports_.play(sound, pitch);
}

std::string BarSession::tr(std::string_view source) const {
    return ports_.tr ? ports_.tr(source) : std::string(source);
}

double BarSession::ease() const {
    return ports_.meter_ease ? ports_.meter_ease() : 1.0;
}

BarBand BarSession::current_perfect_band() const {
    return perfect_band(ports_.perfect_bonus ? ports_.perfect_bonus() : 0.0);
}

// An unknown or unnamed item shows its raw id, untranslated.
std::string BarSession::item_name(std::string_view id) const {
    const BarItem* item = data_.item(id);
    return item && !item->name.empty() ? tr(item->name) : std::string(id);
}

std::string BarSession::step_text(std::string_view id) const {
    const BarItem* item = data_.item(id);
    return item && !item->step_text.empty() ? tr(item->step_text) : std::string(id);
}

// Without a stock port the count is 0, and pour then turns away an item that has stock.
int BarSession::stock_of(std::string_view item_id) const {
    return ports_.stock ? ports_.stock(item_id) : 0;
}

// ------------------------------------------------------------------ the queue

void BarSession::open(const std::vector<BarOrder>& orders) {
    queue_.assign(orders.begin(), orders.end());
    last_move_ = Move::NONE;
    if (queue_.empty())
        show_idle();
    else
        next_order();
}

void BarSession::stop() {
    // With this off, a late release_main no longer grades the drink.
    stirring_ = false;
}

void BarSession::show_idle() {
    // The meter and the counters keep their last values while idle; next_order resets them.
    phase_ = BarPhase::IDLE;
    cocktail_ = nullptr;
    guest_id_.clear();
    guest_name_.clear();
    poured_.clear();
    line_ = tr("Take orders from your guests out on the terrace, then mix them here.");
}

void BarSession::next_order() {
    cocktail_ = nullptr;
    // Orders for an unknown cocktail are logged and dropped, and the guest is taken only from the
    // order that gets used. When the queue runs out first, the session goes idle.
    while (!queue_.empty() && !cocktail_) {
        BarOrder order = std::move(queue_.front());
        queue_.pop_front();
        cocktail_ = data_.cocktail(order.cocktail);
        if (!cocktail_) {
            engine::log_warn(LOG, "unknown cocktail id " + order.cocktail);
            continue;
        }
        guest_id_ = order.char_id;
        guest_name_ = order.customer;
    }
    if (!cocktail_) {
        show_idle();
        return;
    }
    // What is counted per drink starts afresh here, so no slip of the last drink lowers the next
    // one's score.
    phase_ = BarPhase::MIX;
    poured_.clear();
    spills_ = 0;
    power_ = 0.0;
    locked_ = stirring_ = false;
    stir_time_ = wobble_ = 0.0;
    tier_ = Tier::ROUGH;
    steps_done_ = wrong_steps_ = 0;
    stars_ = gold_ = 0;
    line_ = tr("Pour exactly what the recipe calls for — dump the shaker if you slip.");
    play("door_chime", 1.1);
}

std::string BarSession::order_line() const {
    if (!cocktail_) return tr("No orders yet");
    // A drink nobody ordered would read "for !".
    if (guest_name_.empty()) return fill(tr("A %s to mix!"), {tr(cocktail_->name)});
    return fill(tr("A %s for %s!"), {tr(cocktail_->name), tr(guest_name_)});
}

// ------------------------------------------------------------------ the shaker

bool BarSession::wanted(std::string_view id, size_t before) const {
    // Looks only at the first `before` entries, so a repeat of an ingredient already poured isn't
    // wanted. With one recipe id poured twice, entry 0 counts and entry 1 doesn't.
    if (!cocktail_) return false;
    const auto& want = cocktail_->ingredients;
    if (std::find(want.begin(), want.end(), id) == want.end()) return false;
    return std::find(poured_.begin(), poured_.begin() + static_cast<long>(before), id) ==
           poured_.begin() + static_cast<long>(before);
}

void BarSession::pour(std::string_view item_id) {
    if (phase_ != BarPhase::MIX) return;
    const BarItem* item = data_.item(item_id);
    // Stock is only checked here, not taken; an item without stock, or an unknown id, passes
    // straight through.
    if (item && item->has_stock() && stock_of(item_id) <= 0) {
        play("prep_chop_miss");
        line_ = fill(tr("You're out of %s — restock it in the shop."), {item_name(item_id)});
        return;
    }
    // Asked before the pour is added: afterwards the search would find this very pour and take it
    // for a repeat.
    const bool counts = wanted(item_id, poured_.size());
    poured_.emplace_back(item_id);
    if (counts) {
        // The size already includes this pour, so the first sounds at 1.06 and the second at 1.12.
        play("plop", 1.0 + 0.06 * static_cast<double>(poured_.size()));
        line_ = fill(tr("A pour of %s."), {item_name(item_id)});
    } else {
        ++spills_;
        play("plop", 0.62);
        line_ = fill(tr("Oops — %s isn't part of this one. Dump it out and start the mix again."),
                     {item_name(item_id)});
    }
}

void BarSession::dump() {
    if (phase_ != BarPhase::MIX || poured_.empty()) return;
    // spills_ stays as it is: the rinse makes the mix right again, but the slip still lowers the
    // quality.
    poured_.clear();
    play("watering", 1.3);
    line_ = tr("Splash! The shaker is rinsed and empty again.");
}

bool BarSession::mix_ready() const {
    // With equal counts and each ingredient found, a recipe of distinct ingredients leaves no room
    // for a wrong pour.
    if (!cocktail_ || poured_.size() != cocktail_->ingredients.size()) return false;
    for (const std::string& id : cocktail_->ingredients)
        if (std::find(poured_.begin(), poured_.end(), id) == poured_.end()) return false;
    return true;
}

std::vector<BarChip> BarSession::chips() const {
    std::vector<BarChip> chips;
    for (size_t i = 0; i < poured_.size(); ++i) {
        const BarItem* item = data_.item(poured_[i]);
        chips.push_back({item ? item->colour : EMPTY_MIX, wanted(poured_[i], i)});
    }
    return chips;
}

double BarSession::fill_level() const {
    // At least 1, so the division below holds without a drink and for an empty recipe.
    const size_t wanted_count = cocktail_ ? std::max<size_t>(1, cocktail_->ingredients.size()) : 1;
    return std::min(1.0, static_cast<double>(poured_.size()) / static_cast<double>(wanted_count));
}

engine::Color BarSession::mix_colour() const {
    // Also keeps the average below from dividing by zero. Wrong pours tint the mix like the right
    // ones.
    if (poured_.empty()) return EMPTY_MIX;
    float r = 0, g = 0, b = 0;
    for (const BarChip& chip : chips()) {
        r += chip.colour.r;
        g += chip.colour.g;
        b += chip.colour.b;
    }
    const auto n = static_cast<float>(poured_.size());
    return {r / n, g / n, b / n};
}

// ------------------------------------------------------------------ the meter

void BarSession::start_technique() {
    phase_ = BarPhase::TECHNIQUE;
    power_ = 0.0;
    locked_ = false;
    line_ = cocktail_->shaken()
                ? tr("Shake to a rhythm, then pour while the marker sits in the golden band.")
                : tr("Hold to stir — let go while the marker sits in the golden band.");
}

void BarSession::shake() {
    // Adds 9 to 11.5, or 10.25 without a generator. The cap of 110 lies above the good band, so
    // shaking too hard ends in ROUGH again.
    const double add =
        SHAKE_ADD + (ports_.rng ? ports_.rng->randf_range(0.0, SHAKE_RANDOM) : SHAKE_RANDOM / 2);
    power_ = std::min(POWER_MAX, power_ + add);
    wobble_ = WOBBLE_TIME;
    // With a generator each shake draws twice, the power first and then the pitch, even when no
    // sound port is set. Another order or count would shift a seeded run.
    play("prep_stir", ports_.rng ? ports_.rng->randf_range(1.15, 1.3) : 1.2);
}

bool BarSession::shake_key() {
    // False tells the caller that the key did nothing here.
    if (phase_ != BarPhase::TECHNIQUE || locked_ || !cocktail_->shaken()) return false;
    shake();
    return true;
}

void BarSession::pour_into_glass() {
    if (phase_ == BarPhase::TECHNIQUE && !locked_ && cocktail_->shaken() && power_ > POUR_MIN_POWER)
        grade();
}

void BarSession::advance(double dt) {
    // Runs down in any phase, since a drink can be graded while the shaker still rocks.
    wobble_ = std::max(0.0, wobble_ - dt);
    if (phase_ != BarPhase::TECHNIQUE || locked_) return;
    // At an ease of 1 a shaken drink loses 11 a second, so the shakes must keep coming. A stir
    // gains 30 a second: without a bonus it enters the perfect band after about 2.1 s, leaves it
    // after about 2.7 s, then climbs to 110 and waits there for the release.
    if (cocktail_->shaken()) {
        power_ = std::max(0.0, power_ - SHAKE_DECAY * ease() * dt);
    } else if (stirring_) {
        power_ = std::min(POWER_MAX, power_ + STIR_RATE * ease() * dt);
        stir_time_ += dt;
    }
}

void BarSession::grade() {
    // Locks the reading, so that neither advance nor another press can move it once it is judged.
    locked_ = true;
    stirring_ = false;
    tier_ = tier_of(power_, ports_.perfect_bonus ? ports_.perfect_bonus() : 0.0);
    play("brew_stop");
    phase_ = BarPhase::GLASS;
    std::string opener;
    if (tier_ == Tier::PERFECT)
        opener = fill(tr("Perfectly %s!"), {tr(cocktail_->shaken() ? "shaken" : "stirred")});
    else if (tier_ == Tier::GOOD)
        opener = tr("Nicely done.");
    else
        opener = tr("A bit rough — it'll still pour.");
    const std::string follow = cocktail_->prep.empty()
                                   ? tr("The glass is ready — serve it!")
                                   : fill(tr("Now prepare the %s, step by step."),
                                          {tr(data_.glass_name(cocktail_->glass))});
    line_ = opener + " " + follow;
}

// ------------------------------------------------------------------ the glass

bool BarSession::steps_left() const {
    return cocktail_ && steps_done_ < static_cast<int>(cocktail_->prep.size());
}

void BarSession::prepare(std::string_view item_id) {
    if (phase_ != BarPhase::GLASS || !steps_left()) return;
    // steps_left has just shown that this index exists.
    const std::string& expected = cocktail_->prep[static_cast<size_t>(steps_done_)];
    if (item_id != expected) {
        // The expected step stays the same, so the player can try again at the cost of some
        // quality.
        ++wrong_steps_;
        play("prep_chop_miss");
        line_ = fill(tr("Not that one yet — first: %s."), {step_text(expected)});
        return;
    }
    ++steps_done_;
    play("plop", 1.2 + 0.08 * steps_done_);
    line_ = steps_left() ? fill(tr("Next: %s."),
                                {step_text(cocktail_->prep[static_cast<size_t>(steps_done_)])})
                         : tr("The glass is ready — serve it!");
}

std::vector<std::string> BarSession::applied_steps() const {
    if (!cocktail_) return {};
    const auto done = std::min<size_t>(static_cast<size_t>(steps_done_), cocktail_->prep.size());
    return {cocktail_->prep.begin(), cocktail_->prep.begin() + static_cast<long>(done)};
}

void BarSession::serve() {
    // press_main comes here only in GLASS with no steps left. The stars must be known before the
    // gold, which depends on them.
    stars_ = stars_of(quality(tier_, spills_, wrong_steps_));
    gold_ = cocktail_gold(cocktail_->price, stars_);
    // Takes the recipe's ingredients once, whatever was spilled or dumped on the way.
    if (ports_.consume) ports_.consume(cocktail_->ingredients);
    phase_ = BarPhase::RESULT;
    play("dish_pop");
    play("chime_" + std::to_string(stars_));
    const char* verdicts[] = {"⭐ A rough %s… but it's drinkable.", "⭐⭐ A good %s — they're happy.",
                              "⭐⭐⭐ Beautiful — exactly how a %s should taste!"};
    const std::string verdict = fill(tr(verdicts[stars_ - 1]), {tr(cocktail_->name)});
    std::string tail;
    // A guest's drink isn't paid here; its gold goes out with drink_mixed when it is handed over.
    if (!guest_id_.empty()) {
        tail = fill(tr("Take it to %s!"), {tr(guest_name_)});
    } else {
        if (ports_.pay) ports_.pay(gold_, stars_);
        play("coin", 1.1);
        tail = fill(tr("+%d gold"), {std::to_string(gold_)});
    }
    line_ = verdict + "  " + tail;
    // Emitted last, so a listener that looks at the session finds the result complete.
    drink_served.emit(cocktail_->id, stars_);
}

void BarSession::result_move() {
    if (!guest_id_.empty()) {
        // Emptied before the signal, so a second press can't hand the same drink over again: with
        // the queue cleared as well, it closes instead. The local copy keeps the id for the
        // listeners.
        const std::string guest = std::exchange(guest_id_, std::string());
        last_move_ = Move::HANDED_OVER;
        // The orders left stay taken: the counter offers them on the next visit.
        queue_.clear();
        drink_mixed.emit(guest, cocktail_->id, stars_, gold_);
    } else if (queue_.empty()) {
        last_move_ = Move::CLOSED;
    } else {
        last_move_ = Move::NEXT_ORDER;
        next_order();
    }
}

// ------------------------------------------------------------------ the main action

void BarSession::press_main() {
    // Cleared first, so last_move speaks of this press alone.
    last_move_ = Move::NONE;
    switch (phase_) {
        case BarPhase::IDLE:
            last_move_ = Move::CLOSED;
            break;
        case BarPhase::MIX:
            if (mix_ready()) start_technique();
            break;
        case BarPhase::TECHNIQUE:
            if (locked_) break;
            if (cocktail_->shaken()) {
                shake();
            } else if (!stirring_) {
                // From here advance raises the power until release_main; pressing again meanwhile
                // changes nothing.
                stirring_ = true;
                play("cook_stir", 1.4);
            }
            break;
        case BarPhase::GLASS:
            if (!steps_left()) serve();
            break;
        case BarPhase::RESULT:
            result_move();
            break;
    }
}

void BarSession::release_main() {
    if (phase_ == BarPhase::TECHNIQUE && stirring_ && !locked_) grade();
}

BarButton BarSession::main_button() const {
    switch (phase_) {
        case BarPhase::IDLE:
            return {tr("Close the bar")};
        case BarPhase::MIX:
            return {tr(cocktail_->shaken() ? "Shake it!" : "Stir it"), true, mix_ready()};
        case BarPhase::TECHNIQUE:
            return {tr(cocktail_->shaken() ? "Shake!" : "Stir (hold)"), true, !locked_};
        case BarPhase::GLASS:
            return {tr("Serve ✨"), true, !steps_left()};
        case BarPhase::RESULT:
            // Once the drink is handed over the guest id is empty, and the button falls through to
            // the closing text.
            if (!guest_id_.empty()) return {fill(tr("Take it to %s ✨"), {tr(guest_name_)})};
            return {tr(queue_.empty() ? "All done ✨" : "Next order")};
    }
    return {};
}

BarButton BarSession::dump_button() const {
    return {tr("Dump it out"), phase_ == BarPhase::MIX, !poured_.empty()};
}

BarButton BarSession::pour_button() const {
    const bool shown = phase_ == BarPhase::TECHNIQUE && cocktail_->shaken();
    return {tr("Pour into the glass"), shown, shown && !locked_ && power_ > POUR_MIN_POWER};
}

bool BarSession::item_enabled(const BarItem& item) const {
    if (!item.has_stock()) return phase_ == BarPhase::GLASS;
    return phase_ == BarPhase::MIX && stock_of(item.id) != 0;
}

// ------------------------------------------------------------------ the checklist

std::vector<BarChecklistRow> BarSession::checklist() const {
    std::vector<BarChecklistRow> rows;
    if (!cocktail_) return rows;
    using Tint = BarChecklistRow::Tint;
    auto row = [&rows](const std::string& text, bool done, bool working) {
        rows.push_back({std::string(done ? "✓  " : "·  ") + text, false,
                        done      ? Tint::DONE
                        : working ? Tint::WORKING
                                  : Tint::NONE});
    };
    rows.push_back({tr("Into the shaker:"), true});
    for (const std::string& id : cocktail_->ingredients)
        row(item_name(id), std::find(poured_.begin(), poured_.end(), id) != poured_.end(), false);
    // Relies on the phases comparing in order: ticked from GLASS on, marked as working during
    // TECHNIQUE.
    row(tr(cocktail_->shaken() ? "Shake well" : "Stir gently"), phase_ > BarPhase::TECHNIQUE,
        phase_ == BarPhase::TECHNIQUE);
    rows.push_back({fill(tr("Serve in a %s:"), {tr(data_.glass_name(cocktail_->glass))}), true});
    const auto& prep = cocktail_->prep;
    for (const std::string& id : prep) {
        const auto at = static_cast<int>(std::find(prep.begin(), prep.end(), id) - prep.begin());
        // With one of three steps done, the first is ticked, the second marked as working and the
        // third plain.
        row(step_text(id), phase_ >= BarPhase::GLASS && at < steps_done_,
            phase_ == BarPhase::GLASS && at == steps_done_);
    }
    return rows;
}

}  // namespace game
