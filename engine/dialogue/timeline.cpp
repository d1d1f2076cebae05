/*
 * Collects a group of choices.
 */
#include "engine/dialogue/timeline.h"

namespace engine {

std::vector<size_t> Timeline::group(size_t first) const {
    std::vector<size_t> choices;
    if (first >= lines.size() || lines[first].kind != LineKind::CHOICE) return choices;
    const int depth = lines[first].depth;
    // Steps over bodies, so body_end must be set beforehand. Choices at 0 and 3 ending at 3 and 5
    // give {0, 3}.
    for (size_t i = first; i < lines.size(); i = lines[i].body_end) {
        if (lines[i].kind != LineKind::CHOICE || lines[i].depth != depth) break;
        choices.push_back(i);
    }
    return choices;
}

}  // namespace engine
