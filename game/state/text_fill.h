#pragma once
// Fills the "%d" and "%s" slots of a translated template, and the look-up that
// translates a source text for rules that compose what a screen shows.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Locale;

// Source text to shown text: the locale's look-up, or the source itself in tests.
using Translate = std::function<std::string(std::string_view)>;
// The locale's look-up; the locale must outlive it.
Translate translator(const Locale& locale);

// Slots are filled in order; a translated template may move them but keeps them all.
std::string fill(const std::string& pattern, const std::vector<std::string>& values);
std::string fill(const std::string& pattern, std::initializer_list<std::string> values);

// An id as a title: underscores become spaces and each word starts upper case
// ("herb_floral" gives "Herb Floral").
std::string capitalised_words(std::string_view id);

}  // namespace game
