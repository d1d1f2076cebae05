/*
 * Stores the new look-up before announcing it, so controls that translate again inside the signal
 * get the new texts.
 */
#include "engine/ui/translation.h"

namespace engine {

void Translation::set_lookup(Lookup lookup) {
    lookup_ = std::move(lookup);
    notify_changed();
}

std::string Translation::translate(std::string_view source) const {
    if (!lookup_ || source.empty()) return std::string(source);
    return lookup_(source);
}

}  // namespace engine
