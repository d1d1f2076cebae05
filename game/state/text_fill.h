#pragma once
// Fills the "%d" and "%s" slots of a translated template.

#include <initializer_list>
#include <string>
#include <vector>

namespace game {

// Slots are filled in order; a translated template may move them but keeps them all.
std::string fill(const std::string& pattern, const std::vector<std::string>& values);
std::string fill(const std::string& pattern, std::initializer_list<std::string> values);

}  // namespace game
