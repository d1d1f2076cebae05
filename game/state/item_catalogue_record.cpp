/*
 * Gives default-based reads over JSON catalogue records. Text goes through parse_record once; the
 * readers then take a record and a key, share one lookup helper, and check the stored type before
 * converting. Failure travels as a value: a text that does not parse becomes a discarded record,
 * which is not an object, so each keyed read of it ends at its fallback or an empty list.
 */
#include "game/state/item_catalogue_record.h"

#include "engine/io/json_util.h"

#include <cmath>

namespace game {

namespace {

// Points into the record itself, so the result holds only while that record lives and is not
// changed. Null covers both a missing key and a record that is not an object, which lets callers
// test once.
const Record* field(const Record& record, std::string_view key) {
    if (!record.is_object()) return nullptr;
    auto it = record.find(key);
    return it == record.end() ? nullptr : &*it;
}

}  // namespace

Record parse_record(std::string_view text) {
    return engine::parse_ordered_json(text).value_or(Record(Record::value_t::discarded));
}

std::string record_text(const Record& record, std::string_view key, std::string_view fallback) {
    const Record* value = field(record, key);
    if (value == nullptr || !value->is_string()) return std::string(fallback);
    return value->get<std::string>();
}

long long record_int(const Record& record, std::string_view key, long long fallback) {
    const Record* value = field(record, key);
    if (value == nullptr) return fallback;
    if (value->is_number_integer()) return value->get<long long>();
    if (value->is_number_float()) {
        double real = value->get<double>();
        // The range test must come before llround, whose result is unspecified for values that do
        // not fit. Within it, halves round away from zero: 2.5 reads as 3 and -2.5 as -3, while
        // 1e16 gives the fallback.
        if (!std::isfinite(real) || std::fabs(real) > 9.0e15) return fallback;
        return static_cast<long long>(std::llround(real));
    }
    return fallback;
}

double record_real(const Record& record, std::string_view key, double fallback) {
    const Record* value = field(record, key);
    if (value == nullptr || !value->is_number()) return fallback;
    return value->get<double>();
}

bool record_bool(const Record& record, std::string_view key, bool fallback) {
    const Record* value = field(record, key);
    if (value == nullptr || !value->is_boolean()) return fallback;
    return value->get<bool>();
}

std::vector<std::string> record_texts(const Record& record, std::string_view key) {
    std::vector<std::string> texts;
    const Record* value = field(record, key);
    if (value == nullptr || !value->is_array()) return texts;
    for (const Record& element : *value) {
        // Elements of other types are dropped, so positions may shift: ["a", 3, "b"] gives two
        // texts, with "b" at index 1.
        if (element.is_string()) texts.push_back(element.get<std::string>());
    }
    return texts;
}

std::string value_as_text(const Record& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_number()) return value.dump(-1, ' ', false, Record::error_handler_t::replace);
    return "";
}

}  // namespace game
