/*
 * Turns the command line into one of three outcomes: usage text, a content check, or a launched
 * game, whose result becomes the exit code.
 */
#include <cstdio>
#include <iostream>

#include "app/launcher.h"
#include "engine/io/content.h"
#include "engine/platform/command_line.h"
#include "game/tools/content_check.h"

int main(int argc, char** argv) {
    engine::CommandLineResult parsed = engine::parse_command_line(argc, argv);
    if (!parsed.ok() || parsed.options.help) {
        // Requested help goes to stdout with code 0; a bad command line goes to stderr with 2.
        std::fprintf(parsed.ok() ? stdout : stderr, "%s%s%s", parsed.error.c_str(),
                     parsed.ok() ? "" : "\n", engine::command_line_usage());
        return parsed.ok() ? 0 : 2;
    }
    if (parsed.options.check_content) {
        engine::Content content(engine::Content::find_root(parsed.options.content_dir));
        return game::check_content(content, std::cout);
    }
    return game::launch(parsed.options);
}
