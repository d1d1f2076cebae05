/*
 * Lists sound paths by expanding the same SfxKind rows that playback uses, so the list and the
 * player agree on file names. It also gathers the note families that the catalogue's items name,
 * in a form that sound_files() accepts.
 */
#include "game/sound/sound_files.h"

#include "game/sound/sfx_kind.h"
#include "game/state/item_catalogue.h"

#include <set>

namespace game {

namespace {

// Adds nothing for a kind with 0 variants, which is why the interface sounds are pushed directly.
void add_variants(std::vector<SoundFile>& out, const SfxKind& kind, std::string_view name) {
    for (int variant = 1; variant <= kind.variants; ++variant)
        out.push_back({std::string(name), kind.path(name, variant)});
}

}  // namespace

std::vector<SoundFile> sound_files(const std::vector<std::string>& guest_ids,
                                   const std::vector<std::string>& note_families) {
    std::vector<SoundFile> out;
    // "ui_click" and "choice_hover" are among these names and give the same paths as SFX_CLICK and
    // SFX_HOVER.
    for (std::string_view name : UI_SOUNDS) out.push_back({std::string(name), SFX_UI.path(name)});
    for (const std::string& id : guest_ids) add_variants(out, SFX_VOICE, id);
    add_variants(out, SFX_STEP, DEFAULT_STEP_SURFACE);
    for (const std::string& family : note_families) add_variants(out, SFX_NOTE, family);
    out.push_back({"music", std::string(BGM_PATH)});
    return out;
}

std::vector<std::string> seat_sound_families(const ItemCatalogue& catalogue) {
    // The set sorts and drops duplicates; starting with the default family means the result is
    // never empty.
    std::set<std::string> families{std::string(DEFAULT_NOTE_FAMILY)};
    for (std::string_view list : {"furniture", "decorations", "lore_items"}) {
        for (const Record& record : catalogue.list(list)) {
            const std::string family =
                catalogue.get_item_field(record_text(record, "id"), "seat_sound");
            if (!family.empty()) families.insert(family);
        }
    }
    return {families.begin(), families.end()};
}

}  // namespace game
