#pragma once
// The system's documents folder, where file dialogs open: on Linux the one
// named in the XDG "user-dirs.dirs" file. Empty when the system names none,
// and the caller starts in the per-user folder instead.

#include <filesystem>
#include <string_view>

namespace engine {

std::filesystem::path documents_folder();

// XDG_DOCUMENTS_DIR from the text of a "user-dirs.dirs" file, with "$HOME"
// spelled out; empty when it is missing, malformed or the home folder itself
// (which is how the file switches a folder off).
std::filesystem::path documents_folder_from(std::string_view user_dirs_text,
                                            const std::filesystem::path& home);

}  // namespace engine
