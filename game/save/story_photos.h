#pragma once
// The photo files the stories on this device share: a story exported and imported here
// lists the same files as the story it came from.

#include <string>

namespace game {

class SaveSystem;

// Whether the album of any slot other than the current one, as it lies on disk, names
// the stored photo path `file`.
bool another_story_lists_photo(const SaveSystem& saves, const std::string& file);

}  // namespace game
