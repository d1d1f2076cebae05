/*
 * Stores scaled copies by key, with a running count of their pixels so that the budget check needs
 * no walk over the entries.
 */
#include "engine/render/scaled_copies.h"

namespace engine {

const Texture* ScaledCopies::find(const Key& key, const std::shared_ptr<Texture>& source) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    const Entry& e = it->second;
    // A texture freed and another made at the same address must not match.
    if (e.source.lock() != source || e.version != source->version()) return nullptr;
    return e.copy.get();
}

void ScaledCopies::add(const Key& key, const std::shared_ptr<Texture>& source,
                       std::shared_ptr<Texture> copy) {
    if (!copy) return;
    long size = static_cast<long>(copy->width()) * copy->height();
    auto it = entries_.find(key);
    // A copy already under this key leaves the count first; otherwise its pixels would stay
    // counted after it is gone.
    if (it != entries_.end()) {
        pixels_ -= static_cast<long>(it->second.copy->width()) * it->second.copy->height();
        entries_.erase(it);
    }
    // The new copy is stored even if it alone passes the budget. Clearing also forgets the sizes
    // asked for.
    if (pixels_ + size > BUDGET_PIXELS) clear();
    pixels_ += size;
    entries_[key] = Entry{source, source->version(), std::move(copy)};
}

bool ScaledCopies::asked_before(const Key& key) {
    if (asked_.size() >= MAX_ASKED) asked_.clear();
    return !asked_.insert(key).second;
}

void ScaledCopies::clear() {
    entries_.clear();
    asked_.clear();
    pixels_ = 0;
}

}  // namespace engine
