#pragma once
// The web build keeps the per-user folder in the browser's storage, which
// holds only what is flushed to it: every finished write or removal asks for
// a flush. Elsewhere the files are already on disk and this does nothing.

namespace engine {

#ifdef __EMSCRIPTEN__
inline constexpr bool IN_BROWSER = true;
#else
inline constexpr bool IN_BROWSER = false;
#endif

// False when the page has no storage to flush to (only in a browser).
bool flush_browser_storage();

// Where the flushes asked for stand: the browser's storage writes them back later, and
// only then is a story safe from a closed tab. Elsewhere always KEPT.
enum class StorageFlush { KEPT, RUNNING, FAILED };
StorageFlush browser_storage_state();

}  // namespace engine
