// What FavourSystem says of a favour: the asker's lines, the hand-in button, the board's
// label and status line, and the icon.
#include "game/progress/character_favour.h"
#include "game/progress/favour_system.h"
#include "game/progress/roster_facts.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/text_fill.h"

namespace game {

namespace {

// One row of the text table. An empty label or waiting text is a valid value: label() then gives
// just the asker's name and progress_text() an empty string.
struct KindTexts {
    const char* kind;
    const char* request;
    const char* thanks;
    const char* label;
    const char* waiting;
    const char* icon;
};

constexpr KindTexts KIND_TEXTS[] = {
    {CharacterFavour::KIND_BRING, "While you're here — could you bring me %s? I'd be so grateful.",
     "You remembered. Thank you — really.", "Bring %s to %s", "%d / %d in the pantry", "🧺"},
    {CharacterFavour::KIND_PLACE,
     "That %s of yours is still boxed up, isn't it? Would you put it out where we can all see "
     "it?",
     "There it is. The whole room's warmer for it.", "Put out the %s for %s",
     "Not out yet — place it from Decorate", "🪴"},
    {CharacterFavour::KIND_TALK,
     "Would you do something for me? Say hello to %s next time they're in. They'd never ask, but "
     "it would mean a lot.",
     "You spoke to them? That was kind of you. Thank you.", "Have a word with %s for %s",
     "Waiting on their next visit", "💬"},
};
// The row for a kind the table lacks, so a lookup always yields usable texts. Its request has no
// %s, as nothing is known of the target's meaning.
constexpr KindTexts OTHER_KIND = {"", "Could you help me with something?", "Thank you.", "", "",
                                  "💌"};
constexpr const char* HAND_OVER = "Hand over %s";
constexpr const char* TELL_DONE = "Tell them it's done";
constexpr const char* READY_TEXT = "Ready — go and tell them";

// Compares by content, since the view is on the right side. The returned reference points to
// static data, so callers may hold it.
const KindTexts& texts_for(std::string_view kind) {
    for (const KindTexts& t : KIND_TEXTS) {
        if (t.kind == kind) return t;
    }
    return OTHER_KIND;
}

}  // namespace

// Without a locale the source text comes back unchanged.
std::string FavourSystem::tr(std::string_view source) const {
    return links_.locale ? links_.locale->t(source) : std::string(source);
}

// A guest whose record has no name is shown by the raw id, which is not translated.
std::string FavourSystem::guest_name(std::string_view character_id) const {
    const std::string name = record_text(links_.guests->get_character_data(character_id), "name");
    return name.empty() ? std::string(character_id) : tr(name);
}

// The target is a guest id for a talk favour and an item id for the others. A count of 3 gives the
// item's name followed by " ×3", a count of 1 the name alone.
std::string FavourSystem::target_text(const FavourOffer& favour) const {
    if (favour.kind == CharacterFavour::KIND_TALK) return guest_name(favour.target);
    std::string name = tr(links_.state->get_item_display_name(favour.target));
    if (favour.count > 1) name += " ×" + std::to_string(favour.count);
    return name;
}

std::string FavourSystem::request_line(const FavourOffer& favour) const {
    return fill(tr(texts_for(favour.kind).request), {target_text(favour)});
}

std::string FavourSystem::thanks_line(const FavourOffer& favour) const {
    return tr(texts_for(favour.kind).thanks);
}

std::string FavourSystem::hand_in_label(const FavourOffer& favour) const {
    // Only a bring favour names its target on the button; the other kinds share one text.
    if (favour.kind == CharacterFavour::KIND_BRING)
        return fill(tr(HAND_OVER), {target_text(favour)});
    return tr(TELL_DONE);
}

std::string FavourSystem::label(const FavourRecord& favour) const {
    const KindTexts& texts = texts_for(favour.kind);
    if (texts.label[0] == '\0') return guest_name(favour.character_id);
    // The order of the values matters: target first, asker second, as in "Bring %s to %s".
    return fill(tr(texts.label), {target_text(favour), guest_name(favour.character_id)});
}

std::string FavourSystem::progress_text(const FavourRecord& favour) const {
    // Readiness comes first, so the count is shown just while the favour is still open: with 2 of
    // 3 items held, "2 / 3 in the pantry".
    if (is_ready(favour)) return tr(READY_TEXT);
    const KindTexts& texts = texts_for(favour.kind);
    if (favour.kind == CharacterFavour::KIND_BRING) {
        return fill(tr(texts.waiting), {std::to_string(links_.state->inventory.get(favour.target)),
                                        std::to_string(favour.count)});
    }
    // An empty source text is returned as it is and never looked up in the locale.
    return texts.waiting[0] == '\0' ? std::string() : tr(texts.waiting);
}

std::string FavourSystem::icon(const FavourOffer& favour) {
    return texts_for(favour.kind).icon;
}

}  // namespace game
