// A story file the player picks to import: any bytes, read whole as the title screen
// reads it, then imported as its text.

#include "game/ui/file_transfer.h"
#include "tests/fuzz/story_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::QuietLog quiet;
    static fuzz::StoryRun run;
    static fuzz::Scratch documents;
    run.fresh();
    const std::filesystem::path picked = documents.file("picked.bwick");
    FUZZ_CHECK(engine::atomic_write(picked, fuzz::as_text(data, size), {.keep_backup = false}));
    const game::PickedText read = game::FileTransfer::read_text(picked.string());
    FUZZ_CHECK(!read.too_large);
    const std::string& text = read.text;
    FUZZ_CHECK(text == fuzz::as_text(data, size));
    // The title screen answers an empty file before any import.
    if (text.empty()) return 0;
    run.check_import(text);
    return 0;
}
