#include "engine/io/browser_storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

void flush_browser_storage() {
#ifdef __EMSCRIPTEN__
    // The page's flush folds requests made while one is running into one more run.
    EM_ASM({
        if (Module.bwickFlushStorage) Module.bwickFlushStorage();
    });
#endif
}

}  // namespace engine
