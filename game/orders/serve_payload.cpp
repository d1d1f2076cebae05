/*
 * Converts a ServePayload to and from a Record under the same eight keys, so a field added to one
 * direction needs adding to the other.
 */
#include "game/orders/serve_payload.h"

namespace game {

ServePayload ServePayload::from_json(const Record& record) {
    ServePayload p;
    p.character_id = record_text(record, "character_id");
    p.item_id = record_text(record, "item_id");
    // The member's own initial value is passed as the fallback, which keeps the defaults in the
    // struct alone.
    p.accuracy = record_real(record, "accuracy", p.accuracy);
    p.correct_milk = record_bool(record, "correct_milk", p.correct_milk);
    p.magic = record_bool(record, "magic", p.magic);
    p.by_hand = record_bool(record, "by_hand", p.by_hand);
    p.recipe_used = record_bool(record, "recipe_used", p.recipe_used);
    p.milk = record_text(record, "milk");
    return p;
}

Record ServePayload::to_json() const {
    return Record{{"character_id", character_id}, {"item_id", item_id}, {"accuracy", accuracy},
                  {"correct_milk", correct_milk}, {"magic", magic},     {"by_hand", by_hand},
                  {"recipe_used", recipe_used},   {"milk", milk}};
}

}  // namespace game
