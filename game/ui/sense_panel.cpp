/*
 * Runs a dialog as a small state machine held in `phase_`. open_for() starts at IMPRESSION,
 * press_sense() moves on to RESPOND, and choose() either shows the RESULT or closes the dialog and
 * hands over to serving; close() returns to CLOSED. The steps share one set of labels and buttons,
 * so a step has to undo the visibility left by the one before. The game state's
 * `interaction_active` is raised on opening and lowered by close(), and the outcome goes to the
 * magic system.
 */
#include "game/ui/sense_panel.h"

#include "engine/core/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/modal_layer.h"
#include "game/guests/character_manager.h"
#include "game/progress/magic_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/state/text_fill.h"

namespace game {

namespace {

constexpr const char* LOG = "SensePanel";

}  // namespace

SensePanel::SensePanel(Services& services, std::unique_ptr<engine::Control> layout)
    : LayoutPanel("SensePanel", LOG, "dialog"), services_(services) {
    if (!adopt_layout(std::move(layout), "no dialog layout; the magic sense shows nothing")) return;
    wire();
    layer_->hide();
}

SensePanel::~SensePanel() = default;

void SensePanel::find_parts(LayoutParts& parts) {
    const std::string column = "Center/Plate/Column/";
    parts.find(layer_, "");
    parts.find(title_, column + "Title");
    parts.find(name_, column + "Name");
    parts.find(line_, column + "Line");
    parts.find(choice_list_, column + "Choices");
    parts.find(result_, column + "Result");
    parts.find(button_row_, column + "Buttons");
    parts.find(later_button_, column + "Buttons/Later");
    parts.find(sense_button_, column + "Buttons/Sense");
}

void SensePanel::wire() {
    services_.magic_system().sense_started.connect(this,
                                                   [this](const std::string& id) { open_for(id); });
    later_button_->pressed.connect(this, [this] { later(); });
    sense_button_->pressed.connect(this, [this] { press_sense(); });
    // Escape stands for Later until the responses are listed, and for Close after.
    layer_->dismissed.connect(this, [this] {
        // later() leaves the phase at CLOSED, so the second test does not close again. While the
        // responses are listed neither test holds, and a dismissal changes no phase.
        if (phase_ == Phase::IMPRESSION) later();
        if (phase_ == Phase::RESULT) close();
    });
    // The labels hold finished translations, so a new language means writing them again for the
    // current phase. `guest_` and `understood_` keep what that needs.
    services_.locale().language_changed.connect(this, [this](const std::string&) {
        if (phase_ == Phase::IMPRESSION) show_impression();
        if (phase_ == Phase::RESPOND) show_question();
        if (phase_ == Phase::RESULT) show_result(understood_);
    });
}

std::string SensePanel::tr(std::string_view source) const {
    return services_.locale().t(source);
}

void SensePanel::open_for(std::string_view character_id) {
    if (!wired() || character_id.empty()) return;
    guest_ = std::string(character_id);
    choices_.clear();
    show_impression();
    services_.game_state().interaction_active = true;
    // The layer pops up last, when its texts and buttons already fit the new guest.
    layer_->popup();
}

// Also runs on a change of language and after an earlier result, which hid the line and the Later
// button. It therefore sets the state of each part it uses instead of assuming a fresh dialog.
void SensePanel::show_impression() {
    phase_ = Phase::IMPRESSION;
    const std::string name =
        record_text(services_.character_manager().get_character_data(guest_), "name");
    title_->set_text(tr("A quiet moment…"));
    // A character with no name on record is shown by its id.
    name_->set_text(name.empty() ? guest_ : tr(name));
    line_->set_text(
        fill(tr("You sense… %s."), {tr(services_.magic_system().sense_def(guest_).impression)}));
    line_->show();
    clear_choices();
    button_row_->show();
    later_button_->show();
    sense_button_->show();
    // Without charge the impression still shows; the sense button is disabled and the result
    // label, otherwise hidden in this phase, carries the hint.
    const bool charged = services_.game_state().can_use_magic();
    sense_button_->set_text(tr(charged ? "Sense" : "No empathy left"));
    sense_button_->set_disabled(!charged);
    // The main button's look has no disabled state of its own.
    sense_button_->set_theme_type_variation(charged ? "PrimaryButton" : "IconButton");
    result_->set_text(charged ? ""
                              : tr("You're out of empathy — rest or tend the garden to recharge."));
    result_->set_visible(!charged);
}

void SensePanel::show_responses() {
    phase_ = Phase::RESPOND;
    // An empty row would still take its spacing under the list.
    button_row_->hide();
    later_button_->hide();
    sense_button_->hide();
    result_->hide();
    show_question();
    // The buttons carry indices into this vector, so it must not change while they are listed.
    choices_ = services_.magic_system().sense_choices(guest_);
    for (size_t i = 0; i < choices_.size(); ++i) add_choice(i, choices_[i]);
    choice_list_->show();
}

void SensePanel::clear_choices() {
    // The list shrinks with each removal, so children are taken from the back until none is left.
    while (!choice_list_->children().empty())
        choice_list_->remove_child(choice_list_->children().back().get());
    choice_list_->hide();
}

// Kept apart from show_responses() so that a change of language rewrites these two texts without
// rebuilding the buttons.
void SensePanel::show_question() {
    title_->set_text(tr("A quiet moment…"));
    line_->set_text(tr("How do you respond?"));
}

// The press is deferred through the scene tree if there is one and handled directly otherwise. In
// both cases the button passes its index, which choose() checks.
void SensePanel::add_choice(size_t index, const SenseChoice& choice) {
    // Named after the guest whose response it is, so a script can tell them apart.
    auto* button = choice_list_->make_child<engine::Button>(choice.owner, choice.text);
    button->set_theme_type_variation("IconButton");
    button->set_custom_minimum_size({0.0f, CHOICE_MIN_HEIGHT});
    button->set_font_size_override(CHOICE_FONT_SIZE);
    button->set_autowrap(true);
    button->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    // The choice empties the list this button is in: the press finishes first.
    if (engine::SceneTree* scene = tree())
        button->pressed.connect_deferred(*scene, this, [this, index] { choose(index); });
    else
        button->pressed.connect(this, [this, index] { choose(index); });
}

void SensePanel::later() {
    if (phase_ != Phase::IMPRESSION) return;
    // The guest must be reported before close(), which clears `guest_`.
    services_.magic_system().decline(guest_);
    close();
}

void SensePanel::press_sense() {
    // The charge is checked again at the press. With none left neither branch runs, and the
    // impression stays up.
    if (phase_ == Phase::IMPRESSION && services_.game_state().can_use_magic())
        show_responses();
    else if (phase_ == Phase::RESULT)
        close();
}

void SensePanel::choose(size_t index) {
    // A deferred press can arrive after the phase has moved on. It is dropped here, so a second
    // press does not resolve the same sense again.
    if (phase_ != Phase::RESPOND || index >= choices_.size()) return;
    // These are copies because close() clears `choices_` and `guest_` before the magic system is
    // called with them.
    const SenseChoice choice = choices_[index];
    const std::string guest = guest_;
    MagicSystem& magic = services_.magic_system();
    if (choice.hands_to_serve()) {
        // close() lowers `interaction_active`, so it runs before the serving begins and cannot
        // overwrite what that call sets.
        close();
        magic.begin_serve_resonance(guest, choice.serve_item);
        return;
    }
    magic.resolve(guest, choice.correct);
    show_result(choice.correct);
}

void SensePanel::show_result(bool correct) {
    phase_ = Phase::RESULT;
    understood_ = correct;
    clear_choices();
    title_->set_text(tr(correct ? "You understood." : "The moment passes."));
    line_->hide();
    result_->set_text(tr(correct ? "Something eases in them. You feel a little closer."
                                 : "You misread the feeling. They draw back, just slightly."));
    result_->show();
    button_row_->show();
    later_button_->hide();
    // The sense button now serves as Close, since press_sense() closes in this phase. It is
    // enabled outright because the impression may have left it disabled.
    sense_button_->show();
    sense_button_->set_disabled(false);
    sense_button_->set_theme_type_variation("PrimaryButton");
    sense_button_->set_text(tr("Close"));
}

void SensePanel::close() {
    if (!wired()) return;
    services_.game_state().interaction_active = false;
    phase_ = Phase::CLOSED;
    guest_.clear();
    choices_.clear();
    layer_->hide();
}

bool SensePanel::automation_call(std::string_view action, std::string_view argument) {
    if (action != "sense") return false;
    open_for(argument);
    return true;
}

}  // namespace game
