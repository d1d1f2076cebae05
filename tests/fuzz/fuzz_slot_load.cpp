// A slot file left in the user folder (an older version, a sync tool, a hand edit),
// loaded with every upgrade of older files.

#include "tests/fuzz/story_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::QuietLog quiet;
    static fuzz::StoryRun run;
    run.fresh();
    FUZZ_CHECK(engine::atomic_write(run.user_dir().file("save_0.json"), fuzz::as_text(data, size),
                                    {.keep_backup = false}));
    run.check_slot_round_trip();
    return 0;
}
