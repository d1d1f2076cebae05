/*
 * Builds the photo texts by translating a pattern and filling it with translated names, the day,
 * the season, the area or a count. Nothing is cached, so each call asks the locale again.
 */
#include "game/ui/photo_lines.h"

#include "game/guests/character_manager.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/state/text_fill.h"

#include <cctype>

namespace game {

std::string PhotoLines::tr(std::string_view source) const {
    return services_.locale().t(source);
}

std::string PhotoLines::guest_names(const std::vector<std::string>& guests) const {
    std::string names;
    for (const std::string& id : guests) {
        const Record& data = services_.character_manager().get_character_data(id);
        if (!names.empty()) names += ", ";
        names += tr(record_text(data, "name", id));
    }
    return names;
}

std::string PhotoLines::taken(const std::vector<std::string>& guests) const {
    if (guests.empty()) return tr(SAVED);
    return fill(tr(CAUGHT), {guest_names(guests)});
}

std::string PhotoLines::caption(const Record& entry) const {
    std::string season = record_text(entry, "season");
    // The test keeps season[0] off an empty string. The capitalised word is what gets translated,
    // so "autumn" is looked up as "Autumn"; the unsigned cast is needed because toupper is
    // undefined for negative char values.
    if (!season.empty())
        season[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(season[0])));
    std::string line = fill(tr(CAPTION), {std::to_string(record_int(entry, "day", 1)), tr(season)});
    const std::string area = record_text(entry, "area");
    // Without an area the caption ends after the season.
    if (!area.empty())
        line += fill(tr(CAPTION_AREA), {services_.game_state().area_display_name(area)});
    return line;
}

std::string PhotoLines::in_frame(const Record& entry) const {
    std::vector<std::string> guests;
    // A record without the list, or with something else under that key, counts as having no
    // guests; entries that are not strings are skipped, since get<std::string>() would throw on
    // them.
    if (auto it = entry.find("characters"); it != entry.end() && it->is_array()) {
        for (const auto& id : *it)
            if (id.is_string()) guests.push_back(id.get<std::string>());
    }
    return guests.empty() ? std::string() : fill(tr(IN_FRAME), {guest_names(guests)});
}

std::string PhotoLines::count(std::size_t photos) const {
    return fill(tr(COUNT), {std::to_string(photos)});
}

}  // namespace game
