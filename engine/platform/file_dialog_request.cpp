/*
 * Picks an installed dialog program and builds the command line that makes it show a request.
 * find_file_dialog_tool searches PATH, and file_dialog_arguments then hands the request to the
 * builder for that tool. Both builders share start_path and joined, but order and format the
 * filters differently. Each argument is its own vector element, so titles and paths carry no shell
 * quoting.
 */
#include "engine/platform/file_dialog_request.h"

#ifndef __EMSCRIPTEN__
#include <unistd.h>
#endif

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace engine {

namespace {

// The separator depends on what has been written so far, so empty words at the front leave none
// behind: {"", "*.png"} gives "*.png".
std::string joined(const std::vector<std::string>& words, std::string_view between) {
    std::string out;
    for (const std::string& w : words) {
        if (!out.empty()) out += between;
        out += w;
    }
    return out;
}

// Where the dialog opens: the folder itself when opening (the trailing
// separator keeps the folder's name from being taken as a file name), the
// suggested file in it when saving.
std::string start_path(const FileDialogRequest& r) {
    std::filesystem::path folder = r.start_folder;
    if (r.mode == FileDialogMode::SAVE && !r.suggested_name.empty())
        return (folder / r.suggested_name).string();
    std::string s = folder.string();
    // An empty folder must stay empty, since adding the slash would turn it into the root folder.
    if (!s.empty() && s.back() != '/') s += '/';
    return s;
}

std::vector<std::string> zenity_arguments(const FileDialogRequest& r) {
    std::vector<std::string> args = {"zenity", "--file-selection", "--title=" + r.title};
    if (r.mode == FileDialogMode::SAVE) {
        args.push_back("--save");
        args.push_back("--confirm-overwrite");
    }
    std::string start = start_path(r);
    if (!start.empty()) args.push_back("--filename=" + start);
    for (const FileFilter& f : r.filters)
        args.push_back("--file-filter=" + f.description + " | " + joined(f.patterns, " "));
    return args;
}

std::vector<std::string> kdialog_arguments(const FileDialogRequest& r) {
    std::vector<std::string> args = {"kdialog", "--title", r.title};
    args.push_back(r.mode == FileDialogMode::SAVE ? "--getsavefilename" : "--getopenfilename");
    std::string start = start_path(r);
    // The start path is positional and comes before the filter, so the slot has to be filled even
    // when there is no folder; "." is the current directory.
    args.push_back(start.empty() ? "." : start);
    // KDE's filter lines: patterns, a bar, the description.
    std::vector<std::string> lines;
    for (const FileFilter& f : r.filters)
        lines.push_back(joined(f.patterns, " ") + "|" + f.description);
    if (!lines.empty()) args.push_back(joined(lines, "\n"));
    return args;
}

#ifndef __EMSCRIPTEN__
bool on_path(const char* program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string_view rest(path);
    while (!rest.empty()) {
        size_t colon = rest.find(':');
        std::string_view dir = rest.substr(0, colon);
        // Steps past the colon: "/usr/bin:/bin" yields "/usr/bin" and leaves "/bin". Without a
        // colon this was the last entry, and the empty rest ends the loop.
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (dir.empty()) continue;
        std::error_code ec;
        auto candidate = std::filesystem::path(dir) / program;
        // Directories can carry the execute bit too, so access alone would accept a folder with
        // the program's name.
        if (std::filesystem::is_regular_file(candidate, ec) && access(candidate.c_str(), X_OK) == 0)
            return true;
    }
    return false;
}
#endif

}  // namespace

const char* file_dialog_program(FileDialogTool tool) {
    switch (tool) {
        case FileDialogTool::ZENITY:
            return "zenity";
        case FileDialogTool::KDIALOG:
            return "kdialog";
        case FileDialogTool::NONE:
            break;
    }
    return "";
}

std::vector<std::string> file_dialog_arguments(FileDialogTool tool,
                                               const FileDialogRequest& request) {
    switch (tool) {
        case FileDialogTool::ZENITY:
            return zenity_arguments(request);
        case FileDialogTool::KDIALOG:
            return kdialog_arguments(request);
        case FileDialogTool::NONE:
            break;
    }
    return {};
}

FileDialogTool find_file_dialog_tool() {
#ifdef __EMSCRIPTEN__
    return FileDialogTool::NONE;
#else
    // The order is the preference when both are installed.
    for (FileDialogTool tool : {FileDialogTool::ZENITY, FileDialogTool::KDIALOG})
        if (on_path(file_dialog_program(tool))) return tool;
    return FileDialogTool::NONE;
#endif
}

}  // namespace engine
