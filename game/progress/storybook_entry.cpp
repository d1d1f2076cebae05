/*
 * Converts a guest's entry to and from its saved record; both directions share the same four keys,
 * so renaming one means changing both and loses that field from older saves.
 */
#include "game/progress/storybook_entry.h"

#include "engine/io/json_util.h"

namespace game {

StorybookEntry StorybookEntry::from_json(const Record& j) {
    StorybookEntry entry;
    entry.favourite_foods = record_texts(j, "favourite_foods");
    entry.stories = record_texts(j, "stories");
    entry.memories = record_texts(j, "memories");
    entry.perfect_serves = engine::get_int(j, "perfect_serves");
    return entry;
}

Record StorybookEntry::to_json() const {
    return Record{{"favourite_foods", favourite_foods},
                  {"stories", stories},
                  {"memories", memories},
                  {"perfect_serves", perfect_serves}};
}

}  // namespace game
