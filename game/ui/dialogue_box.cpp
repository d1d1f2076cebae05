/*
 * Writes each conversation as timeline text and hands it to the runner, which answers with a
 * ticket. The ticket ties the runner's later signals to a guest and to a menu's actions: a start
 * makes it the playing one, a choice finds its action under it, and an end removes it and lifts
 * the shared freeze once no ticket is left. Ambient lines are read for the language, built into
 * pools on first use, filtered by the guest's situation and drawn from a bag. The runner has to be
 * set before anything is wired or registered.
 */
#include "game/ui/dialogue_box.h"

#include "engine/core/rng.h"
#include "engine/dialogue/dialogue_runner.h"
#include "engine/dialogue/dialogue_text_box.h"
#include "engine/dialogue/timeline.h"
#include "engine/dialogue/timeline_text.h"
#include "engine/io/content.h"
#include "engine/io/json_util.h"
#include "game/day/season_system.h"
#include "game/guests/character_manager.h"
#include "game/progress/magic_system.h"
#include "game/progress/relationship_system.h"
#include "game/sound/sfx.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/state/text_fill.h"
#include "game/ui/cafe_choice_layer.h"
#include "game/ui/character_entries.h"
#include "game/ui/placeholder_portrait.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace game {

namespace {

// Characters that make no blip and do not advance the blip counter either.
constexpr std::u32string_view BLIP_FREE = U" .,!?…:;-—'\"";

// Empty text counts as blank too, since all_of holds over an empty range.
bool is_blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// The search goes on after the inserted text, so a replacement that holds the token itself is not
// replaced again. The token must not be empty, or it would match at every position.
void replace_all(std::string& text, std::string_view token, std::string_view with) {
    for (size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + with.size()))
        text.replace(at, token.size(), with);
}

// No content, no file, a failed read, a failed parse and a root that is not an object all give
// nullopt, so callers have one failure to handle.
std::optional<Record> read_object(const engine::Content* content, std::string_view path) {
    if (!content || !content->exists(path)) return std::nullopt;
    const std::optional<std::string> text = content->read_text(path);
    std::optional<Record> data = text ? engine::parse_ordered_json(*text) : std::nullopt;
    if (!data || !data->is_object()) return std::nullopt;
    return data;
}

}  // namespace

DialogueBox::DialogueBox(Services& services) : Control("DialogueBox"), services_(services) {
    auto* runner = make_child<engine::DialogueRunner>("Runner");
    auto layer = std::make_unique<CafeChoiceLayer>();
    layer->set_hover_sound([&services] { services.sfx().play_hover_tick(); });
    runner->set_choice_layer(std::move(layer));
    if (engine::DialogueTextBox* box = runner->text_box())
        box->set_fallback_portrait(std::make_unique<PlaceholderPortrait>());
    screen_runner_ = runner;
    // The port wraps the engine's runner, and runner_ has to point at it before the two calls
    // below, which both go through runner_.
    own_port_ = std::make_unique<RunnerPort>(*runner);
    runner_ = own_port_.get();
    wire_runner();
    load_character_entries();
}

// The runner is held by plain pointer, so it must outlive the box. No character entries are loaded
// here, and dialogue_runner() stays null.
DialogueBox::DialogueBox(Services& services, ConversationRunner& runner)
    : Control("DialogueBox"), services_(services), runner_(&runner) {
    wire_runner();
}

DialogueBox::~DialogueBox() = default;

void DialogueBox::wire_runner() {
    add_to_group(GROUP);
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    // The box covers the whole screen, so it has to let the mouse through to the panels beneath
    // it.
    set_mouse_filter(engine::MouseFilter::IGNORE);
    // process() renews the world's freeze each frame, which needs processing switched on.
    set_process(true);
    // These connections end with links_, which is declared after own_port_ and so is destroyed
    // before the port.
    links_.push_back(runner_->timeline_started().connect([this](int t) { on_started(t); }));
    links_.push_back(runner_->timeline_ended().connect([this](int t) { on_ended(t); }));
    links_.push_back(
        runner_->choice_selected().connect([this](const std::string& s) { on_choice(s); }));
}

void DialogueBox::enter_tree() {
    engine::Control::enter_tree();
    // A box can enter the tree more than once; a second pair of connections would answer each
    // milestone twice. The reload below runs on each entry.
    if (!listening_) {
        listening_ = true;
        services_.locale().language_changed.connect(
            this, [this](const std::string&) { reload_language(); });
        services_.relationship_system().milestone_reached.connect(
            this, [this](const std::string& id, int threshold) { play_milestone(id, threshold); });
    }
    reload_language();
}

void DialogueBox::load_character_entries() {
    CharacterManager& guests = services_.character_manager();
    for (engine::CharacterEntry& entry : build_character_entries(
             services_.content(),
             [&guests](std::string_view id) { return guests.get_portrait_path(id); }))
        runner_->characters().add(std::move(entry));
    // Entries are added under their source names, so the shown names have to be set again after
    // them.
    reload_language();
}

void DialogueBox::reload_language() {
    const engine::Content* content = services_.content();
    // A missing or broken file leaves an empty object, and the guests then simply have no ambient
    // lines.
    ambient_ = read_object(content, AMBIENT_PATH).value_or(Record::object());
    if (services_.locale().is_zh()) {
        if (std::optional<Record> zh = read_object(content, AMBIENT_ZH_PATH))
            for (const auto& [id, record] : zh->items()) ambient_[id] = record;
    }
    // Pools are built from ambient_, so they go stale with it. References handed out by pool_of
    // end here.
    pools_.clear();
    bags_.drop_bags();
    engine::CharacterRegistry& registry = runner_->characters();
    // The names are copied first, so the registry is not changed while its entries are being
    // walked.
    std::vector<std::string> names;
    for (const auto& [name, entry] : registry.entries()) names.push_back(name);
    for (const std::string& name : names) registry.set_display_name(name, tr(name));
}

std::string DialogueBox::tr(std::string_view source) const {
    return services_.locale().t(source);
}

std::string DialogueBox::resolve(std::string_view text, std::string_view character_id) const {
    return services_.game_state().resolve_dialogue(text, character_id);
}

// The source name, or the id when the record has none, in the form a timeline line takes as its
// speaker. It stays untranslated: the registry holds the name to show.
std::string DialogueBox::speaker_of(std::string_view character_id) const {
    const Record& guest = services_.character_manager().get_character_data(character_id);
    return engine::speaker_token(record_text(guest, "name", character_id));
}

// Built on first request and kept until the language is reloaded. A guest without a record gets an
// empty pool, kept as well. Adding other guests leaves the returned reference valid, since a
// std::map does not move its elements.
const std::vector<AmbientLine>& DialogueBox::pool_of(std::string_view character_id) {
    auto it = pools_.find(character_id);
    if (it != pools_.end()) return it->second;
    const auto record = ambient_.find(std::string(character_id));
    std::vector<AmbientLine> pool =
        record != ambient_.end() ? build_pool(*record) : std::vector<AmbientLine>{};
    return pools_.emplace(std::string(character_id), std::move(pool)).first->second;
}

LineContext DialogueBox::line_context(std::string_view character_id,
                                      std::string_view moment) const {
    const GameState& state = services_.game_state();
    const CharacterManager& guests = services_.character_manager();
    const MagicSystem& magic = services_.magic_system();
    const Record& guest = guests.get_character_data(character_id);
    LineContext context;
    context.moment = std::string(moment);
    context.weather = services_.season_system().current_weather;
    context.season = state.season;
    context.time = time_of_day(state.current_hour);
    context.room = state.current_area;
    context.comfort = comfort_word(guests.get_comfort(character_id));
    // The guest is left out of its own company, and the liked and disliked tests below look only
    // at these others.
    for (const std::string& id : guests.get_seated_ids())
        if (id != character_id) context.others.push_back(id);
    auto any_of = [&context](const std::vector<std::string>& ids) {
        return std::any_of(ids.begin(), ids.end(), [&context](const std::string& id) {
            return std::find(context.others.begin(), context.others.end(), id) !=
                   context.others.end();
        });
    };
    context.with_liked = any_of(record_texts(guest, "liked_characters"));
    context.with_disliked = any_of(record_texts(guest, "disliked_characters"));
    // A count of 0 or 1 is a first visit, so the answer is the same before and after that visit is
    // counted.
    context.first_visit = magic.get_visit_count(character_id) <= 1;
    context.away_days = magic.days_since_last_visit(character_id);
    context.first_today = !services_.relationship_system().has_conversed_today(character_id);
    return context;
}

// What fits the guest's situation and points now, before the bag has ruled out lines already said.
std::vector<std::string> DialogueBox::candidates(std::string_view character_id,
                                                 std::string_view moment) {
    const LineContext context = line_context(character_id, moment);
    return pick_candidates(pool_of(character_id), context,
                           services_.relationship_system().get_points(character_id));
}

std::string DialogueBox::pick_line(std::string_view character_id, std::string_view moment) {
    const std::vector<std::string> texts = candidates(character_id, moment);
    const int visit = services_.magic_system().get_visit_count(character_id);
    // The bag works on the unresolved text, so a change in what the placeholders resolve to does
    // not make an old line look new.
    const std::string raw = bags_.draw(character_id, moment, texts, visit, services_.rng());
    return raw.empty() ? raw : resolve(raw, character_id);
}

// Draws nothing, so asking uses up no line. A true answer does not promise one: pick_line still
// gives "" when the fitting lines were already said this visit.
bool DialogueBox::has_line_for(std::string_view character_id, std::string_view moment) {
    return !candidates(character_id, moment).empty();
}

// Tries the guest's authored hints first, one at random, then falls back on the category of one
// liked item. A guest with neither is not fussy.
std::string DialogueBox::get_likes_hint(std::string_view character_id) {
    engine::Rng& rng = services_.rng();
    const auto record = ambient_.find(std::string(character_id));
    if (record != ambient_.end() && record->is_object()) {
        std::vector<std::string> hints;
        if (const auto likes = record->find("likes_hint");
            likes != record->end() && likes->is_object())
            for (const auto& [key, text] : likes->items())
                if (text.is_string() && !text.get<std::string>().empty())
                    hints.push_back(text.get<std::string>());
        if (!hints.empty())
            return resolve(hints[rng.randi_range(0, static_cast<int64_t>(hints.size()) - 1)],
                           character_id);
    }
    const Record& guest = services_.character_manager().get_character_data(character_id);
    const std::vector<std::string> liked = record_texts(guest, "liked_items");
    if (liked.empty()) return tr(NOT_FUSSY);
    // The list is known to hold something here, so the range is valid.
    const std::string& item = liked[rng.randi_range(0, static_cast<int64_t>(liked.size()) - 1)];
    const std::string category = services_.game_state().get_item_field(item, "category");
    // Stands when the item's category is not in the table. With "herb_floral" the phrase becomes
    // "something floral", translated on its own before it goes into the sentence.
    std::string phrase = ANY_CATEGORY;
    for (const CategoryHint& hint : CATEGORY_HINTS)
        if (category == hint.category) phrase = hint.phrase;
    return fill(tr(SOFT_SPOT), {tr(phrase)});
}

// A hint authored for this very item wins; otherwise one is put together from its record. An item
// named Moon Latte with milk and honey, served iced, gives "Moon Latte? Milk, Honey — served
// iced." and the request after it.
std::string DialogueBox::get_secret_hint(std::string_view character_id, const Record& item) {
    const std::string item_id = record_text(item, "id");
    const auto record = ambient_.find(std::string(character_id));
    if (record != ambient_.end() && record->is_object()) {
        if (const auto hints = record->find("secret_hint");
            hints != record->end() && hints->is_object()) {
            const std::string authored = record_text(*hints, item_id);
            if (!authored.empty()) return resolve(authored, character_id);
        }
    }
    const GameState& state = services_.game_state();
    const std::string name = record_text(item, "name");
    std::string ingredients;
    const char* joiner = services_.locale().is_zh() ? "、" : ", ";
    for (const std::string& id : record_texts(item, "ingredients")) {
        if (!ingredients.empty()) ingredients += joiner;
        ingredients += tr(state.get_item_display_name(id));
    }
    // Anything but "iced", a missing field included, is described as hot.
    const char* serving = record_text(item, "serving") == "iced" ? SERVED_ICED : SERVED_HOT;
    return fill(tr(SECRET_FORMAT), {name.empty() ? "?" : tr(name), ingredients, tr(serving)});
}

// Guest "mia" at threshold 25 looks for "mia_25" with the timeline extension. A milestone without
// a usable story passes silently, and no conversation starts.
void DialogueBox::play_milestone(std::string_view character_id, int threshold) {
    const engine::Content* content = services_.content();
    if (!content) return;
    const std::string file =
        std::string(character_id) + "_" + std::to_string(threshold) + engine::TIMELINE_EXTENSION;
    std::string path = std::string(TIMELINE_DIR) + file;
    // The Chinese timeline is taken only when it exists; otherwise the base one plays, even in
    // Chinese.
    if (services_.locale().is_zh() && content->exists(std::string(TIMELINE_ZH_DIR) + file))
        path = std::string(TIMELINE_ZH_DIR) + file;
    if (!content->exists(path)) return;
    std::optional<std::string> text = content->read_text(path);
    // An empty story or one still holding the unfinished mark is not shown to the player.
    if (!text || is_blank(*text) || text->find(UNFINISHED_MARK) != std::string::npos) return;
    // The address goes in as timeline text: a colon or backslash in a player's name
    // stays part of the line.
    replace_all(*text, PLAYER_TOKEN,
                engine::escape_line_text(services_.game_state().address_for(character_id)));
    begin(character_id, *text, path);
}

bool DialogueBox::play_visit(std::string_view character_id, std::string_view moment) {
    const std::string line = pick_line(character_id, moment);
    if (line.empty()) return false;
    // The line is escaped because it becomes timeline source, where a colon of its own could be
    // read as syntax.
    std::string text = speaker_of(character_id) + ": " + engine::escape_line_text(line);
    return begin(character_id, text, "visit");
}

// Writes the opener, a label, then the choices. A picked topic says its reply and jumps back to
// the label, so the menu returns without the opener; a topic that ends has no jump and runs on to
// the end of the timeline.
bool DialogueBox::play_topics(std::string_view character_id, std::string_view opener,
                              const std::vector<TopicEntry>& topics, std::string_view close_text) {
    if (topics.empty()) return false;
    const std::string speaker = speaker_of(character_id);
    std::string first(opener);
    // Only the fallback is resolved here, for its {player}; the caller's opener and replies go in
    // as given.
    if (is_blank(first)) first = resolve(tr(TOPIC_OPENER_FALLBACK), character_id);
    engine::TimelineWriter writer;
    writer.say(speaker, first);
    writer.label(TOPIC_LABEL);
    std::map<std::string, std::function<void()>> actions;
    for (const TopicEntry& topic : topics) {
        // The writer returns the label as written, and the action is filed under that text because
        // on_choice looks it up by the text picked. Labels need to differ within a menu: of two
        // equal ones, the later action replaces the earlier.
        const std::string label = writer.choice(tr(topic.text));
        if (label.empty()) continue;
        if (!is_blank(topic.reply)) writer.say(speaker, topic.reply, 1);
        if (!topic.ends) writer.jump(TOPIC_LABEL, 1);
        if (topic.on_choose) actions[label] = topic.on_choose;
    }
    // The closing choice has no body and no action, so picking it lets the timeline end.
    writer.choice(tr(close_text));
    return begin(character_id, writer.text(), "topics", std::move(actions));
}

bool DialogueBox::begin(std::string_view character_id, const std::string& text,
                        std::string_view source,
                        std::map<std::string, std::function<void()>> actions) {
    const int ticket = runner_->start(text, source);
    // Ticket 0 stands for a timeline that did not start. Nothing is recorded for it, so no
    // dialogue_finished follows.
    if (ticket == 0) return false;
    tickets_[ticket] = std::string(character_id);
    if (!actions.empty()) actions_[ticket] = std::move(actions);
    // Set at once rather than in on_started, so the world stops even while this conversation waits
    // for an earlier one.
    services_.game_state().interaction_active = true;
    return true;
}

// Looked up on each call. Between conversations playing_ is 0, which begin does not record as a
// ticket, so the result is "".
std::string DialogueBox::current_guest() const {
    const auto it = tickets_.find(playing_);
    return it != tickets_.end() ? it->second : std::string();
}

// Only ever sets the flag; lifting it is left to on_ended.
void DialogueBox::hold_the_world() {
    if (!tickets_.empty()) services_.game_state().interaction_active = true;
}

void DialogueBox::process(double dt) {
    engine::Control::process(dt);
    // Another holder (a panel closing as a story it set off begins) may have cleared it.
    hold_the_world();
}

void DialogueBox::on_started(int ticket) {
    playing_ = ticket;
    hold_the_world();
    // A text box is heard once, however many timelines it shows.
    for (const RevealEvents& box : runner_->text_boxes()) {
        // Both signals are needed: one resets the counter, the other counts the letters.
        if (!box.started || !box.revealed) continue;
        const auto heard = std::find(heard_boxes_.begin(), heard_boxes_.end(), box.started);
        if (heard != heard_boxes_.end()) continue;
        heard_boxes_.push_back(box.started);
        // Connecting the same box twice would count each letter twice, which is what heard_boxes_
        // prevents.
        links_.push_back(box.started->connect([this] { blip_counter_ = BLIP_EVERY; }));
        links_.push_back(box.revealed->connect([this](char32_t c) { on_revealed(c); }));
    }
}

// With BLIP_EVERY at 2, "Hi, yo" sounds on H (the counter goes from 2 to 3 and back to 0), counts
// i as 1, skips the comma and the space, sounds on y and counts o as 1. With no guest of this box
// playing, nothing is counted.
void DialogueBox::on_revealed(char32_t c) {
    const std::string guest = current_guest();
    if (guest.empty() || BLIP_FREE.find(c) != std::u32string_view::npos) return;
    // At least, not exactly: a reveal starts the counter at BLIP_EVERY, so the first
    // letter counts past it and sounds.
    if (++blip_counter_ >= BLIP_EVERY) {
        blip_counter_ = 0;
        if (voice_)
            voice_(guest);
        else
            services_.sfx().play_voice(guest);
    }
}

// Looks only in the playing conversation's menu, so an equal label in a waiting one is not set
// off. A choice without an action, such as the closing one, is ignored here.
void DialogueBox::on_choice(const std::string& text) {
    const auto menu = actions_.find(playing_);
    if (menu == actions_.end()) return;
    const auto action = menu->second.find(text);
    if (action == menu->second.end()) return;
    // A copy: the action may start another conversation or end this one.
    std::function<void()> run = action->second;
    run();
}

void DialogueBox::on_ended(int ticket) {
    // Another ticket may be the playing one by now, and that one has to stay.
    if (playing_ == ticket) playing_ = 0;
    actions_.erase(ticket);
    const auto it = tickets_.find(ticket);
    // A timeline this box did not begin has no guest here, so it leaves the freeze alone and
    // reports nothing.
    if (it == tickets_.end()) return;
    // Copied because the erase below destroys the entry, while the name is still needed for both
    // reports.
    const std::string guest = it->second;
    tickets_.erase(it);
    // Stays frozen while other conversations wait. The flag is lifted before the two reports, so a
    // conversation begun in answer to either sets it again and keeps it.
    if (tickets_.empty()) services_.game_state().interaction_active = false;
    services_.relationship_system().notify_dialogue(guest);
    dialogue_finished.emit(guest);
}

// True means the command was understood, not that anything played: a milestone without a story and
// a visit without a line return true as well.
bool DialogueBox::automation_call(std::string_view action, std::string_view argument) {
    std::istringstream words{std::string(argument)};
    std::string guest, second;
    words >> guest >> second;
    if (action == "play_milestone") {
        int threshold = 0;
        const auto [end, error] =
            std::from_chars(second.data(), second.data() + second.size(), threshold);
        // The whole word has to be a number: "25" passes, while "25x" and a missing threshold are
        // refused.
        if (error != std::errc() || end != second.data() + second.size()) return false;
        play_milestone(guest, threshold);
        return true;
    }
    if (action == "play_visit") {
        play_visit(guest, second.empty() ? MOMENT_GREETING : second);
        return true;
    }
    return false;
}

// in_conversation tells of this box's tickets alone, while interaction_active is the shared flag,
// which others can set or clear. An unknown name gives nullopt.
std::optional<std::string> DialogueBox::automation_property(std::string_view name) const {
    if (name == "guest") return current_guest();
    if (name == "in_conversation") return in_conversation() ? "true" : "false";
    if (name == "interaction_active")
        return services_.game_state().interaction_active ? "true" : "false";
    return std::nullopt;
}

}  // namespace game
