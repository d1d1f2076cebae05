/*
 * Works out leaf counts, scroll offsets and turns for the story spread. A turn onto another story
 * leaves a provisional leaf and a count of 1, which hold until StoryMeasure::apply brings the
 * measured height.
 */
#include "game/ui/journal/story_leaves.h"

#include <algorithm>
#include <cmath>

namespace game {

int story_leaf_count(float content_height) {
    // A leaf shows 320 + 372 = 692 units, so a height of 700 needs 2 leaves, and an empty story
    // still has 1.
    return std::max(1, static_cast<int>(std::ceil(content_height / STORY_LEAF_HEIGHT)));
}

StoryLeafView story_leaf_view(const StoryPlace& place) {
    StoryLeafView view;
    view.left_offset = static_cast<float>(place.leaf) * STORY_LEAF_HEIGHT;
    // The right page starts where the left one stops: leaf 1 scrolls to 692 and 1012.
    view.right_offset = view.left_offset + STORY_LEFT_TEXT.size.y;
    view.several_leaves = place.leaves > 1;
    view.back = place.leaf > 0 || place.story > 0;
    view.forward = place.leaf < place.leaves - 1 || place.story < place.stories - 1;
    return view;
}

StoryTurn turn_story_forward(StoryPlace& place) {
    if (place.leaf < place.leaves - 1) {
        ++place.leaf;
        return StoryTurn::Leaf;
    }
    if (place.story < place.stories - 1) {
        ++place.story;
        place.leaf = 0;
        place.leaves = 1;
        return StoryTurn::Story;
    }
    return StoryTurn::None;
}

StoryTurn turn_story_back(StoryPlace& place) {
    if (place.leaf > 0) {
        --place.leaf;
        return StoryTurn::Leaf;
    }
    if (place.story > 0) {
        --place.story;
        place.leaf = STORY_LAST_LEAF;
        place.leaves = 1;
        return StoryTurn::Story;
    }
    return StoryTurn::None;
}

bool StoryMeasure::apply(int token, float content_height, StoryPlace& place) const {
    if (!is_current(token)) return false;
    place.leaves = story_leaf_count(content_height);
    // Settles the oversized leaf a back turn leaves: 9999 with 3 measured leaves becomes 2, the
    // last.
    place.leaf = std::clamp(place.leaf, 0, place.leaves - 1);
    return true;
}

}  // namespace game
