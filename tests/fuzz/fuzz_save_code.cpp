// Pasted text on the title screen's "Paste save code": Base64 of gzip of a story, plain
// story text, or anything a clipboard holds.

#include "tests/fuzz/story_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::QuietLog quiet;
    static fuzz::StoryRun run;
    run.fresh();
    run.check_import(fuzz::as_text(data, size));
    return 0;
}
