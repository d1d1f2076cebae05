#include "engine/io/browser_storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

bool flush_browser_storage() {
#ifdef __EMSCRIPTEN__
    // The page's flush folds requests made while one is running into one more run.
    return EM_ASM_INT({
        if (!Module.bwickFlushStorage) return 0;
        Module.bwickFlushStorage();
        return 1;
    });
#else
    return true;
#endif
}

StorageFlush browser_storage_state() {
#ifdef __EMSCRIPTEN__
    const int state =
        EM_ASM_INT({ return Module.bwickStorageState ? Module.bwickStorageState() : 2; });
    return state == 0   ? StorageFlush::KEPT
           : state == 1 ? StorageFlush::RUNNING
                        : StorageFlush::FAILED;
#else
    return StorageFlush::KEPT;
#endif
}

}  // namespace engine
