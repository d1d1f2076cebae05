#pragma once
// Catalogue records are JSON values read with defaults: a missing key or a
// value of another type reads as the default and never throws.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Ordered so that lists and records keep the order of their data file.
using Record = nlohmann::ordered_json;

// The text of a data file as a record; a discarded value when it does not parse or
// nests deeper than any data file may (engine::MAX_JSON_DEPTH).
Record parse_record(std::string_view text);

std::string record_text(const Record& record, std::string_view key, std::string_view fallback = "");
long long record_int(const Record& record, std::string_view key, long long fallback = 0);
double record_real(const Record& record, std::string_view key, double fallback = 0.0);
bool record_bool(const Record& record, std::string_view key, bool fallback = false);
// The text elements of a list field; other elements are skipped.
std::vector<std::string> record_texts(const Record& record, std::string_view key);
// A field as shown text: strings as they stand, numbers and booleans written out, "" otherwise.
std::string value_as_text(const Record& value);

}  // namespace game
