/*
 * Draws the board's cards from what the quest and favour systems hold at that moment. No card is
 * updated in place: rebuild() throws them all away, makes one per quest and per active favour, and
 * ends by fitting the scroll area to the new height. Signals from both systems and from the locale
 * queue such a rebuild while the board is shown; while it is hidden they are ignored, and open()
 * rebuilds before showing. open() sets the shared interaction_active flag and close() clears it,
 * so each way of closing has to go through close().
 */
#include "game/ui/quest_panel.h"

#include "engine/core/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/modal_layer.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "game/progress/favour_system.h"
#include "game/progress/quest_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/state/text_fill.h"
#include "game/ui/pill.h"
#include "game/ui/quest_progress.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace game {

namespace {

constexpr const char* LOG = "QuestPanel";
constexpr float CARD_SEPARATION = 6.0f;
constexpr float ROW_SEPARATION = 10.0f;
constexpr float TITLE_MIN_WIDTH = 280.0f;
constexpr float SCROLL_MIN_HEIGHT = 240.0f;
// The plate's head, button, padding and a margin above and below it.
constexpr float BOARD_CHROME_HEIGHT = 230.0f;

// Callers pass text that is already translated or filled in, so the label's own translation is
// switched off.
engine::Label& add_label(engine::Control& parent, const std::string& name, const std::string& text,
                         const char* variation) {
    auto* label = parent.make_child<engine::Label>(name, text);
    label->set_auto_translate(false);
    label->set_theme_type_variation(variation);
    return *label;
}

engine::HBoxContainer& add_row(engine::Control& parent, const std::string& name) {
    auto* row = parent.make_child<engine::HBoxContainer>(name);
    row->set_separation(ROW_SEPARATION);
    return *row;
}

}  // namespace

QuestPanel::QuestPanel(Services& services, std::unique_ptr<engine::Control> layout)
    : LayoutPanel("QuestPanel", LOG, "board"), services_(services) {
    add_to_group(GROUP);
    // Without its parts the panel may hold null pointers, so no handlers are connected; the public
    // methods test wired() or layer_ for this case.
    if (!adopt_layout(std::move(layout), "no board layout; the board stays closed")) return;
    wire();
    layer_->hide();
}

QuestPanel::~QuestPanel() = default;

void QuestPanel::find_parts(LayoutParts& parts) {
    const std::string column = "Center/Plate/Column/";
    parts.find(layer_, "");
    parts.find(count_, column + "HeadPlate/Head/Count");
    parts.find(scroll_, column + "Scroll");
    parts.find(cards_, column + "Scroll/Cards");
    parts.find(close_button_, column + "Close");
}

void QuestPanel::wire() {
    resized.connect(this, [this] { fit_to_screen(); });
    close_button_->pressed.connect(this, [this] { close(); });
    layer_->dismissed.connect(this, [this] { close(); });
    // A change can come from the board's own button.
    auto refresh = [this] {
        // Nothing is queued for a hidden board, since open() rebuilds anyway.
        if (!is_open()) return;
        // A claim starts inside the Claim button's own press, and a rebuild at once would remove
        // that button while its signal still runs. The second is_open() test covers a board closed
        // between queueing and running.
        rebuilds_.queue(*this, [this] {
            if (is_open()) rebuild();
        });
    };
    QuestSystem& quests = services_.quest_system();
    quests.quest_progressed.connect(this, [refresh](const std::string&) { refresh(); });
    quests.quest_completed.connect(this, [refresh](const std::string&) { refresh(); });
    quests.quest_claimed.connect(this, [refresh](const std::string&, int) { refresh(); });
    quests.quests_rolled.connect(this, refresh);
    FavourSystem& favours = services_.favour_system();
    // These three signals share one signature and so one loop; favour_completed carries two more
    // numbers, which the refresh ignores.
    for (auto* signal : {&favours.favour_accepted, &favours.favour_ready, &favours.favour_expired})
        signal->connect(this, [refresh](const std::string&) { refresh(); });
    favours.favour_completed.connect(this, [refresh](const std::string&, int, int) { refresh(); });
    services_.locale().language_changed.connect(this, [refresh](const std::string&) { refresh(); });
}

bool QuestPanel::is_open() const {
    return layer_ && layer_->is_visible();
}

void QuestPanel::open() {
    if (!wired()) return;
    // Has to come before the popup is shown, because changes made while it was hidden left the
    // cards as they were.
    rebuild();
    services_.game_state().interaction_active = true;
    layer_->popup();
}

void QuestPanel::close() {
    if (!wired()) return;
    services_.game_state().interaction_active = false;
    layer_->hide();
}

bool QuestPanel::automation_call(std::string_view action, std::string_view) {
    if (action != "open") return false;
    open();
    return true;
}

std::string QuestPanel::tr(std::string_view source) const {
    return services_.locale().t(source);
}

std::string QuestPanel::difficulty_pill(std::string_view difficulty) const {
    for (const DifficultyLook& look : DIFFICULTY_COLORS) {
        if (look.difficulty == difficulty) return tr(look.pill);
    }
    // An unlisted difficulty is shown untranslated with its first letter raised: "epic" gives
    // "Epic", and an empty one stays empty. The cast to unsigned char is needed since toupper() is
    // undefined for negative char values other than EOF.
    std::string text(difficulty);
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

engine::Color QuestPanel::difficulty_color(std::string_view difficulty) {
    for (const DifficultyLook& look : DIFFICULTY_COLORS) {
        if (look.difficulty == difficulty) return look.color;
    }
    // An unlisted difficulty takes the first entry's colour, that of "easy".
    return DIFFICULTY_COLORS.front().color;
}

void QuestPanel::rebuild() {
    if (!wired()) return;
    while (!cards_->children().empty()) cards_->remove_child(cards_->children().back().get());
    const std::vector<DailyQuest>& quests = services_.quest_system().get_quests();
    const auto claimed =
        std::count_if(quests.begin(), quests.end(), [](const DailyQuest& q) { return q.claimed; });
    count_->set_text(
        fill(tr("%d / %d claimed"), {std::to_string(claimed), std::to_string(quests.size())}));
    if (quests.empty()) {
        auto& empty =
            add_label(*cards_, "Empty", tr("New quests arrive with each new day."), "CafeSub");
        empty.set_align(engine::TextAlign::CENTER);
        empty.set_autowrap(true);
    }
    // The index only names the card, Quest0, Quest1 and so on. Favours follow below whether or not
    // there are quests.
    for (size_t i = 0; i < quests.size(); ++i) add_quest_card(static_cast<int>(i), quests[i]);
    add_favours();
    // Comes last, because the height is measured from the cards just added.
    fit_to_screen();
}

// The list is as tall as its cards, up to what the screen leaves around the board.
void QuestPanel::fit_to_screen() {
    // The max() keeps room from falling below the lower bound, as std::clamp is undefined when its
    // bounds are crossed. At a height of 720 room is 490, so content of 300 stays 300 and 900 is
    // cut to 490; at 400 room would be 170 and becomes 240.
    const float room = std::max(SCROLL_MIN_HEIGHT, size().y - BOARD_CHROME_HEIGHT);
    const float content = cards_->combined_minimum_size().y;
    scroll_->set_custom_minimum_size({0.0f, std::clamp(content, SCROLL_MIN_HEIGHT, room)});
}

void QuestPanel::add_pill(engine::Control& row, const std::string& text, engine::Color color) {
    row.make_child<Pill>("Pill", text, color)->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
}

void QuestPanel::add_quest_card(int index, const DailyQuest& quest) {
    const QuestSystem& quests = services_.quest_system();
    auto* card = cards_->make_child<engine::PanelContainer>("Quest" + std::to_string(index));
    card->set_theme_type_variation("TrayTile");
    auto* body = card->make_child<engine::VBoxContainer>("Body");
    body->set_separation(CARD_SEPARATION);

    auto& top = add_row(*body, "Top");
    auto& title = add_label(top, "Title",
                            fill("%s  %s", {quests.quest_icon(quest), quests.quest_label(quest)}),
                            "EntryTitle");
    title.set_autowrap(true);
    title.set_custom_minimum_size({TITLE_MIN_WIDTH, 0.0f});
    // Takes the width left over, which pushes the pill to the row's far end.
    title.set_h_size_flags(engine::SIZE_EXPAND_FILL);
    add_pill(top, difficulty_pill(quest.difficulty), difficulty_color(quest.difficulty));

    auto& progress_row = add_row(*body, "ProgressRow");
    auto* bar = progress_row.make_child<QuestProgress>("Bar");
    bar->set_progress(quest.progress, quest.target);
    bar->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    bar->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    add_label(progress_row, "Count",
              fill("%d / %d", {std::to_string(quest.progress), std::to_string(quest.target)}),
              "CafeSub");

    auto& bottom = add_row(*body, "Bottom");
    auto& reward = add_label(
        bottom, "Reward", fill(tr("Reward: 🪙 %dg"), {std::to_string(quest.reward)}), "CafeSub");
    reward.set_h_size_flags(engine::SIZE_EXPAND_FILL);
    reward.set_valign(engine::VAlign::CENTER);
    add_claim_button(bottom, quest);
}

void QuestPanel::add_claim_button(engine::Control& row, const DailyQuest& quest) {
    auto* button = row.make_child<engine::Button>("Claim");
    button->set_auto_translate(false);
    button->set_focus_mode(engine::FocusMode::NONE);
    // Three states: claimed, still running, and complete but unclaimed. Only the last gets a live
    // button; the caption asks for claimed first, so a claimed quest never reads "In progress".
    if (quest.claimed || !quest.complete()) {
        button->set_text(tr(quest.claimed ? "Claimed ✓" : "In progress"));
        button->set_theme_type_variation("IconButton");
        button->set_disabled(true);
        return;
    }
    button->set_text(fill(tr("Claim +%dg"), {std::to_string(quest.reward)}));
    button->set_theme_type_variation("PrimaryButton");
    // The id is copied because the quest belongs to the quest system's list, which may change
    // before the button is pressed.
    const std::string id = quest.id;
    // No card is touched here; the quest_claimed signal brings the rebuild that shows the new
    // state.
    button->pressed.connect(this, [this, id] { services_.quest_system().claim(id); });
}

void QuestPanel::add_favours() {
    const std::vector<FavourRecord>& favours = services_.favour_system().get_active();
    // Without favours the heading is left out too.
    if (favours.empty()) return;
    add_label(*cards_, "FavoursHead", tr("💌 Favours"), "BoardTitle");
    for (const FavourRecord& favour : favours) add_favour_card(favour);
}

void QuestPanel::add_favour_card(const FavourRecord& favour) {
    FavourSystem& favours = services_.favour_system();
    auto* card = cards_->make_child<engine::PanelContainer>("Favour_" + favour.character_id);
    card->set_theme_type_variation("TrayTile");
    auto* body = card->make_child<engine::VBoxContainer>("Body");
    body->set_separation(CARD_SEPARATION);

    auto& top = add_row(*body, "Top");
    auto& title =
        add_label(top, "Title", fill("%s  %s", {FavourSystem::icon(favour), favours.label(favour)}),
                  "EntryTitle");
    title.set_autowrap(true);
    title.set_custom_minimum_size({TITLE_MIN_WIDTH, 0.0f});
    title.set_h_size_flags(engine::SIZE_EXPAND_FILL);
    // The pill borrows the difficulty colours: easy for a finished favour, medium while days
    // remain, hard on the last day. With 0 left it reads "Last day", with 1 "1 day left", with 3
    // "3 days left".
    if (favours.is_ready(favour)) {
        add_pill(top, tr("Ready ✓"), difficulty_color("easy"));
    } else {
        const int left = favours.days_left(favour);
        const std::string text = left == 0   ? tr("Last day")
                                 : left == 1 ? tr("1 day left")
                                             : fill(tr("%d days left"), {std::to_string(left)});
        add_pill(top, text, difficulty_color(left == 0 ? "hard" : "medium"));
    }
    auto& status = add_label(*body, "Status", favours.progress_text(favour), "CafeSub");
    status.set_autowrap(true);
}

}  // namespace game
