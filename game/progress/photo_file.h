#pragma once
// The stored form of a photo's file, "photos/photo_<digits>.png", relative to the
// per-user folder. A path read from a save or an import is turned into a file only
// when it has exactly that form, so such a path never reaches outside the photos
// folder; any other text names no file, and its record shows as unavailable.

#include "engine/io/user_dir.h"
#include "game/progress/photo_system.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

// "photo_" + digits + ".png".
bool is_photo_file_name(std::string_view name);
// The stored text for a photo file name ("photos/<name>"); empty for any other name.
std::string photo_file_text(std::string_view file_name);
// The file inside the user folder's photos folder that the stored text names; empty
// when the text is not of the stored form.
std::filesystem::path resolve_photo_file(const engine::UserDir& user_dir, std::string_view stored);

}  // namespace game
