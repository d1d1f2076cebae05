#pragma once
// What a native file dialog is asked for, and the argument vectors that ask
// zenity or kdialog for it.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/file_filter.h"

namespace engine {

struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::OPEN;
    std::string title;
    std::filesystem::path start_folder;
    std::string suggested_name;  // save dialogs only
    std::vector<FileFilter> filters;
};

enum class FileDialogTool { NONE, ZENITY, KDIALOG };

// The program's name for a tool ("zenity"), empty for NONE.
const char* file_dialog_program(FileDialogTool tool);
// The full argument vector, the program first.
std::vector<std::string> file_dialog_arguments(FileDialogTool tool,
                                               const FileDialogRequest& request);

// The first tool found on PATH (zenity, then kdialog), or NONE.
FileDialogTool find_file_dialog_tool();

}  // namespace engine
