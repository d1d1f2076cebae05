/*
 * Checks the texts of the magic sense for each guest and the shared defaults the sense falls back
 * on. The overload taking a ContentAccess parses the guest file and the dictionary and passes them
 * on; the other loads the guests into a CharacterRoster and walks its ids. A text must be present
 * and must also be a key with a non-empty entry in the dictionary. One local lambda appends the
 * lines and counts them.
 */
#include "game/tools/sense_check.h"

#include "game/guests/character_manager.h"
#include "game/guests/character_roster.h"
#include "game/progress/magic_sense_def.h"
#include "game/state/locale.h"

namespace game {

namespace {

constexpr std::string_view FILE_NAME = "characters.json";

// A missing file gives a null record and malformed text a discarded one, without a throw, so
// callers can test both with is_object().
Record read_json(const ContentAccess& content, const std::string& path) {
    std::optional<std::string> text = content.read_text ? content.read_text(path) : std::nullopt;
    return text ? Record::parse(*text, nullptr, false) : Record();
}

}  // namespace

int check_senses(const Record& characters, const Record& dictionary,
                 std::vector<std::string>& lines) {
    int count = 0;
    auto problem = [&](const std::string& id, const std::string& text) {
        lines.push_back(std::string(FILE_NAME) + ": " + id + ": " + text);
        ++count;
    };
    CharacterRoster roster;
    roster.load(characters);
    for (const std::string& id : roster.all_ids()) {
        const Record& guest = roster.character(id);
        const auto block = guest.find("magic_sense");
        // Reported once and then skipped, so a guest without a block does not also get a line for
        // each missing key.
        if (block == guest.end() || !block->is_object()) {
            problem(id, "has no magic sense, so the sense shows only its defaults");
            continue;
        }
        for (const char* key : {"impression", "correct_response"}) {
            const std::string text = record_text(*block, key);
            // An absent text is not looked up in the dictionary, so each key gives at most one
            // line.
            if (text.empty())
                problem(id, std::string("magic sense has no ") + key);
            else if (record_text(dictionary, text).empty())
                problem(id, std::string("magic sense ") + key + " '" + text +
                                "' has no Chinese translation");
        }
    }
    // The defaults belong to no guest, so they are reported under "*", and they are checked even
    // when the roster is empty.
    for (const char* fallback :
         {MagicSenseDef::DEFAULT_IMPRESSION, MagicSenseDef::DEFAULT_RESPONSE}) {
        if (record_text(dictionary, fallback).empty())
            problem("*", std::string("the sense's default '") + fallback +
                             "' has no Chinese translation");
    }
    return count;
}

int check_senses(const ContentAccess& content, std::vector<std::string>& lines) {
    const Record characters = read_json(content, CHARACTERS_FILE);
    // Returns before the dictionary is read, so a missing or broken guest file adds no line here,
    // not even for the defaults.
    if (!characters.is_object()) return 0;
    return check_senses(characters, read_json(content, Locale::ZH_DICT_PATH), lines);
}

}  // namespace game
